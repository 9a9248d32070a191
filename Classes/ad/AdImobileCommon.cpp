// The i-mobile pause and resume host calls.
#include "ad/AdImobileCommon.h"

#include "ad/AdHostCall.h"

using tavin::AdHostCall;

void AdImobileCommon::pause() {
    AdHostCall::callVoid("AdImobileCommon::pause", AdHostCall::kIMobileClass, "pause", "()V");
}

void AdImobileCommon::resume() {
    AdHostCall::callVoid("AdImobileCommon::resume", AdHostCall::kIMobileClass, "resume", "()V");
}
