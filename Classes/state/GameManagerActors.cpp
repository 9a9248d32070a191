// GameManager: customer arrival (the arrival clock, the type draw, the
// arrivals of the time away) and the fixed actor tables: creation into the
// first free slot, per-frame update, touch forwarding and deletion.
#include <algorithm>
#include <climits>
#include <cmath>

#include "actors/CCustomer.h"
#include "actors/CEffect.h"
#include "actors/CFeverChara.h"
#include "actors/CFireworksManager.h"
#include "actors/CMoney.h"
#include "actors/CNotice.h"
#include "actors/COmoide.h"
#include "eng/AudioEngine.h"
#include "eng/Log.h"
#include "state/GameManager.h"
#include "state/Saturate.h"
#include "ui/CHelp.h"

namespace {

const char* const kTag = "GameManager";
const int kEventSeconds = 1800;            // an event lasts half an hour
const float kFeverCharaInterval = 300.0f;  // seconds of attraction time
const float kFeverSeconds = 15.0f;
const double kFeverRate = 0.01;  // fever arrivals come a hundred times faster

// Whole-second difference over an interval, in single precision as the
// arrival clock counts, truncated toward zero and kept in range.
// Kept within int so that sums of a few of them cannot overflow.
int64_t TruncatedQuotient(int64_t seconds, float interval) {
    float q = static_cast<float>(seconds) / interval;
    if (std::isnan(q))
        return 0;
    if (q >= 2147483647.0f)
        return INT_MAX;
    if (q <= -2147483648.0f)
        return INT_MIN;
    return static_cast<int64_t>(q);
}

// The first candidate whose running weight sum reaches the draw; -1 if none.
int PickWeighted(const int* types, int count, int draw) {
    int sum = 0;
    for (int k = 0; k < count; ++k) {
        sum += CCustomer::GetCustomerData(types[k]).weight;
        if (sum >= draw)
            return types[k];
    }
    return -1;
}

// Index of the first null slot, or -1 when the table is full.
template <typename T, int N>
int FirstFree(T* (&table)[N]) {
    for (int i = 0; i < N; ++i) {
        if (!table[i])
            return i;
    }
    return -1;
}

template <typename T>
void RemoveAndDelete(T*& actor) {
    if (!actor)
        return;
    actor->RemoveSprite();
    delete actor;
    actor = nullptr;
}

// Update, then delete whatever reports it is finished (effects, notices, shells).
template <typename T, int N>
void UpdateTable(T* (&table)[N], float dt) {
    for (T*& actor : table) {
        if (!actor)
            continue;
        actor->Update(dt);
        if (actor->GetIsCanDelete())
            RemoveAndDelete(actor);
    }
}

template <typename T, int N>
void DeleteTable(T* (&table)[N]) {
    for (T*& actor : table) RemoveAndDelete(actor);
}

// Coins and memory pieces drop their sprites in their destructors.
template <typename T, int N>
void UpdateTableNoSprite(T* (&table)[N], float dt) {
    for (T*& actor : table) {
        if (!actor)
            continue;
        actor->Update(dt);
        if (actor->CanDelete()) {
            delete actor;
            actor = nullptr;
        }
    }
}

template <typename T, int N>
void DeleteTableNoSprite(T* (&table)[N]) {
    for (T*& actor : table) {
        delete actor;
        actor = nullptr;
    }
}

}  // namespace

void GameManager::DeleteAllActors() {
    delete help;
    help = nullptr;
    DeleteTable(upCustomers);
    DeleteTable(downCustomers);
    DeleteTableNoSprite(moneys);
    DeleteTableNoSprite(omoides);
    RemoveAndDelete(feverChara);
    DeleteTable(notices);
    DeleteTable(moneyEffects);
    DeleteTable(omoideEffects);
    DeleteTable(starEffects);
    DeleteTable(fireworks);
}

void GameManager::UpdateCustomer(float dt) {
    UpdateArrivalClock(dt);
    for (CCustomer* c : downCustomers) {
        if (c)
            c->Update(dt);
    }
    for (CCustomer* c : upCustomers) {
        if (c)
            c->Update(dt);
    }
    DelCustomer();
}

