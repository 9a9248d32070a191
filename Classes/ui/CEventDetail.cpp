// CEventDetail: the pop-up's nodes, its prices and the dimming of its buttons.
#include "ui/CEventDetail.h"

#include <algorithm>
#include <string>

#include "eng/Label.h"
#include "eng/Sprite.h"
#include "ui/WindowNodes.h"

namespace {

// clang-format off
const int kStartPrices[CEventDetail::kTopLevel + 1]   = { 250,  250,  250,   250, 250};
// Each price is for leaving that level: index 1 holds the 3000 that lead from level 1 to 2. The
// last 0 is a filler, not a free upgrade, so callers must test for the top level first.
const int kLevelUpPrices[CEventDetail::kTopLevel + 1] = {2000, 3000, 5000, 10000,   0};

struct ButtonRow {
    const char* image;
    const char* pressed;
    float x, y;
};
// Indexed by the BUTTON_ values, so the rows must keep the order of that enum.
const ButtonRow kButtons[CEventDetail::BUTTON_COUNT] = {
    {"UI_com_PopWindow_Button04.png", "UI_com_PopWindow_Button04_on.png", 458.5f, 589.0f},
    {"UI_com_PopWindow_Button01.png", "UI_com_PopWindow_Button01_on.png", 149.0f, 166.0f},
    {"UI_com_PopWindow_Button02.png", "UI_com_PopWindow_Button02_on.png", 458.5f, 269.0f},
};
// clang-format on
const float kMarksX = 453.0f;
const float kLabelSize = 33.0f;
const float kButtonHitX = 1.0f, kButtonHitY = 0.9f;
// 153 of 255 is 60 percent opacity.
const uint8_t kDimmed = 153;

// Keeps the price lookups inside their tables: level -1 reads the first entry, and a level past
// the top reads the last.
int InLevels(int level) {
    return std::clamp(level, 0, CEventDetail::kTopLevel);
}

// Levels count from 0 in the code and from 1 on screen, so level 0 reads "LV.1".
std::string LevelText(int level) {
    return "LV." + std::to_string(level + 1);
}

// The top level shows dashes, as its table price of 0 would look like a free upgrade.
std::string LevelUpPriceText(int level) {
    return level >= CEventDetail::kTopLevel ? "-----" : std::to_string(CEventDetail::GetLevelUpPrice(level));
}

}  // namespace

int CEventDetail::GetStartPrice(int level) {
    return kStartPrices[InLevels(level)];
}

int CEventDetail::GetLevelUpPrice(int level) {
    return kLevelUpPrices[InLevels(level)];
}

void CEventDetail::Create(int event, int level) {
    // One mark more than the level is filled, in step with the label: level 0 has one. SetLevel
    // keeps to the same rule.
    marks.Create(kMarksX, level + 1);
    CreatePlates(event);
    CreateLabels(level);
    CreateButtons();
}

void CEventDetail::CreatePlates(int event) {
    panel = window::AddSprite("UI_com_PopWomdow_Large.png", 320.0f, 568.0f, 280);
    // The picture number is the event plus one after a fixed "0", which gives two digits only for
    // events 0..8.
    const std::string image = "UI_Event_PopUPWindow0" + std::to_string(event + 1) + ".png";
    picture = window::AddSprite(image, 343.0f, 713.5f, 281);
    levelPlate = window::AddSprite("UI_Yomise_PopWindow_LV01.png", 343.0f, 367.0f, 281);
    eventLevelPlate = window::AddSprite("UI_Event_PopWindow_LV01.png", 238.5f, 416.5f, 282);
}

void CEventDetail::CreateLabels(int level) {
    levelLabel = window::AddLabel(LevelText(level), kLabelSize, 600.0f, 470.0f, window::kMiddleRight, 285);
    startPriceLabel = window::AddLabel(std::to_string(GetStartPrice(level)), kLabelSize, 250.0f, 570.0f,
                                       window::kMiddleRight, 285);
    levelUpPriceLabel =
        window::AddLabel(LevelUpPriceText(level), kLabelSize, 600.0f, 355.0f, window::kMiddleRight, 285);
}

void CEventDetail::CreateButtons() {
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        buttons[i] = window::AddSprite(kButtons[i].image, kButtons[i].x, kButtons[i].y, 282);
    }
}

void CEventDetail::RemoveSprite() {
    // Taken by reference, so that Remove gets the array's own pointers and not copies.
    for (eng::Sprite*& button : buttons) window::Remove(button);
    window::Remove(picture);
    window::Remove(levelLabel);
    window::Remove(startPriceLabel);
    window::Remove(levelUpPriceLabel);
    window::Remove(panel);
    window::Remove(levelPlate);
    window::Remove(eventLevelPlate);
    marks.RemoveSprite();
}

void CEventDetail::SetLevel(int level) {
    // The labels exist only while the pop-up is shown. Dimming is not touched here, so
    // UpdateButtons has to follow when the new level changes what can be paid.
    if (!IsShown())
        return;
    levelUpPriceLabel->setString(LevelUpPriceText(level));
    levelLabel->setString(LevelText(level));
    startPriceLabel->setString(std::to_string(GetStartPrice(level)));
    marks.SetFilled(level + 1);
}

void CEventDetail::UpdateButtons(int level, int money, bool canCreate) {
    if (!IsShown())
        return;
    // The level test is essential: at the top the price is 0, which any wallet could pay. At level
    // 1 the button is dimmed with 2999 and bright with 3000.
    const bool canLevelUp = level < kTopLevel && money >= GetLevelUpPrice(level);
    // Opacity is also the enabled state: SetPressed reacts only to a button at exactly 255.
    buttons[BUTTON_LEVEL_UP]->setOpacity(canLevelUp ? 255 : kDimmed);
    const bool canStart = canCreate && money >= GetStartPrice(level);
    buttons[BUTTON_START]->setOpacity(canStart ? 255 : kDimmed);
}

int CEventDetail::HitButton(const eng::Vec2& p, int none) const {
    // Dimmed buttons are hit like bright ones, so the caller must check level and money itself
    // before acting.
    return window::HitIndex(buttons, BUTTON_COUNT, p, kButtonHitX, kButtonHitY, none);
}

bool CEventDetail::IsOnButton(int button, const eng::Vec2& p) const {
    // The range test comes first, so an index that stands for no button gives false instead of
    // reading past the array.
    return button >= 0 && button < BUTTON_COUNT && window::Hit(buttons[button], p, kButtonHitX, kButtonHitY);
}

void CEventDetail::SetPressed(int button, bool pressed) {
    // A button dimmed while held no longer reacts here, not even to a release; ReleaseButtons is
    // what restores its picture.
    if (button < 0 || button >= BUTTON_COUNT || !buttons[button] || buttons[button]->getOpacity() != 255)
        return;
    buttons[button]->setTexture(pressed ? kButtons[button].pressed : kButtons[button].image);
}

// Ignores opacity, unlike SetPressed, so buttons that were dimmed during a press also get their
// normal picture back.
void CEventDetail::ReleaseButtons() {
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        if (buttons[i])
            buttons[i]->setTexture(kButtons[i].image);
    }
}
