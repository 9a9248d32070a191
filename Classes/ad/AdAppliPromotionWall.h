// The reward wall of the AppliPromotion network, opened from the wall itself
// or from a trigger button that the host lays over the game. The host
// reports the wall's close through
// AdAppliPromotionWallAdaptor.onClosedAdAppliPromotionWall.
#pragma once
#include <string>

#include "ad/AdBaseAdaptor.h"

class AdAppliPromotionWallDelegate;

class AdAppliPromotionWall : public tavin::AdBaseAdaptor {
public:
    // The delegate is not owned and may be nullptr.
    AdAppliPromotionWall(const std::string& mediaId, AdAppliPromotionWallDelegate* delegate);
    void prepare() override;
    void show() override;
    void hide() override {}  // the player closes it

    // The trigger button over the design rectangle (x, y) of width by height.
    void dispTrigger(const std::string& triggerId, int x, int y, int width, int height);
    void showTrigger(const std::string& triggerId);
    void hideTrigger(const std::string& triggerId);

private:
    std::string mediaId_;
    AdAppliPromotionWallDelegate* delegate_;
};
