// SimErrand: the way through the attraction, stall and event windows.
#include "sim/SimErrand.h"

#include "eng/Log.h"
#include "sim/SimView.h"
#include "state/GameManager.h"
#include "ui/CAttractionWindow.h"
#include "ui/CEventWindow.h"
#include "ui/CIconManager.h"
#include "ui/CShopWindow.h"

namespace {

// A purchase that has not happened after this many looks has met something
// the player did not expect; it is dropped and the windows are closed.
const int kGiveUpFrames = 1200;
const char* const kKindNames[] = {"attraction", "stall", "event level", "event start", "close"};

int LevelOf(SimErrand::KIND kind, int index) {
    GameManager* gm = GameManager::GetInstance();
    if (kind == SimErrand::KIND_STALL)
        return gm->GetShopLv(index);
    return kind == SimErrand::KIND_EVENT_LEVEL ? gm->GetEventLv(index) : 0;
}

}  // namespace

SimErrand::SimErrand(KIND k, int i)
    : kind(k), index(i), startLevel(LevelOf(k, i)), startTime(GameManager::GetRealTime()) {}

eng::Sprite* SimErrand::Next() {
    if (++frames == kGiveUpFrames) {
        eng::logTag("sim", "gave up a %s purchase (%d) after %d frames", kKindNames[kind], index, frames);
        isGivenUp = true;
    }
    if (kind == KIND_CLOSE || isGivenUp || IsBought() || !CanBuy())
        return Close();
    switch (kind) {
    case KIND_ATTRACTION: return NextAttraction();
    case KIND_STALL: return NextStall();
    default: return NextEvent();
    }
}

eng::Sprite* SimErrand::NextAttraction() const {
    CAttractionWindow* window = simview::AttractionWindow();
    return window ? window->GetButton(index) : Open(CIconManager::WINDOW_ATTRACTION);
}

eng::Sprite* SimErrand::NextStall() const {
    CShopWindow* window = simview::ShopWindow();
    if (!window)
        return Open(CIconManager::WINDOW_SHOP);
    const CShopDetail& detail = window->GetDetail();
    return InList(detail.IsShown(), window->GetSelectedShop() == index, window->GetShopIcon(index),
                  detail.GetButton(CShopDetail::BUTTON_CLOSE), detail.GetButton(CShopDetail::BUTTON_BUY));
}

eng::Sprite* SimErrand::NextEvent() const {
    CEventWindow* window = simview::EventWindow();
    if (!window)
        return Open(CIconManager::WINDOW_EVENT);
    const CEventDetail& detail = window->GetDetail();
    const int buy = kind == KIND_EVENT_START ? CEventDetail::BUTTON_START : CEventDetail::BUTTON_LEVEL_UP;
    return InList(detail.IsShown(), window->GetSelectedEvent() == index, window->GetEventIcon(index),
                  detail.GetButton(CEventDetail::BUTTON_CLOSE), detail.GetButton(buy));
}

// In a list window: the entry opens its pop-up, whose buy button is tapped;
// the pop-up of another entry is closed first.
eng::Sprite* SimErrand::InList(bool shown, bool selected, eng::Sprite* entry, eng::Sprite* close,
                               eng::Sprite* buy) {
    if (!shown)
        return entry;
    return selected ? buy : close;
}

// Another window is closed before this one is opened.
eng::Sprite* SimErrand::Open(int windowKind) const {
    if (simview::OpenWindowKind() != CIconManager::WINDOW_NONE)
        return simview::CloseControl();
    return simview::MainIcon(windowKind);
}

// Done once nothing is open; closing that does not work either ends it too.
eng::Sprite* SimErrand::Close() {
    if (simview::OpenWindowKind() == CIconManager::WINDOW_NONE || frames > 2 * kGiveUpFrames) {
        isDone = true;
        return nullptr;
    }
    return simview::CloseControl();
}

bool SimErrand::IsBought() const {
    GameManager* gm = GameManager::GetInstance();
    switch (kind) {
    case KIND_ATTRACTION:
        return gm->GetCanCreateCustomer() && gm->GetCreateButton() == index &&
               gm->GetCreateStartTime() >= startTime;
    case KIND_EVENT_START:
        return gm->GetIsEventAction() && gm->GetEventType() == index && gm->GetEventStartTime() >= startTime;
    case KIND_CLOSE: return false;
    default: return LevelOf(kind, index) > startLevel;
    }
}

// An event starts only while visitors are called in; nothing is bought on credit.
bool SimErrand::CanBuy() const {
    GameManager* gm = GameManager::GetInstance();
    if (kind == KIND_EVENT_START && !gm->GetCanCreateCustomer())
        return false;
    return Price() <= gm->GetMoney();
}

int SimErrand::Price() const {
    switch (kind) {
    case KIND_STALL: return CShopWindow::GetPrice(CShopWindow::GetLevel(index));
    case KIND_EVENT_LEVEL: return CEventDetail::GetLevelUpPrice(startLevel);
    case KIND_EVENT_START: return CEventDetail::GetStartPrice(GameManager::GetInstance()->GetEventLv(index));
    default: return 0;
    }
}
