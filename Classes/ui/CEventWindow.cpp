// CEventWindow: the list of events with their locks, its slide-in, and what
// a tap in the detail pop-up buys.
#include "ui/CEventWindow.h"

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

// Indexed by event number, so the order matters. An entry left out would become a null name.
const char* const kStartSounds[CEventWindow::kEventCount] = {
    "EVT_001.mp3", "EVT_002.mp3", "EVT_003.mp3", "EVT_004.mp3", "EVT_005.mp3",
};
// Indexed by level from 0, while the file names count from 1: level 2 shows
// UI_Yomise_IconLV03.png.
const char* const kLevelIcons[CEventDetail::kTopLevel + 1] = {
    "UI_Yomise_IconLV01.png", "UI_Yomise_IconLV02.png", "UI_Yomise_IconLV03.png",
    "UI_Yomise_IconLV04.png", "UI_Yomise_IconLV05.png",
};
// One lockable event: row k belongs to event kFirstLockable + k. The lock's x equals the event's
// icon column, 65.5 + 2 * 127 = 319.5 in the first row, but the badges stray from the columns by
// uneven amounts, so both are written out. They are places at rest, to which the slide offset is
// added.
struct LockRow {
    const char* badge;
    float lockX, badgeX;
};
// clang-format off
const LockRow kLocks[CEventWindow::kLockedCount] = {
    {"UI_Event_ConditionIcon01.png", 319.5f, 319.0f},
    {"UI_Event_ConditionIcon02.png", 446.5f, 446.0f},
    {"UI_Event_ConditionIcon03.png", 573.5f, 572.0f},
};
// clang-format on
const int kFirstLockable = CEventWindow::kEventCount - CEventWindow::kLockedCount;
const float kIconX = 65.5f, kIconY = 581.5f;
const float kLevelIconX = 64.5f, kLevelIconY = 376.5f;
const float kBadgeY = 424.0f;
const float kColumn = 127.0f;

// Event i's column, from the first column's x.
float ColumnX(float x0, int i) {
    // Event 3 from the icon base stands at 65.5 + 3 * 127 = 446.5.
    return x0 + kColumn * static_cast<float>(i);
}

// A stored level beyond the table is shown and priced as the nearest one,
// so it can never be raised past the top.
int EventLevel(int event) {
    // Table lookups by level in this file rely on this clamp: a stored 7 reads as 4, the last
    // entry of kLevelIcons.
    return std::clamp(GameManager::GetInstance()->GetEventLv(event), 0, CEventDetail::kTopLevel);
}

// Once a window: the pop-up reads the level every frame.
void ReportBadLevel(int event) {
    const int level = GameManager::GetInstance()->GetEventLv(event);
    // The raw and the clamped level differ exactly when the stored one is out of range.
    if (level != EventLevel(event))
        eng::log("CEventWindow: event %d has level %d out of 0..%d", event, level, CEventDetail::kTopLevel);
}

// Guards the type held by the game state before it becomes a column; any other number would put
// the mark beside the list.
bool IsEventType(int type) {
    return type >= 0 && type < CEventWindow::kEventCount;
}

void PlaySe(const char* name) {
    eng::AudioEngine::getInstance()->playEffect(name);
}

}  // namespace

CEventWindow::CEventWindow() {
    CreateLabels();
    titlePanel = window::AddSprite("UI_cmn_TitleWindow.png", 140.5f, 1051.0f, 241);
    backdrop = window::AddSprite("UI_com_BG.png", 320.0f, 568.0f, 240);
    CreateEvents();
    GameManager* gm = GameManager::GetInstance();
    if (gm->GetIsEventAction() && IsEventType(gm->GetEventType()))
        runningMark =
            window::AddSprite("UI_Event_ActiveIcon.png", ColumnX(kIconX, gm->GetEventType()), kIconY, 264);
    // Has to follow CreateEvents, because it hides level icons made there.
    CreateLocks();
    lamps.Create();
}

void CEventWindow::CreateLabels() {
    const float d = window::FontDiff();
    const std::string money = std::to_string(GameManager::GetInstance()->GetMoney());
    moneyLabel = window::AddLabel(money, 39, 30.0f, 1023.0f + d, window::kMiddleRight, 245);
    titleLabel = window::AddLabel(LocalizedCString("UI_EVENT"), 33, 18.0f, 1051.0f, window::kMiddleLeft, 245);
    explainLabel = window::AddLabel(LocalizedCString("UI_EVENT_EXPLAIN"), 25, 18.0f, 950.0f + d,
                                    window::kMiddleLeft, 245);
}

void CEventWindow::CreateEvents() {
    for (int i = 0; i < kEventCount; ++i) {
        const std::string icon = "UI_Event_MainIcon0" + std::to_string(i + 1) + ".png";
        eventIcons[i] = window::AddSprite(icon, ColumnX(kIconX, i), kIconY, 260);
        ReportBadLevel(i);
        levelIcons[i] =
            window::AddSprite(kLevelIcons[EventLevel(i)], ColumnX(kLevelIconX, i), kLevelIconY, 261);
    }
}

