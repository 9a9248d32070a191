// The delegate of a reward wall, told when the player has closed the wall.
#pragma once
#include "ad/AdCloseDelegate.h"

class AdAppliPromotionWallDelegate : public tavin::AdCloseDelegate {};
