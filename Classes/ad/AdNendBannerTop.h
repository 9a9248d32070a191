// The nend banner at the top of the screen.
#pragma once
#include "ad/AdNend.h"

class AdNendBannerTop : public AdNend {
public:
    AdNendBannerTop(const std::string& apiKey, const std::string& spotId)
        : AdNend("nend(top)", NendModule::POSITION_TOP, apiKey, spotId) {}
};
