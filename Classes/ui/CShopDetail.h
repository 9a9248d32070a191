// The stall window's detail pop-up: the stall's picture, title, level and
// next price, five level marks, and the buy and close buttons. It shows
// what the window tells it; what a tap does is the window's business.
#pragma once
#include "eng/Types.h"
#include "ui/CLevelMarks.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

class CShopDetail {
public:
    enum BUTTON { BUTTON_BUY = 0, BUTTON_CLOSE = 1, BUTTON_COUNT = 2 };

    // Builds the pop-up for a stall at a level; a closed stall also gets
    // the plate that names the opening price, kept until the pop-up closes.
    void Create(int stall, int level);
    // The stall has just been raised to `level`: texts, buy button, and
    // filled marks with a star on each.
    void ShowBought(int level);
    // A dimmed buy button still takes taps, but never looks pressed.
    void SetBuyDimmed(bool dimmed);
    // Pressed or normal picture of an undimmed button.
    void SetPressed(int button, int level, bool pressed);
    void ShowNormal(int level);
    // The last button under p, or `none`.
    int HitButton(const eng::Vec2& p, int none) const;
    bool HitsButton(int button, const eng::Vec2& p) const;
    void Pulse(int level) { marks.Pulse(level); }
    void RemoveSprite();

    bool IsShown() const { return panel != nullptr; }
    eng::Sprite* GetButton(int i) const { return buttons[i]; }
    eng::Sprite* GetPanel() const { return panel; }
    eng::Sprite* GetClosedPlate() const { return closedPlate; }
    eng::Label* GetTitleLabel() const { return titleLabel; }
    eng::Label* GetPriceLabel() const { return priceLabel; }
    eng::Label* GetLevelLabel() const { return levelLabel; }
    const CLevelMarks& GetMarks() const { return marks; }

private:
    void CreateTexts(int level);
    void ShowTexts(int level);

    eng::Label* titleLabel = nullptr;         // "SHOP0n_TITLE"
    eng::Label* priceLabel = nullptr;         // the next price, or "-----" at the top
    eng::Label* levelLabel = nullptr;         // "LV.n", or "-----" for a closed stall
    eng::Sprite* picture = nullptr;           // the stall's illustration
    eng::Sprite* panel = nullptr;             // non-null exactly while the pop-up shows
    eng::Sprite* buttons[BUTTON_COUNT] = {};  // buy, close
    eng::Sprite* levelPlate = nullptr;        // "UI_Yomise_PopWindow_LV01.png"
    eng::Sprite* closedPlate = nullptr;       // only when the stall was closed at opening
    CLevelMarks marks;                        // filled up to the level, pulsing
};
