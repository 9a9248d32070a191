// The banner module's host calls.
#include "ad/NendModule.h"

#include "ad/AdHostCall.h"

using tavin::AdHostCall;

namespace {
// Forwards banner requests to the Java class named here through AdHostCall::callVoid; no record is
// kept of which views exist, so each call carries the edge it means.
const char* const kClass = "net/nend/NendModule/NendModule";
}

void NendModule::createNADView(const std::string& apiKey, const std::string& spotId, POSITION position) {
    // The descriptor ends in I, so the enum goes over as an int: POSITION_BOTTOM arrives as 1.
    AdHostCall::callVoid("NendModule::createNADView", kClass, "createNADView",
                         "(Ljava/lang/String;Ljava/lang/String;I)V", apiKey, spotId,
                         static_cast<int>(position));
}

void NendModule::showNADView(POSITION position) {
    AdHostCall::callVoid("NendModule::showNADView", kClass, "showNADView", "(I)V",
                         static_cast<int>(position));
}

void NendModule::hideNADView(POSITION position) {
    AdHostCall::callVoid("NendModule::hideNADView", kClass, "hideNADView", "(I)V",
                         static_cast<int>(position));
}