void GameManager::UpdateArrivalClock(float dt) {
    FollowClock(lastClock);
    if (isEventAction && GetEventElapsedTime() > kEventSeconds)
        SetIsEventAction(false);
    // A video watched after the attraction ended still starts fever time:
    // with nobody to bring, it still ends after its 15 s.
    if (!canCreateCustomer && isFeverTime && static_cast<float>(GetFeverTime()) > kFeverSeconds)
        EndFeverTime();
    if (!canCreateCustomer)
        return;
    feverCharaTimer += dt;
    if (feverCharaTimer >= kFeverCharaInterval) {
        CreateFeverChara();
        feverCharaTimer = 0.0f;
    }
    // The stored count is outside input: the product is taken in 64 bits.
    const int64_t due = int64_t{GetCreateTiming()} * GetCreateCustomerCount();
    if (isFeverTime)
        UpdateFeverArrival();
    else if (due < GetCreateElapsedTime())
        CreateCustomer();
    if (due < GetCreateElapsedTime())
        AddCreateCustomerCount(1);
    if (GetCreateElapsedTime() > createTimeMax && !isEventAction) {
        if (isFeverTime)
            EndFeverTime();
        SetCanCreateCustomer(false);
        ResetCreateCustomerCount();
    }
}

// One customer every hundredth of the interval, counted from the fever
// start; this also runs in the frame in which the fever ends.
void GameManager::UpdateFeverArrival() {
    if (static_cast<float>(GetFeverTime()) > kFeverSeconds)
        EndFeverTime();
    // In double: in single precision ten hundredths of 10 s fall just short
    // of 1 s and would let an eleventh customer into each second.
    double due = static_cast<double>(GetCreateTiming()) * kFeverRate * feverCount;
    if (GetFeverTime() > due) {
        CreateCustomer();
        feverCount = AddToCount(feverCount, 1, kCountMax);
    }
}

void GameManager::EndFeverTime() {
    isFeverTime = false;
    eng::AudioEngine::getInstance()->playBackgroundMusic("BGM_001.mp3", true);
}

bool GameManager::CreateCustomer() {
    createSearchCount = 0;
    createSearchWeight = 0;
    int r = GetRandom(0, 100);
    createRarity = r <= 79 ? 0 : (r <= 97 ? 1 : 2);
    CreateSearch();
    if (createSearchCount == 0) {
        createRarity = 0;
        CreateSearch();
    }
    int b = GetRandom(0, createSearchWeight);
    int type = PickWeighted(createSearchTypes, createSearchCount, b);
    if (type < 0)
        return false;
    bool upper = GetRandom(0, 100) > 49;
    CCustomer*(&table)[kStreetSlots] = upper ? upCustomers : downCustomers;
    int slot = FirstFree(table);
    // A full street takes no one; the other street is not tried.
    if (slot >= 0)
        table[slot] = new CCustomer(upper, type, false);
    return true;
}

void GameManager::CreateSearch() {
    for (int type = 0; type < kWalkingTypes; ++type) {
        const CCustomer::CustomerData& row = CCustomer::GetCustomerData(type);
        if (GetShopLv(row.shop) < row.shopLv || row.rarity != createRarity)
            continue;
        createSearchTypes[createSearchCount++] = type;
        createSearchWeight += row.weight;
    }
}

// A save from the future (the clock set back while away) is an absence of
// no time: the timers move back with the clock and nobody arrives.
void GameManager::CreateEndTimeCustomer() {
    FollowClock(std::max(GetSaveTime(), lastClock));
    const int64_t now = GetRealTime();
    const int64_t saved = std::min(GetSaveTime(), now);
    if (!canCreateCustomer)
        return;
    // A stored interval below a second would divide by zero or flood the
    // streets with arrivals from the whole time away.
    if (!(createTiming >= 1.0f)) {
        eng::logTag(kTag, "stored \"createTiming\" = %g cannot time arrivals; none for the time away",
                    static_cast<double>(createTiming));
        return;
    }
    int64_t extra = isFeverTime ? EndTimeFeverExtra(saved) : 0;
    const int64_t end = ArrivalsEndTime();
    if (end < now) {
        CreateArrivals(TruncatedQuotient(end - saved, createTiming) + extra);
        ResetCreateCustomerCount();
        canCreateCustomer = false;
        // Fever ends with its attraction, as it does in the arrival clock;
        // with the clock stopped nothing else would ever end it.
        if (isFeverTime)
            EndFeverTime();
    } else {
        // A fever that ran out while away brought its own arrivals besides
        // the timed ones, as in play; one still running brings them in the
        // frames to come.
        if (!isFeverTime)
            CreateFeverArrivals(extra);
        CreateArrivals(TruncatedQuotient(now - saved, createTiming));
    }
}

