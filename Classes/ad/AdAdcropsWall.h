// The offer wall of the AdCrops network, which the host loads when shown.
#pragma once
#include "ad/AdBaseAdaptor.h"

class AdAdcropsWall : public tavin::AdBaseAdaptor {
public:
    AdAdcropsWall();
    void prepare() override;
    void show() override;
    void hide() override {}  // the player closes it
};
