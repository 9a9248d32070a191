// The pop-up in which the player starts one of five festival events and
// raises their levels. Events 2, 3 and 4 stay locked until enough stalls are
// open. A tap on an unlocked event opens its detail pop-up; starting the
// event there costs money, needs a running attraction and closes the window.
#pragma once
#include "ui/CEventDetail.h"
#include "ui/CWindowBase.h"
#include "ui/CWindowLamps.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

class CEventWindow : public CWindowBase {
public:
    static constexpr int kEventCount = 5;
    static constexpr int kLockedCount = 3;  // events 2, 3 and 4 can be locked
    static constexpr int kNone = 5;         // no event, no button

    CEventWindow();
    void InitLight(bool right) { lamps.InitLight(right); }
    void Update(float dt) override;
    void OnTouchBegan(const eng::Vec2& point) override;
    void OnTouchMoved(const eng::Vec2& point) override;
    void OnTouchEnded(const eng::Vec2& point) override;
    void RemoveSprite() override;
    // The icon bar leaves the window open while this is true.
    bool GetIsDetailWindow() const { return isDetailWindow; }

    int GetSelectedEvent() const { return selectedEvent; }
    eng::Sprite* GetEventIcon(int i) const { return eventIcons[i]; }
    eng::Sprite* GetLevelIcon(int i) const { return levelIcons[i]; }
    // Event 2, 3 or 4; null once unlocked.
    eng::Sprite* GetLock(int event) const { return locks[event - (kEventCount - kLockedCount)]; }
    eng::Sprite* GetRunningMark() const { return runningMark; }
    eng::Label* GetMoneyLabel() const { return moneyLabel; }
    const CEventDetail& GetDetail() const { return detail; }

protected:
    void DumpOwnFields(JsonWriter& w) const override;

private:
    void CreateLabels();
    void CreateEvents();
    void CreateLocks();
    void PlaceLeft(const eng::Vec2& l);
    void PlaceRight(const eng::Vec2& r);
    void UpdateRunningMark(const eng::Vec2& r);
    void TouchList(int event, const eng::Vec2& p);
    void TouchDetail(int button, const eng::Vec2& p);
    void CloseDetail();
    void LevelUp();
    void Start();

    eng::Label* titleLabel = nullptr;           // "UI_EVENT"
    eng::Label* explainLabel = nullptr;         // "UI_EVENT_EXPLAIN"
    eng::Label* moneyLabel = nullptr;           // the money, every frame
    eng::Sprite* titlePanel = nullptr;          // "UI_cmn_TitleWindow.png"
    CWindowLamps lamps;                         // the lanterns and their swing
    eng::Sprite* backdrop = nullptr;            // "UI_com_BG.png"
    eng::Sprite* eventIcons[kEventCount] = {};  // retained
    eng::Sprite* badges[kLockedCount] = {};     // the condition of a locked event; null once unlocked
    eng::Sprite* locks[kLockedCount] = {};      // over a locked event; null once unlocked
    eng::Sprite* levelIcons[kEventCount] = {};  // picture by level; hidden while locked
    eng::Sprite* runningMark = nullptr;         // over the running event; null when none runs
    CEventDetail detail;                        // the pop-up of the selected event
    bool isDetailWindow = false;                // set with the pop-up, cleared by the next touch
    int touchDownIndex = kNone;                 // list: the event; pop-up: the button
    int selectedEvent = kNone;                  // the event of the pop-up
};
