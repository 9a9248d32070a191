// The pop-up in which the player calls in visitors: five options, each an
// arrival interval and a duration. Choosing one (re)starts the attraction at
// once, for free, and closes the window.
#pragma once
#include "ui/CWindowBase.h"
#include "ui/CWindowLamps.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

class CAttractionWindow : public CWindowBase {
public:
    static constexpr int kOptionCount = 5;
    struct Option {
        float interval;  // seconds between two arrivals
        int duration;    // seconds the attraction lasts
    };
    static const Option& GetOption(int index);

    CAttractionWindow();
    void InitLight(bool right) { lamps.InitLight(right); }
    void Update(float dt) override;
    void OnTouchBegan(const eng::Vec2& point) override;
    void OnTouchMoved(const eng::Vec2&) override {}
    void OnTouchEnded(const eng::Vec2& point) override;
    void RemoveSprite() override;

    eng::Sprite* GetButton(int i) const { return buttons[i]; }
    eng::Sprite* GetRunningMark() const { return runningMark; }
    eng::Label* GetMoneyLabel() const { return moneyLabel; }

protected:
    void DumpOwnFields(JsonWriter& w) const override;

private:
    void Buy(int index);

    eng::Label* titleLabel = nullptr;         // "UI_KYAKUYOSE"
    eng::Label* explainLabel = nullptr;       // "UI_EXPLAIN_YOBIKOMI"
    eng::Label* moneyLabel = nullptr;         // the money when the window opened
    eng::Sprite* backdrop = nullptr;          // "UI_com_BG.png"
    eng::Sprite* buttons[kOptionCount] = {};  // retained
    eng::Sprite* icons[kOptionCount] = {};    // the picture above each button
    eng::Sprite* runningMark = nullptr;       // over the running option; null when none runs
    CWindowLamps lamps;                       // the lanterns and their swing
    eng::Sprite* titlePanel = nullptr;        // "UI_cmn_TitleWindow.png"
    int touchDownIndex = kOptionCount;        // 0..4, or 5 for none
};
