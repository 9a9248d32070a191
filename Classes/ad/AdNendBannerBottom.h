// The nend banner at the bottom of the screen.
#pragma once
#include "ad/AdNend.h"

class AdNendBannerBottom : public AdNend {
public:
    AdNendBannerBottom(const std::string& apiKey, const std::string& spotId)
        : AdNend("nend(bottom)", NendModule::POSITION_BOTTOM, apiKey, spotId) {}
};
