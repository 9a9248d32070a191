// A stand-in for the option window until it is built: the dimmed street,
// closed by the next tap.
#pragma once
#include "ui/CWindowBase.h"

namespace eng {
class Sprite;
}

class COptionWindow : public CWindowBase {
public:
    COptionWindow();
    void Update(float) override {}
    void OnTouchBegan(const eng::Vec2&) override {}
    void OnTouchMoved(const eng::Vec2&) override {}
    void OnTouchEnded(const eng::Vec2&) override { OnIsCanDelete(); }
    void RemoveSprite() override;

private:
    eng::Sprite* backdrop = nullptr;  // "UI_com_BG.png"
};
