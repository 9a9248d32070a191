// The AdMob interstitial's host calls.
#include "ad/AdAdMobInterstitial.h"

#include "ad/AdHostCall.h"

using tavin::AdHostCall;

// Gives the host the unit id in prepare, then two handles with show, through which the host can
// report the close.
AdAdMobInterstitial::AdAdMobInterstitial(const std::string& unitId)
    : AdBaseIntestitialAdaptor("admob(interstitial)"), unitId_(unitId) {
    eng::trace("AdAdMobInterstitial::AdAdMobInterstitial unitId=%s", unitId_.c_str());
}

void AdAdMobInterstitial::prepare() {
    AdHostCall::callVoid("AdAdMobInterstitial::prepare", AdHostCall::kAdMobClass, "prepareInterstitial",
                         "(Ljava/lang/String;)V", unitId_);
}

void AdAdMobInterstitial::show() {
    // The listener is read at this moment, so setListener must come before show; without a
    // listener the second int is 0.
    AdHostCall::callVoid("AdAdMobInterstitial::show", AdHostCall::kAdMobClass, "showInterstitial", "(II)V",
                         getHostHandle(), getListenerHostHandle());
}
