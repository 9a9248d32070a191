// The heads-up display over the top of the street screen: the money, the
// festival date, and the gauges of the running attraction and event. It
// registers itself with the game state, once whole, so the day change and the customers
// can refresh the date; touches around it belong to the icon bar.
#pragma once

class JsonWriter;

namespace eng {
class Label;
class Sprite;
}  // namespace eng

class CUI {
public:
    // Indices into the sprite table, in drawing-table order.
    enum SPRITE {
        SPRITE_MONEY_ICON = 0,
        SPRITE_EVENT_BAR = 1,
        SPRITE_CREATE_BAR = 2,
        SPRITE_CREATE_FRAME = 3,
        SPRITE_CREATE_BACK = 4,
        SPRITE_EVENT_FRAME = 5,
        SPRITE_EVENT_BACK = 6,
        SPRITE_PANEL = 7,
        SPRITE_COUNT = 8
    };

    // One date of the festival and the letters it covers at most.
    struct CalendarDay {
        int month;
        int day;
        int letterThreshold;
    };

    CUI();
    // The shipped game keeps its HUD for the whole run; this lets tests and
    // the runner drop it without leaving the game state a dangling pointer.
    ~CUI();
    CUI(const CUI&) = delete;
    CUI& operator=(const CUI&) = delete;

    void Update(float dt);
    void SetDayText();
    // remaining / total clamped to [0, 1]; 0 when total is not positive.
    float GetGraphProgress(float remaining, float total) const;
    // The first date whose threshold covers the letter count, or nullptr past
    // the last one.
    static const CalendarDay* GetCalendarDay(int letterCount);

    eng::Sprite* GetSprite(int index) const;
    eng::Label* GetMoneyLabel() const { return moneyLabel; }
    eng::Label* GetCreateLabel() const { return createLabel; }
    eng::Label* GetEventLabel() const { return eventLabel; }
    eng::Label* GetMonthLabel() const { return monthLabel; }
    eng::Label* GetDayLabel() const { return dayLabel; }
    bool GetIsFadeIn() const { return isFadeIn; }

    void DumpFields(JsonWriter& w) const;

private:
    void CreateDateLabels(float d);
    void CreateMoneyLabels(float d);
    void CreateSprites();
    void SetFinalOrder();
    void AddNode(eng::Sprite* node);
    void UpdateFade(float dt);
    void SetAllOpacity(float opacity);
    void UpdateGauges();
    void UpdateEventCaption();
    void SetBar(eng::Sprite* bar, float fraction);

    eng::Sprite* sprites[SPRITE_COUNT];  // retained; in sprite-table order
    eng::Label* moneyLabel;              // retained; the player's money
    eng::Label* createLabel;             // retained; caption of the attraction gauge
    eng::Label* eventLabel;              // retained; caption of the event gauge, the event's title
    eng::Label* monthLabel;              // retained; calendar month
    eng::Label* dayLabel;                // retained; calendar day
    bool isFadeIn;                       // the opacity rises each frame, 120 units per second
};
