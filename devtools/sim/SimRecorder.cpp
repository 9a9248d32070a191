// SimRecorder: the per-look counts, the hourly rows and the milestones.
#include "sim/SimRecorder.h"

#include <algorithm>

#include "actors/CCustomer.h"

namespace {

GameManager* Gm() {
    return GameManager::GetInstance();
}

long long Wallet() {
    return static_cast<long long>(Gm()->GetMoney()) + Gm()->GetWaitMoney();
}

void SetOnce(int& milestone, bool reached, int t) {
    if (milestone < 0 && reached)
        milestone = t;
}

}  // namespace

void SimRecorder::Start(int64_t now) {
    startTime = now;
    lastEventStart = Gm()->GetEventStartTime();
}

void SimRecorder::Observe(int64_t now, bool afterTouch) {
    TrackCustomers();
    TrackMoney(afterTouch);
    TrackDays();
    TrackMilestones(static_cast<int>(now - startTime));
}

// A slot that holds another customer than at the last look has had an
// arrival: creation and deletion never meet in one frame.
void SimRecorder::TrackCustomers() {
    for (int street = 0; street < 2; ++street) {
        for (int i = 0; i < GameManager::kStreetSlots; ++i)
            TrackSlot(slots[street][i], Gm()->GetCustomerPtr(street == 1, i));
    }
}

void SimRecorder::TrackSlot(Slot& slot, const CCustomer* c) {
    const auto id = reinterpret_cast<uintptr_t>(c);
    if (id != slot.customer) {
        slot = Slot{id, false};
        arrivals += c ? 1 : 0;
    }
    if (c && !slot.isTapped && c->GetMoveState() == CCustomer::kLeavingState) {
        slot.isTapped = true;
        ++taps;
    }
}

// Coins are counted when a tap makes them. The wallet with the coins in
// flight falls at a purchase, which is a touch, or in a frame when a coin
// arrives at a full wallet.
void SimRecorder::TrackMoney(bool afterTouch) {
    const long long now = Wallet();
    // The money a game starts with was not earned.
    if (!isLoaded) {
        isLoaded = Gm()->GetIsLoadEnd();
        wallet = now;
        return;
    }
    if (now > wallet)
        earned += now - wallet;
    else if (afterTouch)
        spent += wallet - now;
    else
        lost += wallet - now;
    wallet = now;
}

void SimRecorder::TrackDays() {
    const bool isDayChange = Gm()->GetIsDayChange();
    dayChanges += isDayChange && !wasDayChange ? 1 : 0;
    wasDayChange = isDayChange;
    if (Gm()->GetIsEventAction() && Gm()->GetEventStartTime() != lastEventStart) {
        lastEventStart = Gm()->GetEventStartTime();
        ++eventStarts;
    }
}

void SimRecorder::TrackMilestones(int t) {
    bool allOpen = true;
    for (int s = 0; s < GameManager::kShopCount; ++s) {
        allOpen = allOpen && Gm()->GetShopLv(s) > 0;
        SetOnce(milestones.stallTop[s], Gm()->GetShopLv(s) >= 5, t);
    }
    SetOnce(milestones.allStallsOpen, allOpen, t);
    SetOnce(milestones.bookComplete, CountEntries() == GameManager::kZukanEntries, t);
    SetOnce(milestones.ending,
            Gm()->GetNowFriendPoint(GameManager::kCustomerTypes - 1) >= GameManager::kSecondLetterPoints, t);
}

void SimRecorder::CloseHours(int64_t now) {
    while (startTime + int64_t{nextHour} * kHourSeconds <= now) {
        rows.push_back(Snapshot());
        arrivals = 0;
        taps = 0;
        ++nextHour;
    }
}

SimRow SimRecorder::Snapshot() const {
    SimRow row{};
    row.hour = nextHour;
    row.money = Gm()->GetMoney();
    row.inFlight = Gm()->GetWaitMoney();
    row.earned = earned;
    row.spent = spent;
    row.lost = lost;
    FillLevels(row);
    row.entries = CountEntries();
    row.letters = CountLetters();
    row.dayChanges = dayChanges;
    row.eventStarts = eventStarts;
    row.arrivals = arrivals;
    row.taps = taps;
    row.visitors = CountVisitors();
    return row;
}

void SimRecorder::FillLevels(SimRow& row) {
    for (int s = 0; s < GameManager::kShopCount; ++s) row.stalls[s] = Gm()->GetShopLv(s);
    for (int e = 0; e < GameManager::kEventCount; ++e)
        row.events[e] = Gm()->GetIsEventRelease(e) ? Gm()->GetEventLv(e) + 1 : 0;
}

int SimRecorder::CountVisitors() {
    int n = 0;
    for (int i = 0; i < GameManager::kStreetSlots; ++i)
        n += (Gm()->GetCustomerPtr(false, i) ? 1 : 0) + (Gm()->GetCustomerPtr(true, i) ? 1 : 0);
    return n;
}

int SimRecorder::CountEntries() {
    int owned = 0;
    for (int i = 0; i < GameManager::kZukanEntries; ++i)
        owned += Gm()->GetIsCollection(i / GameManager::kZukanSlots, i % GameManager::kZukanSlots) ? 1 : 0;
    return owned;
}

// The rule of the game's own letter count, read without its side effects
// (it hands the last letters out as it counts).
int SimRecorder::CountLetters() {
    int letters = 0;
    for (int t = 0; t < GameManager::kCustomerTypes; ++t) {
        const float points = Gm()->GetNowFriendPoint(t);
        letters += (points >= GameManager::kFirstLetterPoints ? 1 : 0) +
                   (points >= GameManager::kSecondLetterPoints ? 1 : 0);
    }
    return letters;
}
