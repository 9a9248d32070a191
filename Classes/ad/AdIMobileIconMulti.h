// A row of i-mobile icons across the screen at a design height.
#pragma once
#include "ad/AdIMobile.h"

class AdIMobileIconMulti : public AdIMobile {
public:
    AdIMobileIconMulti(int publisherId, int mediaId, int spotId, bool testMode, float y, int count);
    // The host places the row in pixels: the pixel row of y and the count.
    void prepare() override;

private:
    float y_;
    int count_;
};
