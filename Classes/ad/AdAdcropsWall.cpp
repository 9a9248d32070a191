// The AdCrops wall's host call.
#include "ad/AdAdcropsWall.h"

#include "ad/AdHostCall.h"

using tavin::AdHostCall;

// Opens the wall with one host call that takes no arguments; prepare only logs, and no handle is
// passed for a close report.
AdAdcropsWall::AdAdcropsWall() : AdBaseAdaptor("Adcrops (wall)") {
    eng::trace("AdAdcropsWall::AdAdcropsWall");
}

void AdAdcropsWall::prepare() {
    eng::trace("AdAdcropsWall::prepare: the host loads the wall when it is shown");
}

void AdAdcropsWall::show() {
    AdHostCall::callVoid("AdAdcropsWall::show", AdHostCall::kAdcropsClass, "show", "()V");
}