void CEventWindow::CreateLocks() {
    GameManager* gm = GameManager::GetInstance();
    for (int k = 0; k < kLockedCount; ++k) {
        const int event = kFirstLockable + k;
        // A released event gets neither badge nor lock, which is why PlaceRight tests each pointer
        // before moving it.
        if (gm->GetIsEventRelease(event))
            continue;
        badges[k] = window::AddSprite(kLocks[k].badge, kLocks[k].badgeX, kBadgeY, 262);
        locks[k] = window::AddSprite("UI_Event_CloseIcon.png", kLocks[k].lockX, kIconY, 261);
        // Hidden but still created, so PlaceRight can move every level icon without a null test.
        levelIcons[event]->setVisible(false);
    }
}

// The title and money follow the left offset, while the list, locks, mark and lamps follow the
// right one. The pop-up is not moved here; it only gets its dimming and pulse from the current
// level and money.
void CEventWindow::Update(float dt) {
    const eng::Vec2 l = GetMoveBasePosition(false);
    PlaceLeft(l);
    const eng::Vec2 r = GetMoveBasePosition(true);
    PlaceRight(r);
    UpdateRunningMark(r);
    GameManager* gm = GameManager::GetInstance();
    // Without a pop-up, selectedEvent may be kNone, which is no event to ask a level for, so 0 is
    // passed on.
    const int level = detail.IsShown() ? EventLevel(selectedEvent) : 0;
    detail.UpdateButtons(level, gm->GetMoney(), gm->GetCanCreateCustomer());
    // Read afresh each frame, so a price paid in LevelUp shows without that method touching the
    // label.
    moneyLabel->setString(std::to_string(gm->GetMoney()));
    detail.Pulse(level);
    lamps.Update(r.x, dt);
}

void CEventWindow::PlaceLeft(const eng::Vec2& l) {
    titlePanel->setPosition(l.x + 140.5f, 1051.0f);
    titleLabel->setPosition(l.x + 18.0f, 1070.0f);
    moneyLabel->setPosition(l.x + 220.0f, 1022.0f + window::FontDiff());
}

void CEventWindow::PlaceRight(const eng::Vec2& r) {
    for (int i = 0; i < kEventCount; ++i) {
        eventIcons[i]->setPosition(r.x + ColumnX(kIconX, i), kIconY);
        levelIcons[i]->setPosition(r.x + ColumnX(kLevelIconX, i), kLevelIconY);
    }
    explainLabel->setPositionX(r.x + 18.0f);
    for (int k = 0; k < kLockedCount; ++k) {
        if (badges[k])
            badges[k]->setPosition(r.x + kLocks[k].badgeX, kBadgeY);
        if (locks[k])
            locks[k]->setPosition(r.x + kLocks[k].lockX, kIconY);
    }
}

// The mark leaves with the event it marks.
void CEventWindow::UpdateRunningMark(const eng::Vec2& r) {
    if (!runningMark)
        return;
    // The mark is moved or removed here but not created: an event started from this window also
    // asks the window to close, so a new mark has no need to appear.
    GameManager* gm = GameManager::GetInstance();
    if (gm->GetIsEventAction() && IsEventType(gm->GetEventType()))
        runningMark->setPosition(r.x + ColumnX(kIconX, gm->GetEventType()), kIconY);
    else
        window::Remove(runningMark);
}

void CEventWindow::OnTouchBegan(const eng::Vec2& p) {
    // touchDownIndex has two meanings: a button of the pop-up while that shows, otherwise an event
    // in the list. OnTouchEnded makes the same choice before using it.
    if (detail.IsShown()) {
        touchDownIndex = detail.HitButton(p, touchDownIndex);
        detail.SetPressed(touchDownIndex, true);
        return;
    }
    isDetailWindow = false;
    touchDownIndex = window::HitIndex(eventIcons, kEventCount, p, 1.0f, 1.0f, touchDownIndex);
}

void CEventWindow::OnTouchMoved(const eng::Vec2& p) {
    // Sliding off only restores the button's look; the index is kept. A finger that slides back
    // and lifts on the button still triggers it, although the pressed picture does not return.
    if (detail.IsShown() && touchDownIndex != kNone && !detail.IsOnButton(touchDownIndex, p))
        detail.SetPressed(touchDownIndex, false);
}

// A window that has asked to close takes no more taps: a second start in
// the same frame would pay twice.
void CEventWindow::OnTouchEnded(const eng::Vec2& p) {
    // Cleared before any early return, so a touch that is ignored cannot leave its index to the
    // next one.
    const int index = touchDownIndex;
    touchDownIndex = kNone;
    if (index == kNone || GetIsCanDelete())
        return;
    if (detail.IsShown())
        TouchDetail(index, p);
    else
        TouchList(index, p);
}

