// The banner of the AdMob network, at the top or the bottom of the screen.
#pragma once
#include <string>

#include "ad/AdBaseAdaptor.h"

class AdAdMobAdaptor : public tavin::AdBaseAdaptor {
public:
    enum POSITION { POSITION_TOP = 0, POSITION_BOTTOM = 1 };

    // Any position but POSITION_TOP is the bottom.
    AdAdMobAdaptor(const std::string& unitId, int position);
    void prepare() override;
    void show() override;
    void hide() override;

private:
    std::string unitId_;
    bool top_;
};
