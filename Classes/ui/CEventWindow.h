// A stand-in for the event window until it is built: the dimmed street,
// closed by the next tap.
#pragma once
#include "ui/CWindowBase.h"

namespace eng {
class Sprite;
}

class CEventWindow : public CWindowBase {
public:
    CEventWindow();
    void Update(float) override {}
    void OnTouchBegan(const eng::Vec2&) override {}
    void OnTouchMoved(const eng::Vec2&) override {}
    void OnTouchEnded(const eng::Vec2&) override { OnIsCanDelete(); }
    void RemoveSprite() override;
    bool GetIsDetailWindow() const { return false; }

private:
    eng::Sprite* backdrop = nullptr;  // "UI_com_BG.png"
};
