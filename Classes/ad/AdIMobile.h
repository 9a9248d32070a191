// The views of the i-mobile network that the host shows in place (banners
// and the icon row), each a placement of the host's i-mobile class:
// prepareAdIMobile<placement>, showAdIMobile<placement> and
// hideAdIMobile<placement>, with the three ids.
#pragma once
#include <string>

#include "ad/AdBaseAdaptor.h"

class AdIMobile : public tavin::AdBaseAdaptor {
public:
    void prepare() override;
    void show() override;
    void hide() override;
    bool isTestMode() const { return testMode_; }

protected:
    AdIMobile(const std::string& name, const std::string& placement, int publisherId, int mediaId, int spotId,
              bool testMode);
    // One of the three host methods of the placement, with the three ids.
    void callPlacement(const char* who, const char* verb) const;

    const std::string placement_;
    const int publisherId_, mediaId_, spotId_;

private:
    bool testMode_;
};