void CEventWindow::TouchList(int event, const eng::Vec2& p) {
    // The lift must be on the same icon as the press, so dragging off an event cancels the choice.
    if (!window::Hit(eventIcons[event], p, 1.0f, 1.0f))
        return;
    // Set for locked events too, so a selected event does not mean that the pop-up is open;
    // detail.IsShown() tells that.
    selectedEvent = event;
    if (!GameManager::GetInstance()->GetIsEventRelease(event)) {
        PlaySe("SYS_002.mp3");
        return;
    }
    PlaySe("SYS_001.mp3");
    detail.Create(event, EventLevel(event));
    GameManager* gm = GameManager::GetInstance();
    // Applied at once, so the new pop-up does not have to wait for the next Update to show which
    // buttons cannot be used.
    detail.UpdateButtons(EventLevel(event), gm->GetMoney(), gm->GetCanCreateCustomer());
    isDetailWindow = true;
}

void CEventWindow::TouchDetail(int button, const eng::Vec2& p) {
    // Comes before the hit test, so a touch that ends off the button also restores the pictures.
    detail.ReleaseButtons();
    if (!detail.IsOnButton(button, p))
        return;
    switch (button) {
    case CEventDetail::BUTTON_CLOSE: CloseDetail(); break;
    case CEventDetail::BUTTON_LEVEL_UP: LevelUp(); break;
    // Only BUTTON_START is left here: OnTouchEnded has already turned away kNone.
    default: Start(); break;
    }
}

// The detail flag stays set until the next touch begins, so the icon bar
// ignores the end of the touch that closed the pop-up.
void CEventWindow::CloseDetail() {
    PlaySe("SYS_002.mp3");
    detail.RemoveSprite();
    selectedEvent = kNone;
}

// Saved at once: the game state keeps the level and the money only in memory.
void CEventWindow::LevelUp() {
    GameManager* gm = GameManager::GetInstance();
    const int level = EventLevel(selectedEvent);
    const int price = CEventDetail::GetLevelUpPrice(level);
    // The level test is needed beside the money test: the top level's price is 0, so any balance
    // from 0 up would pass the second test alone.
    if (level >= CEventDetail::kTopLevel || gm->GetMoney() < price) {
        PlaySe("SYS_002.mp3");
        return;
    }
    PlaySe("SYS_007.mp3");
    gm->AddMoney(-price);
    gm->AddEventLv(selectedEvent);
    gm->DataSave();
    // level was read before the raise, so level + 1 is the new one: going from 1 to 2 shows
    // UI_Yomise_IconLV03.png. The top-level test above keeps the index inside the table.
    levelIcons[selectedEvent]->setTexture(kLevelIcons[level + 1]);
    detail.SetLevel(level + 1);
}

// A start replaces a running event, which then runs its full time again.
void CEventWindow::Start() {
    GameManager* gm = GameManager::GetInstance();
    // Besides being released, an event needs customers to be arriving, the state that a purchase
    // in CAttractionWindow switches on.
    if (!gm->GetIsEventRelease(selectedEvent) || !gm->GetCanCreateCustomer()) {
        PlaySe("SYS_002.mp3");
        return;
    }
    // Priced at the clamped level, so an out-of-range stored level costs the same as the nearest
    // valid one.
    const int price = CEventDetail::GetStartPrice(EventLevel(selectedEvent));
    if (gm->GetMoney() < price)
        return;
    PlaySe(kStartSounds[selectedEvent]);
    PlaySe("SYS_001.mp3");
    gm->AddMoney(-price);
    OnIsCanDelete();
    gm->SetEventStartTime();
    gm->SetIsEventAction(true);
    gm->SetEventType(selectedEvent);
    // Saved after both the payment and the event are set, so one save holds them together and a
    // reload cannot find the price paid without the event.
    gm->DataSave();
}

void CEventWindow::RemoveSprite() {
    window::Remove(backdrop);
    window::Remove(titleLabel);
    window::Remove(titlePanel);
    window::Remove(moneyLabel);
    window::Remove(explainLabel);
    window::Remove(runningMark);
    for (int i = 0; i < kEventCount; ++i) {
        window::Remove(eventIcons[i]);
        window::Remove(levelIcons[i]);
    }
    // The window may go while the pop-up is still open, as after a start, so the pop-up's nodes
    // are removed here as well.
    detail.RemoveSprite();
    for (int k = 0; k < kLockedCount; ++k) {
        window::Remove(badges[k]);
        window::Remove(locks[k]);
    }
    lamps.RemoveSprite();
}

void CEventWindow::DumpOwnFields(JsonWriter& w) const {
    // The two indexes are dumped raw, so kNone appears as its number when nothing is touched or
    // selected.
    w.Field("touchDownIndex", touchDownIndex).Field("selectedEvent", selectedEvent);
    w.Field("isDetailWindow", isDetailWindow).Field("isPopUp", detail.IsShown());
    w.Field("hasRunningMark", runningMark != nullptr)
        .Field("pulseCounter", detail.GetMarks().GetPulseCounter());
    lamps.DumpFields(w);
}
