// The AdCrops task's host calls.
#include "ad/AdAdcropsTaskControll.h"

#include "ad/AdHostCall.h"

using tavin::AdHostCall;

// Neither call passes an argument or records anything on this side, so pairing each start with a
// stop is up to the caller.
void AdAdcropsTaskControll::startTask() {
    AdHostCall::callVoid("AdAdcropsTaskControll::startTask", AdHostCall::kAdcropsClass, "startTask", "()V");
}

void AdAdcropsTaskControll::stopTask() {
    AdHostCall::callVoid("AdAdcropsTaskControll::stopTask", AdHostCall::kAdcropsClass, "stopTask", "()V");
}
