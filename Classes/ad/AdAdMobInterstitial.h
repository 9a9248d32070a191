// The full-screen ad of the AdMob network; the host reports its close
// through AdAdMobAdaptor.onClosedInterstitial.
#pragma once
#include <string>

#include "ad/AdBaseIntestitialAdaptor.h"

class AdAdMobInterstitial : public tavin::AdBaseIntestitialAdaptor {
public:
    explicit AdAdMobInterstitial(const std::string& unitId);
    void prepare() override;
    void show() override;
    void hide() override {}  // the player closes it

private:
    std::string unitId_;
};
