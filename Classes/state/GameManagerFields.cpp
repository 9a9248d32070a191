// The table of GameManager's plain fields in declaration order, with their
// store keys, load ranges and new-game values. Pointers, the random source
// and the actor tables are not plain values; the dump writes them itself.
#include <climits>
#include <cmath>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "state/GameManager.h"
#include "state/GameManagerField.h"
#include "state/StoreKeys.h"

namespace {

using Ref = GameManagerFieldRef;
using Field = GameManagerField;

// The limits here are inclusive upper ends for the load ranges in the table: a stored shop level
// of 9 comes back as 5, while 5 is left alone.
const int kMaxShopLv = 5;
const int kMaxEventLv = 4;
const int kLastZukanPage = 10;
const int kNewGameMoney = 1500;

// One overload for each value type a field may have. They take non-const references, so a member
// of a type without an overload fails to compile instead of being converted. The unused index
// gives single values the same call shape as arrays, so GM_FIELD can write RefTo(g.m, i) for both.
Ref RefTo(int& v, int) {
    return {Ref::INT, &v};
}
// Times carry a tag of their own because they must go through the store's 64-bit calls, and lo and
// hi do not apply to them.
Ref RefTo(int64_t& v, int) {
    return {Ref::TIME, &v};
}
Ref RefTo(bool& v, int) {
    return {Ref::BOOL, &v};
}
Ref RefTo(float& v, int) {
    return {Ref::FLOAT, &v};
}
Ref RefTo(GameManager::SCREEN_STATE& v, int) {
    return {Ref::SCREEN, &v};
}
// Picks element i and hands it to the overload for its type, which ignores the 0. The index is not
// checked: callers must stay within 0..count - 1, as the loops over a field's count do.
template <typename T, std::size_t N>
Ref RefTo(T (&values)[N], int i) {
    return RefTo(values[i], 0);
}

// An int[5] member gives 5, anything that is not an array gives 1. The length comes from the
// declared type, so the table follows when an array in the class changes its size.
template <typename T>
constexpr int CountOf() {
    return std::is_array_v<T> ? static_cast<int>(std::extent_v<T>) : 1;
}

const int L = Field::kLoad;
const int S = Field::kSave;
const int N = Field::kNewGame;
// Includes kNewGame because StartNewGame skips rows without it before it looks at kNewGameStore.
const int NS = Field::kNewGame | Field::kNewGameStore;
// LoadField tests this for FLOAT fields alone; on another type it changes nothing.
const int R = Field::kRepairNegative;
const int kAny = INT_MIN, kAll = INT_MAX;  // an int range that repairs nothing

}  // namespace

// The member's name, its element accessor and its length.
#define GM_FIELD(m) \
#m, [](GameManager & g, int i) { return RefTo(g.m, i); }, CountOf < decltype(GameManager::m)>()

