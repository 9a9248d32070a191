// CShopWindow: the stall list, its slide-in, and the purchases made in the
// detail pop-up.
#include "ui/CShopWindow.h"

#include <algorithm>
#include <string>

#include "eng/AudioEngine.h"
#include "eng/Label.h"
#include "eng/Log.h"
#include "eng/Sprite.h"
#include "state/GameManager.h"
#include "state/JsonWriter.h"
#include "ui/WindowNodes.h"
#include "util/LocalizeUtil.h"

namespace {

static_assert(CShopWindow::kShopCount == GameManager::kShopCount, "one list entry per stall");

const int kPrices[CShopWindow::kTopLevel] = {1000, 2000, 3000, 5000, 10000};
const char* const kLevelIcons[CShopWindow::kTopLevel + 1] = {
    "UI_Yomise_IconClose.png", "UI_Yomise_IconLV01.png", "UI_Yomise_IconLV02.png",
    "UI_Yomise_IconLV03.png",  "UI_Yomise_IconLV04.png", "UI_Yomise_IconLV05.png",
};

const float kShopX = 65.5f, kShopY = 581.5f;
const float kLevelX = 64.5f, kLevelY = 376.5f;
const float kColumn = 127.0f;
const float kShopHit = 1.0f;

float ShopX(int i) {
    return kShopX + kColumn * static_cast<float>(i);
}
float LevelX(int i) {
    return kLevelX + kColumn * static_cast<float>(i);
}

void PlaySe(const char* name) {
    eng::AudioEngine::getInstance()->playEffect(name);
}

// Only this window raises levels, and it stops at the top, so a level out
// of range comes from elsewhere: say so once, when the window opens.
void ReportLevel(int stall) {
    const int level = GameManager::GetInstance()->GetShopLv(stall);
    if (level != CShopWindow::GetLevel(stall)) {
        eng::logTag("CShopWindow", "stall %d has level %d, outside 0..%d; shown as %d", stall, level,
                    CShopWindow::kTopLevel, CShopWindow::GetLevel(stall));
    }
}

}  // namespace

int CShopWindow::GetPrice(int level) {
    return level >= 0 && level < kTopLevel ? kPrices[level] : 0;
}

int CShopWindow::GetLevel(int stall) {
    return std::clamp(GameManager::GetInstance()->GetShopLv(stall), 0, kTopLevel);
}

CShopWindow::CShopWindow() {
    const float d = window::FontDiff();
    moneyLabel = window::AddLabel(std::to_string(GameManager::GetInstance()->GetMoney()), 39, 220.0f,
                                  1000.0f + d, window::kMiddleRight, 245);
    titleLabel =
        window::AddLabel(LocalizedCString("UI_YOMISE"), 39, 18.0f, 1051.0f, window::kMiddleLeft, 245);
    explainLabel = window::AddLabel(LocalizedCString("UI_EXPLAIN_YOMISE"), 25, 18.0f, 950.0f + d,
                                    window::kMiddleLeft, 245);
    titlePanel = window::AddSprite("UI_cmn_TitleWindow.png", 140.5f, 1051.0f + d, 241);
    lamps.Create();
    backdrop = window::AddSprite("UI_com_BG.png", 320.0f, 568.0f, 240);
    CreateList();
}

void CShopWindow::CreateList() {
    for (int i = 0; i < kShopCount; ++i) {
        const std::string icon = "UI_Yomise_MainIcon0" + std::to_string(i + 1) + ".png";
        shopIcons[i] = window::AddSprite(icon, ShopX(i), kShopY, 260);
        ReportLevel(i);
        levelIcons[i] = window::AddSprite(kLevelIcons[GetLevel(i)], LevelX(i), kLevelY, 261);
    }
}

void CShopWindow::Update(float dt) {
    const float rightX = Slide();
    moneyLabel->setString(std::to_string(GameManager::GetInstance()->GetMoney()));
    UpdateBuyButton();
    detail.Pulse(GetLevel(selectedShop));
    lamps.Update(rightX, dt);
}

// The right track first, then the left; returns the right track's x.
float CShopWindow::Slide() {
    const eng::Vec2 r = GetMoveBasePosition(true);
    for (int i = 0; i < kShopCount; ++i) {
        shopIcons[i]->setPosition(r.x + ShopX(i), kShopY);
        levelIcons[i]->setPosition(r.x + LevelX(i), kLevelY);
    }
    const eng::Vec2 l = GetMoveBasePosition(false);
    titlePanel->setPosition(l.x + 140.5f, 1051.0f);
    titleLabel->setPosition(l.x + 18.0f, 1070.0f);
    moneyLabel->setPosition(l.x + 220.0f, 1022.0f + window::FontDiff());
    explainLabel->setPositionX(r.x + 18.0f);
    return r.x;
}

