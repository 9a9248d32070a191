// The i-mobile banner at the top of the screen.
#pragma once
#include "ad/AdIMobile.h"

class AdIMobileBannerTop : public AdIMobile {
public:
    AdIMobileBannerTop(int publisherId, int mediaId, int spotId, bool testMode)
        : AdIMobile("imobile(top)", "BannerTop", publisherId, mediaId, spotId, testMode) {}
};
