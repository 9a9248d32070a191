// The i-mobile interstitial's host calls.
#include "ad/AdIMobileInterstitial.h"

#include "ad/AdHostCall.h"

using tavin::AdHostCall;

// Prepares and shows the i-mobile full-screen ad through static host methods. The ad is prepared
// under all three ids, while showing it names the spot alone.
AdIMobileInterstitial::AdIMobileInterstitial(int publisherId, int mediaId, int spotId)
    : AdBaseIntestitialAdaptor("imobile(interstitial)"),
      publisherId_(publisherId),
      mediaId_(mediaId),
      spotId_(spotId) {
    eng::trace("AdIMobileInterstitial::AdIMobileInterstitial pubId=%d mediaId=%d spotId=%d", publisherId,
               mediaId, spotId);
}

void AdIMobileInterstitial::prepare() {
    AdHostCall::callVoid("AdIMobileInterstitial::prepare", AdHostCall::kIMobileClass,
                         "prepareAdIMobileInterstitial", "(III)V", publisherId_, mediaId_, spotId_);
}

void AdIMobileInterstitial::show() {
    // The signature is the same as in prepare() but the ints differ: spot id, own handle,
    // listener's handle. A swapped argument would still compile and match.
    AdHostCall::callVoid("AdIMobileInterstitial::show", AdHostCall::kIMobileClass,
                         "showAdIMobileInterstitial", "(III)V", spotId_, getHostHandle(),
                         getListenerHostHandle());
}
