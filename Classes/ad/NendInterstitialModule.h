// Our stand-in for the nend plug-in's interstitial module: the native side
// of the host's net.nend.NendModule.NendInterstitialModule class.
#pragma once
#include <string>

class NendInterstitialModule {
public:
    static void createNADInterstitial(const std::string& apiKey, const std::string& spotId);
    static void showNADInterstitialView();
};