// Checked every frame, so income while the pop-up is open enables it.
void CShopWindow::UpdateBuyButton() {
    if (!detail.IsShown())
        return;
    const int level = GetLevel(selectedShop);
    detail.SetBuyDimmed(level >= kTopLevel || GetPrice(level) > GameManager::GetInstance()->GetMoney());
}

void CShopWindow::OnTouchBegan(const eng::Vec2& p) {
    if (!detail.IsShown()) {
        touchDownIndex = window::HitIndex(shopIcons, kShopCount, p, kShopHit, kShopHit, touchDownIndex);
        isDetailWindow = false;
        return;
    }
    touchDownIndex = detail.HitButton(p, touchDownIndex);
    detail.SetPressed(touchDownIndex, GetLevel(selectedShop), true);
}

void CShopWindow::OnTouchMoved(const eng::Vec2& p) {
    if (detail.IsShown() && !detail.HitsButton(touchDownIndex, p))
        detail.SetPressed(touchDownIndex, GetLevel(selectedShop), false);
}

void CShopWindow::OnTouchEnded(const eng::Vec2& p) {
    const int index = touchDownIndex;
    touchDownIndex = kShopCount;
    if (index == kShopCount)
        return;
    if (detail.IsShown())
        TouchDetailEnded(index, p);
    else
        TouchListEnded(index, p);
}

// The flag is set before the hit test: a touch that began on a stall keeps
// the icon bar from acting on its end, wherever it ends.
void CShopWindow::TouchListEnded(int stall, const eng::Vec2& p) {
    isDetailWindow = true;
    if (!window::Hit(shopIcons[stall], p, kShopHit, kShopHit))
        return;
    PlaySe("SYS_001.mp3");
    detail.Create(stall, GetLevel(stall));
    selectedShop = stall;
}

void CShopWindow::TouchDetailEnded(int button, const eng::Vec2& p) {
    detail.ShowNormal(GetLevel(selectedShop));
    if (!detail.HitsButton(button, p))
        return;
    if (button == CShopDetail::BUTTON_BUY)
        Buy();
    else
        CloseDetail();
}

// The game state writes neither the level nor the money as they change; the
// full save keeps a purchase even if the game is killed right after it.
void CShopWindow::Buy() {
    GameManager* gm = GameManager::GetInstance();
    const int level = gm->GetShopLv(selectedShop);
    if (level < 0 || level >= kTopLevel || gm->GetMoney() < GetPrice(level)) {
        PlaySe("SYS_002.mp3");
        return;
    }
    PlaySe("SYS_007.mp3");
    gm->AddMoney(-GetPrice(level));
    gm->AddShopLv(selectedShop);
    levelIcons[selectedShop]->setTexture(kLevelIcons[GetLevel(selectedShop)]);
    detail.ShowBought(GetLevel(selectedShop));
    gm->SaveEventIsRelease();
    gm->DataSave();
}

// The detail flag stays set until the next touch begins, so the icon bar
// ignores the end of this touch too.
void CShopWindow::CloseDetail() {
    PlaySe("SYS_002.mp3");
    detail.RemoveSprite();
    selectedShop = kShopCount;
}

// The icon bar closes the window only without the pop-up, but a bar that is
// deleted with the window open can catch it showing.
void CShopWindow::RemoveSprite() {
    detail.RemoveSprite();
    window::Remove(backdrop);
    window::Remove(titlePanel);
    window::Remove(explainLabel);
    window::Remove(titleLabel);
    window::Remove(moneyLabel);
    for (int i = 0; i < kShopCount; ++i) {
        window::Remove(shopIcons[i]);
        window::Remove(levelIcons[i]);
    }
    lamps.RemoveSprite();
}

void CShopWindow::DumpOwnFields(JsonWriter& w) const {
    w.Field("touchDownIndex", touchDownIndex).Field("selectedShop", selectedShop);
    w.Field("isDetailWindow", isDetailWindow).Field("isDetailShown", detail.IsShown());
    w.Field("pulseCounter", detail.GetMarks().GetPulseCounter());
    lamps.DumpFields(w);
}
