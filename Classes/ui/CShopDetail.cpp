// CShopDetail: the pop-up's nodes, its texts and its buttons' pictures.
#include "ui/CShopDetail.h"

#include <cstdint>
#include <string>

#include "eng/Label.h"
#include "eng/Sprite.h"
#include "ui/CShopWindow.h"
#include "ui/WindowNodes.h"
#include "util/LocalizeUtil.h"

namespace {

const char* const kNone = "-----";
const char* const kCloseImage = "UI_com_PopWindow_Button01.png";
const char* const kClosePressed = "UI_com_PopWindow_Button01_on.png";
const float kMarksX = 458.0f;
const float kButtonHitX = 1.0f, kButtonHitY = 0.9f;
// Out of 255, so a dimmed button is drawn at 60 percent. Full opacity also serves as the enabled
// state: SetPressed reads it back instead of keeping a flag.
const uint8_t kDimmed = 153, kBright = 255;

// An open stall is upgraded; a closed one is opened, with its own picture.
const char* BuyImage(int level, bool pressed) {
    if (level >= 1)
        return pressed ? "UI_com_PopWindow_Button02_on.png" : "UI_com_PopWindow_Button02.png";
    return pressed ? "UI_com_PopWindow_Button03_on.png" : "UI_com_PopWindow_Button03.png";
}

std::string LevelText(int level) {
    return level == 0 ? kNone : "LV." + std::to_string(level);
}

// The price depends on the level alone, not on the stall. A price of zero or less is shown as
// dashes, so no "0" appears on the label.
std::string PriceText(int level) {
    const int price = CShopWindow::GetPrice(level);
    return price > 0 ? std::to_string(price) : kNone;
}

}  // namespace

void CShopDetail::Create(int stall, int level) {
    marks.Create(kMarksX, level);
    levelPlate = window::AddSprite("UI_Yomise_PopWindow_LV01.png", 343.0f, 367.0f, 281);
    // Stalls count from 0 but their texts and pictures from 1: stall 0 reads "SHOP01_TITLE" and
    // ends its picture name in "Illust01". The zero is a fixed character, so the two-digit form
    // holds for stalls 0 to 8.
    const std::string key = "SHOP0" + std::to_string(stall + 1) + "_TITLE";
    titleLabel = window::AddLabel(LocalizedCString(key.c_str()), 33, 330.0f, 840.0f, window::kCentre, 285,
                                  window::kDarkText);
    // The z order, not the order of creation, puts the panel at 280 behind the level plate made
    // before it at 281.
    panel = window::AddSprite("UI_com_PopWomdow_Large.png", 320.0f, 568.0f, 280);
    const std::string illust = "UI_Yomise_PopWindow_Illust0" + std::to_string(stall + 1) + ".png";
    picture = window::AddSprite(illust, 320.0f, 659.0f, 281);
    buttons[BUTTON_BUY] = window::AddSprite(BuyImage(level, false), 458.5f, 269.0f, 282);
    CreateTexts(level);
    buttons[BUTTON_CLOSE] = window::AddSprite(kCloseImage, 149.0f, 166.0f, 282);
}

void CShopDetail::CreateTexts(int level) {
    if (level == 0)
        closedPlate = window::AddSprite("UI_Yomise_PopWindow_LV02.png", 238.5f, 354.5f, 282);
    levelLabel = window::AddLabel(LevelText(level), 33, 600.0f, 470.0f, window::kMiddleRight, 285);
    priceLabel = window::AddLabel(PriceText(level), 33, 600.0f, 355.0f, window::kMiddleRight, 285);
}

// Takes the level to show. Going from 0 to 1 turns the button from the opening picture to the
// upgrade one and the level text from dashes to "LV.1". The early return matters because the
// button and labels are then used without null checks.
void CShopDetail::ShowBought(int level) {
    if (!IsShown())
        return;
    buttons[BUTTON_BUY]->setTexture(BuyImage(level, false));
    ShowTexts(level);
    marks.SetFilled(level);
}

void CShopDetail::ShowTexts(int level) {
    priceLabel->setString(PriceText(level));
    levelLabel->setString(LevelText(level));
}

void CShopDetail::SetBuyDimmed(bool dimmed) {
    if (buttons[BUTTON_BUY])
        buttons[BUTTON_BUY]->setOpacity(dimmed ? kDimmed : kBright);
}

void CShopDetail::SetPressed(int button, int level, bool pressed) {
    // A dimmed button keeps its picture on press and on release alike. ShowNormal skips this
    // opacity test, so it restores the pictures even while the buy button is dimmed.
    if (button < 0 || button >= BUTTON_COUNT || !buttons[button] || buttons[button]->getOpacity() != kBright)
        return;
    if (button == BUTTON_BUY)
        buttons[button]->setTexture(BuyImage(level, pressed));
    else
        buttons[button]->setTexture(pressed ? kClosePressed : kCloseImage);
}

void CShopDetail::ShowNormal(int level) {
    if (!IsShown())
        return;
    buttons[BUTTON_BUY]->setTexture(BuyImage(level, false));
    buttons[BUTTON_CLOSE]->setTexture(kCloseImage);
}

int CShopDetail::HitButton(const eng::Vec2& p, int none) const {
    return window::HitIndex(buttons, BUTTON_COUNT, p, kButtonHitX, kButtonHitY, none);
}

// The range test comes first, so a "none" index outside the array is a plain miss and never reads
// past its end.
bool CShopDetail::HitsButton(int button, const eng::Vec2& p) const {
    return button >= 0 && button < BUTTON_COUNT && window::Hit(buttons[button], p, kButtonHitX, kButtonHitY);
}

void CShopDetail::RemoveSprite() {
    for (eng::Sprite*& button : buttons) window::Remove(button);
    marks.RemoveSprite();
    window::Remove(panel);
    window::Remove(picture);
    window::Remove(titleLabel);
    window::Remove(priceLabel);
    window::Remove(levelLabel);
    window::Remove(levelPlate);
    window::Remove(closedPlate);
}