void GameManager::FollowClock(int64_t reference) {
    const int64_t now = GetRealTime();
    if (reference > now) {
        eng::logTag(kTag, "the clock is %lld s behind the game's time; the timers move back with it",
                    static_cast<long long>(reference - now));
        ShiftTimers(now - reference);
    }
    // A start still ahead of the clock (a store from elsewhere) would hold its
    // timer for as long: it starts now instead.
    createStartTime = std::min(createStartTime, now);
    eventStartTime = std::min(eventStartTime, now);
    feverStartTime = std::min(feverStartTime, now);
    lastClock = now;
}

void GameManager::ShiftTimers(int64_t seconds) {
    createStartTime = SaturateToTime(createStartTime + seconds);
    eventStartTime = SaturateToTime(eventStartTime + seconds);
    feverStartTime = SaturateToTime(feverStartTime + seconds);
}

// When arrivals stop: the end of the attraction, or later the end of an
// event that was running when the game went away, since the frame clock keeps
// the arrivals going while an event runs.
int64_t GameManager::ArrivalsEndTime() const {
    int64_t end = createStartTime + createTimeMax;
    if (isEventAction)
        end = std::max(end, eventStartTime + kEventSeconds);
    return end;
}

// The arrivals that fever time adds to the time away, beyond the normal ones.
// A fever that had run out before the save adds none (and takes none away).
// One that runs out while away ends as the frame clock ends it: the fever
// alone, while the attraction runs on.
int64_t GameManager::EndTimeFeverExtra(int64_t saved) {
    const int64_t now = GetRealTime();
    const float feverTiming = static_cast<float>(createTiming * kFeverRate);
    if (now - feverStartTime > static_cast<int64_t>(kFeverSeconds)) {
        int64_t feverAway =
            std::max<int64_t>(0, feverStartTime + static_cast<int64_t>(kFeverSeconds) - saved);
        int64_t extra =
            TruncatedQuotient(feverAway, feverTiming) - TruncatedQuotient(feverAway, createTiming);
        EndFeverTime();
        return extra;
    }
    int64_t away = now - saved;
    int64_t n = TruncatedQuotient(away, createTiming);
    feverCount = AddToCount(feverCount, n, kCountMax);
    return TruncatedQuotient(away, feverTiming) - n;
}

// Once both streets are full the remaining arrivals would create nothing;
// they only advance the arrival count, which is done in one step.
void GameManager::CreateArrivals(int64_t n) {
    int64_t k = 0;
    // With no kind of visitor open (no stall built: a corrupt save) every
    // draw would find no one, and a long time away would draw for hours.
    for (; k < n && !GetIsStreetsFull(); ++k) {
        if (!CreateCustomer())
            break;
        AddCreateCustomerCount(1);
    }
    if (k < n)
        createCustomerCount = AddToCount(createCustomerCount, n - k, kCountMax);
}

// Fever arrivals are not the attraction's timed ones: they leave its count.
void GameManager::CreateFeverArrivals(int64_t n) {
    for (int64_t k = 0; k < n && !GetIsStreetsFull(); ++k) CreateCustomer();
}

bool GameManager::GetIsStreetsFull() const {
    for (int i = 0; i < kStreetSlots; ++i) {
        if (!upCustomers[i] || !downCustomers[i])
            return false;
    }
    return true;
}

void GameManager::DelCustomer() {
    for (CCustomer*& c : downCustomers) {
        if (c && c->CanDelete())
            RemoveAndDelete(c);
    }
    for (CCustomer*& c : upCustomers) {
        if (c && c->CanDelete())
            RemoveAndDelete(c);
    }
}

// Every customer under the finger reacts: there is no early stop.
void GameManager::OnTouchBeganCustomer(const eng::Vec2& point) {
    for (CCustomer* c : downCustomers) {
        if (c)
            c->OnTouchBegan(point);
    }
    for (CCustomer* c : upCustomers) {
        if (c)
            c->OnTouchBegan(point);
    }
}

void GameManager::OnTouchMovedCustomer(const eng::Vec2& point) {
    for (CCustomer* c : downCustomers) {
        if (c)
            c->OnTouchMoved(point);
    }
    for (CCustomer* c : upCustomers) {
        if (c)
            c->OnTouchMoved(point);
    }
}

