// The settings pop-up: switches for the music, the sound effects and the
// reminder notifications, a button that replays the tutorial guide, and the
// close button, the only way out. It does not slide and has no per-frame
// work; while the guide shows, it ignores every touch.
#pragma once
#include "ui/CWindowBase.h"

namespace eng {
class Sprite;
}

class COptionWindow : public CWindowBase {
public:
    enum CONTROL {
        CONTROL_MUSIC = 0,
        CONTROL_SOUND = 1,
        CONTROL_PUSH = 2,
        CONTROL_GUIDE = 3,
        CONTROL_CLOSE = 4,
        CONTROL_NONE = 5
    };
    static constexpr int kButtonCount = 4;  // the three switches and the guide button

    COptionWindow();
    void Update(float) override {}
    void OnTouchBegan(const eng::Vec2& point) override;
    void OnTouchMoved(const eng::Vec2&) override {}
    void OnTouchEnded(const eng::Vec2& point) override;
    void RemoveSprite() override;

    eng::Sprite* GetButton(int i) const { return buttons[i]; }
    eng::Sprite* GetCloseButton() const { return closeButton; }

protected:
    void DumpOwnFields(JsonWriter& w) const override;

private:
    bool Hit(int control, const eng::Vec2& p) const;
    void Act(int control);
    void Toggle(int control);

    int touchDownIndex = CONTROL_NONE;
    eng::Sprite* backdrop = nullptr;          // "UI_com_BG.png"
    eng::Sprite* buttons[kButtonCount] = {};  // retained; music, sound, push, guide
    eng::Sprite* panel = nullptr;             // "UI_Option_BG.png"
    eng::Sprite* closeButton = nullptr;       // "UI_com_PopWindow_Button01.png"
};
