// The full-screen ad of the AdCrops network, which the host loads when shown.
#pragma once
#include "ad/AdBaseIntestitialAdaptor.h"

class AdAdCropsInterstitial : public tavin::AdBaseIntestitialAdaptor {
public:
    AdAdCropsInterstitial();
    void prepare() override;
    void show() override;
    void hide() override {}  // the player closes it
};
