// The nend interstitial through the interstitial module.
#include "ad/AdNendInterstitial.h"

#include "ad/NendInterstitialModule.h"
#include "eng/Log.h"

// Creates and shows the nend full-screen ad through static module calls. The keys go over in
// prepare() and show() passes nothing, so prepare() has to come first.
AdNendInterstitial::AdNendInterstitial(const std::string& apiKey, const std::string& spotId)
    : AdBaseIntestitialAdaptor(""), apiKey_(apiKey), spotId_(spotId) {
    eng::trace("AdNendInterstitial::AdNendInterstitial apiKey=%s spotId=%s", apiKey_.c_str(),
               spotId_.c_str());
}

void AdNendInterstitial::prepare() {
    NendInterstitialModule::createNADInterstitial(apiKey_, spotId_);
}

void AdNendInterstitial::show() {
    NendInterstitialModule::showNADInterstitialView();
}
