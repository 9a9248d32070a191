// GameManager: creation, the plain accessors, the clock, money and the
// geometry helpers.
#include "state/GameManager.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <set>

#include "eng/KeyValueStore.h"
#include "eng/Node.h"
#include "state/Saturate.h"
#include "state/WallClock.h"

// Holds the game's state behind one lazily created instance, and guards its tables by answering an
// index out of range with zero, false or null. Elapsed times are differences between GetRealTime
// and a stored start, narrowed to int only at the end. The time source, its offset and the money
// listener are file-scope variables, not members, so they outlive DestroyInstanceForTest and carry
// over to the next instance.
GameManager* GameManager::mySingleton = nullptr;

namespace {

std::function<int64_t()> realTimeSource;  // null: the wall clock
int64_t realTimeOffset = 0;               // seconds added to the source
std::function<void(int, int)> moneyListener;

// N comes from the array argument, so the bound follows each table's declaration. Call it before
// indexing.
template <typename T, int N>
bool InTable(int i, T (&)[N]) {
    return i >= 0 && i < N;
}

}  // namespace

GameManager* GameManager::GetInstance() {
    if (!mySingleton)
        mySingleton = new GameManager();
    return mySingleton;
}

// Pointers obtained earlier dangle after this; the next GetInstance builds a fresh object.
void GameManager::DestroyInstanceForTest() {
    delete mySingleton;
    mySingleton = nullptr;
}

GameManager::GameManager() : keyValueStore(eng::KeyValueStore::getInstance()) {
    // This also raises isMoveScreen, so a new game starts with a scroll to the overview pending.
    SetScreenState(SCREEN_OVERVIEW);
}

GameManager::~GameManager() {
    DeleteAllActors();
}

void GameManager::SetRealTimeSource(std::function<int64_t()> source) {
    realTimeSource = std::move(source);
    // Earlier advances belong to the old source and are dropped.
    realTimeOffset = 0;
}

void GameManager::SetMoneyListener(std::function<void(int amount, int before)> listener) {
    moneyListener = std::move(listener);
}

void GameManager::AdvanceRealTime(int64_t seconds) {
    realTimeOffset = SaturateToTime(realTimeOffset + SaturateToTime(seconds));
}

int64_t GameManager::GetRealTime() {
    // The source's value is clamped before the offset is added, and the sum is clamped again.
    int64_t base = SaturateToTime(realTimeSource ? realTimeSource() : WallClockSeconds());
    return SaturateToTime(base + realTimeOffset);
}

int GameManager::GetTime() const {
    return SaturateToInt(GetRealTime() - startTime);
}
int64_t GameManager::GetSaveTime() const {
    return SaturateToTime(keyValueStore->getInteger64ForKey("saveTime"));
}
// The time away: saved at 1000 and started at 1600 gives 600 seconds.
int GameManager::GetEndSecond() const {
    return SaturateToInt(startTime - GetSaveTime());
}

int GameManager::GetCreateElapsedTime() const {
    return SaturateToInt(GetRealTime() - createStartTime);
}

int GameManager::GetEventElapsedTime() const {
    return SaturateToInt(GetRealTime() - eventStartTime);
}

// Restarts the count that GetFeverTime reports, and feverCount with it. It does not switch fever
// on; UpdateHostReward calls SetIsFeverTime separately.
void GameManager::SetFeverStartTime() {
    feverStartTime = GetRealTime();
    feverCount = 0;
}

int GameManager::GetFeverTime() const {
    return SaturateToInt(GetRealTime() - feverStartTime);
}

// Only requests the move. CGameMain::ScrollStreets carries it out over later frames and ends it
// with EndIsMoveScreen. Setting the current state again raises the flag too.
void GameManager::SetScreenState(SCREEN_STATE state) {
    screenState = state;
    isMoveScreen = true;
}

void GameManager::SetCreateTimeMax(int seconds) {
    createTimeMax = seconds;
    // Only the first call sets feverCharaTimer; later calls change the maximum alone.
    if (isFirstCreateTimeMax) {
        feverCharaTimer = 285.0f;
        isFirstCreateTimeMax = false;
    }
}

int GameManager::GetCreateTiming() const {
    // Truncation of an out-of-range float is undefined; saturate instead.
    if (std::isnan(createTiming))
        return 0;
    // INT_MAX has no exact float, so the test uses 2 to the 31st, the first value too large for
    // int. Anything below it converts, dropping the fraction: 2.9 gives 2 and -2.9 gives -2.
    if (createTiming >= 2147483648.0f)
        return INT_MAX;
    if (createTiming <= -2147483648.0f)
        return INT_MIN;
    return static_cast<int>(createTiming);
}

// An index outside the table reads as level 0, which UpdateStalls shows as a hidden stall.
int GameManager::GetShopLv(int i) const {
    return InTable(i, shopLevels) ? shopLevels[i] : 0;
}
int GameManager::GetEventLv(int i) const {
    return InTable(i, eventLevels) ? eventLevels[i] : 0;
}

void GameManager::AddShopLv(int i) {
    if (InTable(i, shopLevels))
        ++shopLevels[i];
}

void GameManager::AddEventLv(int i) {
    if (InTable(i, eventLevels))
        ++eventLevels[i];
}

bool GameManager::GetIsEventRelease(int i) const {
    return InTable(i, isEventRelease) && isEventRelease[i];
}