// Built on the first call and shared by later ones. The lambdas capture nothing, so they convert
// to the plain function pointer in at. A row without N, such as feverCount, keeps its value in
// memory when a new game starts. isEventAction and isEventRelease share a key word without
// clashing: the single value uses it bare, the array adds 1, 2 and so on. The first 2 elements of
// isEventRelease start at 1, matching the two events that need no stalls.
const std::vector<GameManagerField>& GameManager::Fields() {
    // clang-format off
    static const std::vector<Field> fields = {
        // member                         key                   keyAt          flags         lo  hi              new game  first ones
        {GM_FIELD(screenState),           nullptr,              nullptr,       0,            0,  0,              0,        0},
        {GM_FIELD(dayChangeReturnState),  nullptr,              nullptr,       0,            0,  0,              0,        0},
        {GM_FIELD(feverCharaTimer),       nullptr,              nullptr,       0,            0,  0,              0,        0},
        {GM_FIELD(isFirstCreateTimeMax),  nullptr,              nullptr,       0,            0,  0,              0,        0},
        {GM_FIELD(rewardGranted),         nullptr,              nullptr,       0,            0,  0,              0,        0},
        {GM_FIELD(feverCharaLeave),       nullptr,              nullptr,       0,            0,  0,              0,        0},
        {GM_FIELD(showRewardPrompt),      nullptr,              nullptr,       0,            0,  0,              0,        0},
        {GM_FIELD(shopLevels),            "shopLv",             nullptr,       L | S | N,    0,  kMaxShopLv,     0,        1},
        {GM_FIELD(eventLevels),           "eventLv",            nullptr,       L | S | N,    0,  kMaxEventLv,    0,        0},
        {GM_FIELD(startTime),             nullptr,              nullptr,       0,            0,  0,              0,        0},
        {GM_FIELD(createStartTime),       "createStartTime",    nullptr,       L | S | N,    kAny, kAll,         0,        0},
        {GM_FIELD(isGameMain),            nullptr,              nullptr,       0,            0,  0,              0,        0},
        {GM_FIELD(isMoveScreen),          nullptr,              nullptr,       0,            0,  0,              0,        0},
        {GM_FIELD(isDayChange),           nullptr,              nullptr,       0,            0,  0,              0,        0},
        {GM_FIELD(screenVectorY),         nullptr,              nullptr,       0,            0,  0,              0,        0},
        {GM_FIELD(dayChangeTimer),        nullptr,              nullptr,       0,            0,  0,              0,        0},
        {GM_FIELD(isOpenMenu),            nullptr,              nullptr,       0,            0,  0,              0,        0},
        {GM_FIELD(canCreateCustomer),     "canCreateCustomer",  nullptr,       L | S | N,    0,  0,              0,        0},
        {GM_FIELD(isEventAction),         "isEventAction",      nullptr,       L | S | N,    0,  0,              0,        0},
        {GM_FIELD(isFeverTime),           "isFeverTime",        nullptr,       L | S | N,    0,  0,              0,        0},
        {GM_FIELD(feverStartTime),        "feverStartTime",     nullptr,       L | S,        kAny, kAll,         0,        0},
        {GM_FIELD(feverCount),            "feverCount",         nullptr,       L | S,        0,  kCountMax,      0,        0},
        {GM_FIELD(createCustomerCount),   "createCustomerCount", nullptr,      L | S | N,    0,  kCountMax,      1,        0},
        {GM_FIELD(createTimeMax),         "createTimeMax",      nullptr,       L | S | N,    kAny, kAll,         0,        0},
        {GM_FIELD(createTiming),          "createTiming",       nullptr,       L | S | R,    0,  0,              0,        0},
        {GM_FIELD(eventStartTime),        "eventStartTime",     nullptr,       L | S | N,    kAny, kAll,         0,        0},
        {GM_FIELD(eventType),             "eventType",          nullptr,       L | S | N,    0,  kEventCount - 1, 0,       0},
        {GM_FIELD(money),                 "money",              nullptr,       L | S | N,    0,  kMoneyMax,      kNewGameMoney, 0},
        {GM_FIELD(waitMoney),             nullptr,              nullptr,       0,            0,  0,              0,        0},
        {GM_FIELD(isLoadEnd),             nullptr,              nullptr,       0,            0,  0,              0,        0},
        {GM_FIELD(isCountSe),             nullptr,              nullptr,       0,            0,  0,              0,        0},
        {GM_FIELD(countSeTimer),          nullptr,              nullptr,       0,            0,  0,              0,        0},
        {GM_FIELD(bgm),                   storekey::kBgm,       nullptr,       L | S | N,    0,  0,              1,        0},
        {GM_FIELD(se),                    storekey::kSe,        nullptr,       L | S | N,    0,  0,              1,        0},
        {GM_FIELD(push),                  "Push",               nullptr,       L | S | N,    0,  0,              1,        0},
        {GM_FIELD(nowZukanPage),          "nowZukanPage",       nullptr,       L | N,        0,  kLastZukanPage, 0,        0},
        {GM_FIELD(fireworksTimer),        nullptr,              nullptr,       0,            0,  0,              0,        0},
        {GM_FIELD(createSearchTypes),     nullptr,              nullptr,       0,            0,  0,              0,        0},
        {GM_FIELD(createSearchCount),     nullptr,              nullptr,       0,            0,  0,              0,        0},
        {GM_FIELD(createSearchWeight),    nullptr,              nullptr,       0,            0,  0,              0,        0},
        {GM_FIELD(createRarity),          nullptr,              nullptr,       0,            0,  0,              0,        0},
        {GM_FIELD(isCollection),          "isGetCollection",    CollectionKey, L | S | N,    0,  0,              0,        0},
        {GM_FIELD(isEventRelease),        "isEventAction",      nullptr,       L | S | NS,   0,  0,              0,        2},
        {GM_FIELD(friendPoint),           "friendPoint",        nullptr,       L | S | NS | R, 0, 0,             0,        0},
        {GM_FIELD(customerTapNum),        "customerTapNum",     nullptr,       L | S | NS,   0,  kCountMax,      0,        0},
        {GM_FIELD(isReturnCreate),        nullptr,              nullptr,       0,            0,  0,              0,        0},
        {GM_FIELD(tapNum),                "tapNum",             nullptr,       L | S | N,    0,  kCountMax,      0,        0},
        {GM_FIELD(isNewMark),             "isNewMark",          nullptr,       L | S | NS,   0,  0,              0,        0},
        {GM_FIELD(isLetterNewMark1),      "isLetterNewMark1_",  nullptr,       L | S | NS,   0,  0,              0,        0},
        {GM_FIELD(isLetterNewMark2),      "isLetterNewMark2_",  nullptr,       L | S | NS,   0,  0,              0,        0},
        {GM_FIELD(lastClock),             nullptr,              nullptr,       0,            0,  0,              0,        0},
    };
    // clang-format on
    return fields;
}

