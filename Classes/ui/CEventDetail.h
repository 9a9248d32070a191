// The event window's detail pop-up: the event's picture, its level with the
// five marks, the prices of starting it and of the next level, and the
// start, close and level-up buttons. It only shows; the window decides what
// a tap buys.
#pragma once
#include "eng/Types.h"
#include "ui/CLevelMarks.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

class CEventDetail {
public:
    enum BUTTON { BUTTON_START = 0, BUTTON_CLOSE = 1, BUTTON_LEVEL_UP = 2, BUTTON_COUNT = 3 };
    static constexpr int kTopLevel = 4;

    // The same for every event; the top level has no next price (0). A level
    // out of 0..4 reads as the nearest one.
    static int GetStartPrice(int level);
    static int GetLevelUpPrice(int level);

    // Builds the pop-up of the event at its level (0..4).
    void Create(int event, int level);
    void RemoveSprite();
    bool IsShown() const { return picture != nullptr; }

    // Labels and marks after a level-up, with a star on every filled mark.
    void SetLevel(int level);
    // Dims the buttons the player cannot use now.
    void UpdateButtons(int level, int money, bool canCreate);
    void Pulse(int level) { marks.Pulse(IsShown() ? level + 1 : 0); }
    // The button under p, rectangle (1, 0.9), or `none`.
    int HitButton(const eng::Vec2& p, int none) const;
    bool IsOnButton(int button, const eng::Vec2& p) const;
    // A dimmed button keeps its normal picture.
    void SetPressed(int button, bool pressed);
    void ReleaseButtons();

    eng::Sprite* GetButton(int i) const { return buttons[i]; }
    eng::Label* GetLevelLabel() const { return levelLabel; }
    eng::Label* GetStartPriceLabel() const { return startPriceLabel; }
    eng::Label* GetLevelUpPriceLabel() const { return levelUpPriceLabel; }
    const CLevelMarks& GetMarks() const { return marks; }

private:
    void CreatePlates(int event);
    void CreateLabels(int level);
    void CreateButtons();
    void ShowLevel(int level);

    eng::Sprite* panel = nullptr;             // "UI_com_PopWomdow_Large.png"
    eng::Sprite* picture = nullptr;           // non-null exactly while the pop-up shows
    eng::Sprite* levelPlate = nullptr;        // "UI_Yomise_PopWindow_LV01.png"
    eng::Sprite* eventLevelPlate = nullptr;   // "UI_Event_PopWindow_LV01.png"
    CLevelMarks marks;                        // filled up to and including the level
    eng::Sprite* buttons[BUTTON_COUNT] = {};  // start, close, level up
    eng::Label* levelLabel = nullptr;         // "LV." and level + 1
    eng::Label* startPriceLabel = nullptr;    // the price of starting the event
    eng::Label* levelUpPriceLabel = nullptr;  // the next level's price, or "-----"
};