void GameManager::OnTouchEndedCustomer(const eng::Vec2& point) {
    for (CCustomer* c : downCustomers) {
        if (c)
            c->OnTouchEnded(point);
    }
    for (CCustomer* c : upCustomers) {
        if (c)
            c->OnTouchEnded(point);
    }
}

// An answer to a prompt whose character has already gone is not meant for
// the new one, which would otherwise leave at its first frame.
void GameManager::CreateFeverChara() {
    if (feverChara || isFeverTime)
        return;
    feverCharaLeave = false;
    feverChara = new CFeverChara();
}

void GameManager::UpdateFeverChara(float dt) {
    if (feverChara)
        feverChara->Update(dt);
    DelFeverChara();
}

void GameManager::DelFeverChara() {
    if (feverChara && feverChara->CanDelete())
        RemoveAndDelete(feverChara);
}

void GameManager::OnTouchBeganFeverChara(const eng::Vec2& point) {
    if (feverChara)
        feverChara->OnTouchBegan(point);
}

void GameManager::OnTouchMovedFeverChara(const eng::Vec2& point) {
    if (feverChara)
        feverChara->OnTouchMoved(point);
}

void GameManager::OnTouchEndedFeverChara(const eng::Vec2& point) {
    if (feverChara)
        feverChara->OnTouchEnded(point);
}

// A banner's save stores what it announces. A piece dropped while the last
// one's banner is still up shows none, and is stored at once all the same.
void GameManager::NoticeCreate(int type) {
    if (type < 0 || type >= kNoticeSlots)
        return;
    if (!notices[type])
        notices[type] = new CNotice(static_cast<CNotice::TYPE>(type));
    else if (type == CNotice::TYPE_OMOIDE)
        DataSave();
}

void GameManager::UpdateNotice(float dt) {
    UpdateTable(notices, dt);
}

void GameManager::MoneyEffectCreate(const eng::Vec2& p) {
    int i = FirstFree(moneyEffects);
    if (i >= 0)
        moneyEffects[i] = new CEffect(CEffect::TYPE_MONEY, p, 221.0f, "0");
}

void GameManager::OmoideEffectCreate(const eng::Vec2& p, const char* image) {
    int i = FirstFree(omoideEffects);
    if (i >= 0)
        omoideEffects[i] = new CEffect(CEffect::TYPE_OMOIDE, p, 221.0f, image);
}

void GameManager::StarEffectCreate(const eng::Vec2& p) {
    int i = FirstFree(starEffects);
    if (i >= 0)
        starEffects[i] = new CEffect(CEffect::TYPE_STAR, p, 285.0f, "0");
}

void GameManager::UpdateMoneyEffect(float dt) {
    UpdateTable(moneyEffects, dt);
}
void GameManager::UpdateOmoideEffect(float dt) {
    UpdateTable(omoideEffects, dt);
}
void GameManager::UpdateStarEffect(float dt) {
    UpdateTable(starEffects, dt);
}

void GameManager::UpdateMoney(float dt) {
    UpdateTableNoSprite(moneys, dt);
}
void GameManager::UpdateOmoide(float dt) {
    UpdateTableNoSprite(omoides, dt);
}

void GameManager::UpdatePickups(float dt) {
    UpdateMoney(dt);
    UpdateOmoide(dt);
    UpdateMoneyEffect(dt);
    UpdateOmoideEffect(dt);
    UpdateStarEffect(dt);
    OffIsCountSe(dt);
}

void GameManager::DelMoney(int i) {
    if (i < 0 || i >= kMoneySlots)
        return;
    delete moneys[i];
    moneys[i] = nullptr;
}

void GameManager::DelOmoide(int i) {
    if (i < 0 || i >= kOmoideSlots)
        return;
    delete omoides[i];
    omoides[i] = nullptr;
}

void GameManager::CreateHelp() {
    // A second guide would leak the first one.
    if (!help)
        help = new CHelp();
}

void GameManager::DelHelp() {
    delete help;
    help = nullptr;
}

void GameManager::OffIsCountSe(float dt) {
    if (!isCountSe)
        return;
    countSeTimer += dt;
    if (countSeTimer > 0.1f) {
        isCountSe = false;
        countSeTimer = 0.0f;
    }
}

void GameManager::UpdateFireworks(float dt) {
    UpdateTable(fireworks, dt);
}
