// The AdCrops interstitial's host call.
#include "ad/AdAdCropsInterstitial.h"

#include "ad/AdHostCall.h"

using tavin::AdHostCall;

// Turns show into one host call without arguments; prepare only logs, and no listener handle is
// passed along, so the call gives the host no listener to report to.
AdAdCropsInterstitial::AdAdCropsInterstitial() : AdBaseIntestitialAdaptor("adcrops(interstitial)") {
    eng::trace("AdAdCropsInterstitial::AdAdCropsInterstitial");
}

void AdAdCropsInterstitial::prepare() {
    eng::trace("AdAdCropsInterstitial::prepare: the host loads the ad when it is shown");
}

void AdAdCropsInterstitial::show() {
    AdHostCall::callVoid("AdAdCropsInterstitial::show", AdHostCall::kAdcropsClass, "showInterstitial", "()V");
}