#undef GM_FIELD

// Each type travels as a double so that callers need one signature. Ints and floats fit exactly,
// and whole seconds are exact up to 2^53, far above present Unix time.
double GameManagerFieldRef::Get() const {
    switch (type) {
    case INT: return *static_cast<int*>(p);
    case BOOL: return *static_cast<bool*>(p) ? 1.0 : 0.0;
    case FLOAT: return *static_cast<float*>(p);
    case SCREEN: return static_cast<int>(*static_cast<GameManager::SCREEN_STATE*>(p));
    case TIME: return static_cast<double>(*static_cast<int64_t*>(p));
    }
    // Reached only if type holds none of the listed values. Having no default lets a compiler warn
    // when a new Type is left out of the switch.
    return 0.0;
}

// Writes through the pointer, so it changes the GameManager itself. The conversions check nothing:
// the value must already fit the target type. LoadField has brought ints into lo..hi before it
// calls this.
void GameManagerFieldRef::Set(double v) const {
    switch (type) {
    case INT: *static_cast<int*>(p) = static_cast<int>(v); break;
    case BOOL: *static_cast<bool*>(p) = v != 0.0; break;
    case FLOAT: *static_cast<float*>(p) = static_cast<float>(v); break;
    case SCREEN:
        *static_cast<GameManager::SCREEN_STATE*>(p) = static_cast<GameManager::SCREEN_STATE>(v);
        break;
    case TIME: *static_cast<int64_t*>(p) = static_cast<int64_t>(v); break;
    }
}

// A key function wins over the prefix. Otherwise a single value uses its key as it stands and an
// array numbers its elements from 1: tapNum is "tapNum", shopLevels[0] is "shopLv1". Saved games
// depend on these names, so changing a key loses the stored value. The key must not be null here;
// the rows with a load, save or store flag all have one.
std::string GameManagerField::KeyOf(int index) const {
    if (keyAt)
        return keyAt(index);
    // An array of length 1 would take the bare key too, so lengthening it later would rename its
    // first element.
    return count == 1 ? std::string(key) : key + std::to_string(index + 1);
}
