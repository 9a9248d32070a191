// The i-mobile banner at the bottom of the screen.
#pragma once
#include "ad/AdIMobile.h"

class AdIMobileBannerBottom : public AdIMobile {
public:
    AdIMobileBannerBottom(int publisherId, int mediaId, int spotId, bool testMode)
        : AdIMobile("imobile(bottom)", "BannerBottom", publisherId, mediaId, spotId, testMode) {}
};
