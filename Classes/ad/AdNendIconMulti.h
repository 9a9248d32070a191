// A row of nend icons across the screen at a design height.
#pragma once
#include "ad/AdNendIcon.h"

class AdNendIconMulti : public AdNendIcon {
public:
    AdNendIconMulti(const std::string& apiKey, const std::string& spotId, float y, int count);

protected:
    void createIconViews() override;

private:
    float y_;
    int count_;
};
