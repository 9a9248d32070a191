// CCustomer: the touch on a customer and what it books: the coins, the tap
// sound, the visit, the collection entry and the day-change test.
#include "actors/CCustomer.h"
#include "actors/CMoney.h"
#include "eng/AudioEngine.h"
#include "eng/Sprite.h"
#include "state/GameManager.h"
#include "ui/CUI.h"

namespace {

// A touch that begins must land near the middle of the picture; a dragged
// finger gets a larger rectangle so that it collects what it crosses.
const float kBeganWidth = 0.4f;
const float kBeganHeight = 0.8f;
const float kMovedWidth = 0.5f;
const float kMovedHeight = 1.0f;

}  // namespace

void CCustomer::OnTouchBegan(const eng::Vec2& point) {
    TouchAt(point, kBeganWidth, kBeganHeight);
}

void CCustomer::OnTouchMoved(const eng::Vec2& point) {
    TouchAt(point, kMovedWidth, kMovedHeight);
}

void CCustomer::OnTouchEnded(const eng::Vec2&) {}

void CCustomer::TouchAt(const eng::Vec2& point, float fx, float fy) {
    GameManager* g = GameManager::GetInstance();
    if (g->GetIsOpenMenu() || g->GetIsDayChange() || !sprite)
        return;
    if (!GameManager::GetSpriteRect(sprite, fx, fy).containsPoint(point))
        return;
    if (moveState == kLeavingState)
        return;
    CreateMoney(GetCustomerData(customerType).price / CMoney::kValue);
    OnCanDelete();
    SetOutInit();
    CreateOmoide();
    if (CUI* ui = g->GetUIData())
        ui->SetDayText();
}

eng::Vec2 CCustomer::SpriteScreenPosition() const {
    return sprite ? sprite->getPosition() : eng::Vec2();
}

void CCustomer::CreateMoney(int count) {
    GameManager* g = GameManager::GetInstance();
    int placed = 0;
    for (int i = 0; i < GameManager::kMoneySlots && placed < count; ++i) {
        if (g->GetMoneyPtr(i))
            continue;
        g->SetMoney(i, new CMoney(SpriteScreenPosition(), isUp));
        ++placed;
    }
}

void CCustomer::OnCanDelete() {
    GameManager* g = GameManager::GetInstance();
    eng::AudioEngine::getInstance()->playEffect(GetTapSe(customerType), false, 1.0f, 0.0f, 1.0f);
    g->SaveNowCustomerNum(isUp, -1);
    g->SaveCustomerDedeat(customerType);
    int page = customerType / 6;
    int slot = customerType % 6;
    if (!g->GetIsCollection(page, slot)) {
        g->SaveIsGetCollection(page, slot);
        g->NoticeCreate(0);
    }
    AddGirlCollection();
    g->SetDayChange();
    moveState = kLeavingState;
}

void CCustomer::AddGirlCollection() {
    GameManager* g = GameManager::GetInstance();
    if (!g->GetIsCollection(4, 5))
        g->SaveIsGetCollection(4, 5);
}
