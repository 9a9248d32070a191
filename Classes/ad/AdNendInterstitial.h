// The full-screen ad of the nend network, through the plug-in's
// interstitial module.
#pragma once
#include <string>

#include "ad/AdBaseIntestitialAdaptor.h"

class AdNendInterstitial : public tavin::AdBaseIntestitialAdaptor {
public:
    AdNendInterstitial(const std::string& apiKey, const std::string& spotId);
    void prepare() override;
    void show() override;
    void hide() override {}  // the player closes it

private:
    std::string apiKey_, spotId_;
};