bool GameManager::GetIsCollection(int page, int slot) const {
    // Page and slot are checked separately because the table is flat: page 0 with slot kZukanSlots
    // would otherwise read page 1, slot 0.
    if (page < 0 || page >= kZukanPages || slot < 0 || slot >= kZukanSlots)
        return false;
    return isCollection[page * kZukanSlots + slot];
}

float GameManager::GetNowFriendPoint(int type) const {
    return InTable(type, friendPoint) ? friendPoint[type] : 0.0f;
}

int GameManager::GetIsCustomerTapNum(int type) const {
    return InTable(type, customerTapNum) ? customerTapNum[type] : 0;
}

bool GameManager::GetSaveIsNewMark(int i) const {
    return InTable(i, isNewMark) && isNewMark[i];
}

bool GameManager::GetSaveIsLetterNewMark1(int type) const {
    return InTable(type, isLetterNewMark1) && isLetterNewMark1[type];
}

bool GameManager::GetSaveIsLetterNewMark2(int type) const {
    return InTable(type, isLetterNewMark2) && isLetterNewMark2[type];
}

CCustomer* GameManager::GetCustomerPtr(bool upper, int i) const {
    // This one check serves both rows, so downCustomers must be at least as long as upCustomers.
    if (!InTable(i, upCustomers))
        return nullptr;
    return upper ? upCustomers[i] : downCustomers[i];
}

CMoney* GameManager::GetMoneyPtr(int i) const {
    return InTable(i, moneys) ? moneys[i] : nullptr;
}

// Overwrites the slot without deleting what it held, so the caller must have dealt with the old
// coin. Null empties the slot.
void GameManager::SetMoney(int i, CMoney* coin) {
    if (InTable(i, moneys))
        moneys[i] = coin;
}

COmoide* GameManager::GetOmoidePtr(int i) const {
    return InTable(i, omoides) ? omoides[i] : nullptr;
}

CNotice* GameManager::GetNoticePtr(int type) const {
    return InTable(type, notices) ? notices[type] : nullptr;
}

void GameManager::SetOmoide(int i, COmoide* piece) {
    if (InTable(i, omoides))
        omoides[i] = piece;
}

void GameManager::AddCreateCustomerCount(int n) {
    createCustomerCount = AddToCount(createCustomerCount, n, kCountMax);
}

void GameManager::AddMoney(int amount) {
    const int before = money;
    // Widened before adding so that the sum cannot overflow int; kMoneyMax then caps only the
    // upper side.
    int64_t sum = int64_t{money} + amount;
    money = SaturateToInt(sum > kMoneyMax ? kMoneyMax : sum);
    // Runs after money has changed and passes the amount asked for, not the amount gained. From
    // 100, adding 50 reports (50, 100); at the cap the real gain can be smaller.
    if (moneyListener)
        moneyListener(amount, before);
}

// Limited by SaturateToInt alone; kMoneyMax does not apply here.
void GameManager::AddWaitMoney(int amount) {
    waitMoney = SaturateToInt(int64_t{waitMoney} + amount);
}

// Builds a rectangle centred on the node's position, from its content size times fx and fy. The
// node's own scale is not read, so a caller that wants it must pass it in the factors.
eng::Rect GameManager::GetSpriteRect(const eng::Node* sprite, float fx, float fy) {
    if (!sprite)
        return eng::Rect();
    const eng::Size& size = sprite->getContentSize();
    int w = static_cast<int>(size.width * fx);
    int h = static_cast<int>(size.height * fy);
    const eng::Vec2& p = sprite->getPosition();
    // The halves are integer divisions: a width of 101 starts 50 units left of the position and
    // ends 51 units right of it.
    return eng::Rect(p.x - static_cast<float>(w / 2), p.y - static_cast<float>(h / 2), static_cast<float>(w),
                     static_cast<float>(h));
}

float GameManager::GetScaleZRate(float y, bool full, float offset) {
    const float top = 886.0f;     // top of the free-move area
    const float bottom = 250.0f;  // bottom of the free-move area
    // With offset 0, y = 886 gives 0, 568 gives 0.5 and 250 gives 1; without full, 568 gives 1.5.
    // The offset counts twice, so 63.6 adds 0.2 to r. Nothing is clamped, so a y outside the area
    // goes below 0 or above 1.
    float r = ((top + offset) - (y - offset)) / (top - bottom);
    return full ? r : 3.0f * r;
}

// Checks that no object sits in two slots, even in different tables. One set of addresses is
// shared by all the loops, and empty slots are ignored.
bool GameManager::ValidateTables() const {
    std::set<const void*> seen;
    auto unique = [&seen](const void* p) { return !p || seen.insert(p).second; };
    bool ok = unique(help) && unique(feverChara);
    // unique stands to the left of && so that it still records each pointer after a duplicate has
    // made ok false.
    for (const void* p : upCustomers) ok = unique(p) && ok;
    for (const void* p : downCustomers) ok = unique(p) && ok;
    for (const void* p : moneys) ok = unique(p) && ok;
    for (const void* p : omoides) ok = unique(p) && ok;
    for (const void* p : notices) ok = unique(p) && ok;
    for (const void* p : moneyEffects) ok = unique(p) && ok;
    for (const void* p : omoideEffects) ok = unique(p) && ok;
    for (const void* p : starEffects) ok = unique(p) && ok;
    for (const void* p : fireworks) ok = unique(p) && ok;
    return ok;
}
