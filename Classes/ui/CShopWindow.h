// The pop-up in which the player opens and upgrades the five night stalls:
// a list of the stalls with their levels, and for the tapped stall a detail
// pop-up where the next level is bought. The window has no close button:
// the icon bar's stall icon closes it, but not while the pop-up shows.
#pragma once
#include "ui/CShopDetail.h"
#include "ui/CWindowBase.h"
#include "ui/CWindowLamps.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

class CShopWindow : public CWindowBase {
public:
    static constexpr int kShopCount = 5;
    static constexpr int kTopLevel = 5;
    // The price of going from `level` to the next one, the same for every
    // stall; 0 at the top level or outside the levels.
    static int GetPrice(int level);
    // The stall's level, kept to 0..5 whatever the game state holds.
    static int GetLevel(int stall);

    CShopWindow();
    void InitLight(bool right) { lamps.InitLight(right); }
    void Update(float dt) override;
    void OnTouchBegan(const eng::Vec2& point) override;
    void OnTouchMoved(const eng::Vec2& point) override;
    void OnTouchEnded(const eng::Vec2& point) override;
    void RemoveSprite() override;
    // True from the end of a touch on a stall until the next touch begins,
    // and all the while the pop-up shows: the icon bar then leaves the
    // window alone.
    bool GetIsDetailWindow() const { return isDetailWindow; }

    eng::Sprite* GetShopIcon(int i) const { return shopIcons[i]; }
    eng::Sprite* GetLevelIcon(int i) const { return levelIcons[i]; }
    eng::Label* GetMoneyLabel() const { return moneyLabel; }
    const CShopDetail& GetDetail() const { return detail; }
    int GetSelectedShop() const { return selectedShop; }

protected:
    void DumpOwnFields(JsonWriter& w) const override;

private:
    void CreateList();
    float Slide();
    void UpdateBuyButton();
    void TouchListEnded(int stall, const eng::Vec2& p);
    void TouchDetailEnded(int button, const eng::Vec2& p);
    void Buy();
    void CloseDetail();

    eng::Label* titleLabel = nullptr;          // "UI_YOMISE"
    eng::Label* explainLabel = nullptr;        // "UI_EXPLAIN_YOMISE"
    eng::Label* moneyLabel = nullptr;          // follows the money every frame
    CWindowLamps lamps;                        // the lanterns and their swing
    eng::Sprite* titlePanel = nullptr;         // "UI_cmn_TitleWindow.png"
    eng::Sprite* backdrop = nullptr;           // "UI_com_BG.png"
    eng::Sprite* shopIcons[kShopCount] = {};   // retained; the stalls to tap
    eng::Sprite* levelIcons[kShopCount] = {};  // each stall's level
    CShopDetail detail;                        // the pop-up; its nodes exist only while it shows
    int touchDownIndex = kShopCount;           // list: stall 0..4; pop-up: button 0..1; 5 for none
    int selectedShop = kShopCount;             // the stall in the pop-up, 5 for none
    bool isDetailWindow = false;               // GetIsDetailWindow
};
