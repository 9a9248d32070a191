// The interstitial module's host calls.
#include "ad/NendInterstitialModule.h"

#include "ad/AdHostCall.h"

using tavin::AdHostCall;

namespace {
// Forwards each interstitial request to the Java class named here through AdHostCall::callVoid,
// and keeps no state, so creating before showing is up to the caller.
const char* const kClass = "net/nend/NendModule/NendInterstitialModule";
}

void NendInterstitialModule::createNADInterstitial(const std::string& apiKey, const std::string& spotId) {
    // The descriptor must match the arguments that follow: two strings, void result.
    AdHostCall::callVoid("NendInterstitialModule::createNADInterstitial", kClass, "createNADInterstitial",
                         "(Ljava/lang/String;Ljava/lang/String;)V", apiKey, spotId);
}

void NendInterstitialModule::showNADInterstitialView() {
    AdHostCall::callVoid("NendInterstitialModule::showNADInterstitialView", kClass, "showNADInterstitialView",
                         "()V");
}
