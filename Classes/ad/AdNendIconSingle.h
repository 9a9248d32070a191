// One nend icon at a design position.
#pragma once
#include "ad/AdNendIcon.h"

class AdNendIconSingle : public AdNendIcon {
public:
    AdNendIconSingle(const std::string& apiKey, const std::string& spotId, float x, float y);

protected:
    void createIconViews() override;

private:
    float x_, y_;
};
