// The full-screen ad of the i-mobile network; the host reports its close
// through AdIMobileAdaptor.onClosedInterstitial.
#pragma once
#include "ad/AdBaseIntestitialAdaptor.h"

class AdIMobileInterstitial : public tavin::AdBaseIntestitialAdaptor {
public:
    AdIMobileInterstitial(int publisherId, int mediaId, int spotId);
    void prepare() override;
    void show() override;
    void hide() override {}  // the player closes it

private:
    int publisherId_, mediaId_, spotId_;
};
