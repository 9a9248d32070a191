// What the economy simulator writes down while the game plays: after every
// frame and every touch it looks at the game state and counts arrivals,
// taps, festival day changes, event starts, money earned and spent, and the
// first moment of each milestone; at the end of every simulated hour it
// keeps one row. It only reads.
#pragma once
#include <cstdint>
#include <vector>

#include "state/GameManager.h"

class CCustomer;

struct SimRow {
    int hour;                              // the row closes this hour of the run, 1 for the first
    int money;                             // in the wallet
    int inFlight;                          // coins on their way to it
    long long earned;                      // since the start, coins paid by tapped visitors
    long long spent;                       // since the start, on stalls and events
    long long lost;                        // since the start, coins that found the wallet full
    int stalls[GameManager::kShopCount];   // 0 closed, 1..5
    int events[GameManager::kEventCount];  // as the event window shows them: 0 locked, 1..5
    int entries;                           // collection book entries owned, of 66
    int letters;                           // letters unlocked, of 60
    int dayChanges;                        // festival day changes so far
    int eventStarts;                       // events started so far
    int arrivals;                          // visitors that came in this hour
    int taps;                              // visitors tapped in this hour
    int visitors;                          // on the two streets at the end of the hour
};

// Seconds from the start of the run; -1 when not reached.
struct SimMilestones {
    int allStallsOpen = -1;
    int stallTop[GameManager::kShopCount] = {-1, -1, -1, -1, -1};
    int bookComplete = -1;
    int ending = -1;  // the closing letter can be read
};

class SimRecorder {
public:
    static constexpr int kHourSeconds = 3600;

    void Start(int64_t now);
    // After a frame or a touch: what changed since the last look.
    void Observe(int64_t now, bool afterTouch);
    // Rows for every hour that has ended by now, with the state as it is.
    void CloseHours(int64_t now);
    const std::vector<SimRow>& GetRows() const { return rows; }
    const SimMilestones& GetMilestones() const { return milestones; }

    static int CountEntries();
    static int CountLetters();

private:
    struct Slot {
        uintptr_t customer = 0;  // compared only, never followed
        bool isTapped = false;
    };
    void TrackCustomers();
    void TrackSlot(Slot& slot, const CCustomer* c);
    void TrackMoney(bool afterTouch);
    void TrackDays();
    void TrackMilestones(int t);
    SimRow Snapshot() const;
    static void FillLevels(SimRow& row);
    static int CountVisitors();

    int64_t startTime = 0;
    int nextHour = 1;
    Slot slots[2][GameManager::kStreetSlots];
    long long earned = 0;
    long long spent = 0;
    long long lost = 0;
    long long wallet = 0;
    bool isLoaded = false;  // the saved game or the new game's money is in
    bool wasDayChange = false;
    int dayChanges = 0;
    int64_t lastEventStart = 0;
    int eventStarts = 0;
    int arrivals = 0;
    int taps = 0;
    SimMilestones milestones;
    std::vector<SimRow> rows;
};
