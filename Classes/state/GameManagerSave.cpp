// GameManager: loading and saving progress in the key-value store, and the
// writers that store single keys as they change. Stored values are outside
// input: anything that would later index a table or break arithmetic is
// repaired on load, written back and logged.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "actors/CCustomer.h"
#include "eng/KeyValueStore.h"
#include "eng/Log.h"
#include "state/GameManager.h"
#include "state/GameManagerField.h"
#include "state/Saturate.h"
#include "state/StoreKeys.h"

namespace {

const char* const kTag = "GameManager";
const int kLastCreateButton = 4;
std::function<void()> saveListener;
static_assert(kTimeLimit == eng::KeyValueStore::kIntegerLimit, "a stored time reads back as it was saved");
// Stalls with a level above 0 needed to unlock events 1..5.
const int kEventReleaseStalls[GameManager::kEventCount] = {0, 0, 2, 3, 4};

std::string Numbered(const char* family, int n) {
    return family + std::to_string(n);
}

// Returns the stored int or the nearer end of the range: with 0..5, a stored 9 becomes 5 and -2
// becomes 0. The repair is written back at once, so the next load finds a valid value.
int LoadIntInRange(eng::KeyValueStore* store, const std::string& key, int lo, int hi) {
    int v = store->getIntegerForKey(key);
    if (v >= lo && v <= hi)
        return v;
    int fixed = v < lo ? lo : hi;
    eng::logTag(kTag, "stored \"%s\" = %d is outside %d..%d; repaired to %d", key.c_str(), v, lo, hi, fixed);
    store->setIntegerForKey(key, fixed);
    store->flush();
    return fixed;
}

// Stored reals (intervals, friend points) are finite and never negative.
float LoadFloatRepaired(eng::KeyValueStore* store, const std::string& key) {
    float v = store->getFloatForKey(key);
    // Infinity fails the first test, -1.5 the second and NaN both.
    if (std::isfinite(v) && v >= 0.0f)
        return v;
    eng::logTag(kTag, "stored \"%s\" = %g is not a valid value; repaired to 0", key.c_str(),
                static_cast<double>(v));
    store->setFloatForKey(key, 0.0f);
    store->flush();
    return 0.0f;
}

}  // namespace

// Clears the fields of the last run, then lets the save mark choose between loading and a new
// game. The copy has to be made before StartNewGame, which begins to overwrite keys.
void GameManager::DataLoad() {
    eng::trace("デバッグロード開始");
    ResetRunFields();
    if (keyValueStore->getIntegerForKey(storekey::kSave) != 0) {
        LoadSavedGame();
    } else {
        KeepProgressBeforeNewGame();
        StartNewGame();
    }
    // Her entry is always in the book.
    if (!GetIsCollection(4, 5))
        SaveIsGetCollection(4, 5);
    // StartNewGame does not write the save mark, so this full save is what makes a new game load
    // as a saved one next time. It is skipped once isLoadEnd is set.
    if (!isLoadEnd)
        DataSave();
    isLoadEnd = true;
    eng::trace("デバッグロード終わり");
}

// A store without its save mark but with progress in it (a lost or damaged
// mark row) would be overwritten by the new game: a copy is kept first.
void GameManager::KeepProgressBeforeNewGame() {
    // The first saved key found is enough: one copy is made and the search ends. A store with none
    // of these keys gets no copy.
    for (const GameManagerField& field : Fields()) {
        if (!field.Has(GameManagerField::kSave))
            continue;
        for (int i = 0; i < field.count; ++i) {
            if (!keyValueStore->hasKey(field.KeyOf(i)))
                continue;
            std::string copy = keyValueStore->keepCopy("newgame");
            eng::logTag(kTag, "the store holds progress (\"%s\") but no save mark; a new game starts, %s",
                        field.KeyOf(i).c_str(),
                        copy.empty() ? "and no copy could be kept" : ("a copy is kept at " + copy).c_str());
            return;
        }
    }
}

void GameManager::ResetRunFields() {
    countSeTimer = 0.0f;
    isCountSe = false;
    dayChangeReturnState = SCREEN_PLAY2;
    screenVectorY = 0.0f;
    // DataSave adds this to the money it stores, so a leftover amount would be credited to the
    // loaded wallet.
    waitMoney = 0;
    dayChangeTimer = 0.0f;
    fireworksTimer = 0.0f;
    // LoadCustomers writes into the customer tables without looking at what they hold, so the old
    // actors must go first.
    DeleteAllActors();
}

void GameManager::LoadSavedGame() {
    for (const GameManagerField& field : Fields()) {
        if (field.Has(GameManagerField::kLoad))
            LoadField(field);
    }
    // Neither field set here has a store key, so both are derived again from createTimeMax, which
    // must be loaded by now: 16 takes this branch, 15 does not.
    if (createTimeMax > 15) {
        feverCharaTimer = 285.0f;
        isFirstCreateTimeMax = false;
    }
    LoadCustomers(true);
    LoadCustomers(false);
    CreateEndTimeCustomer();
    // Called for its repair, so the result is dropped: GetCreateButton reads this key straight
    // from the store without a range check.
    LoadIntInRange(keyValueStore, "createButton", 0, kLastCreateButton);
}

// Chooses the store call by the field's type. WriteFieldElement must make the matching choice, or
// a value would not read back as it was saved. Bools and times ignore lo and hi.
void GameManager::LoadField(const GameManagerField& field) {
    for (int i = 0; i < field.count; ++i) {
        GameManagerFieldRef ref = field.at(*this, i);
        std::string key = field.KeyOf(i);
        if (ref.type == GameManagerFieldRef::BOOL) {
            ref.Set(keyValueStore->getBoolForKey(key));
        } else if (ref.type == GameManagerFieldRef::TIME) {
            // Any stored time is taken (the store saturates one beyond its
            // range); the clock rule then moves those ahead of the clock.
            ref.Set(static_cast<double>(keyValueStore->getInteger64ForKey(key)));
        } else if (ref.type != GameManagerFieldRef::FLOAT) {
            ref.Set(LoadIntInRange(keyValueStore, key, field.lo, field.hi));
        } else if (field.Has(GameManagerField::kRepairNegative)) {
            ref.Set(LoadFloatRepaired(keyValueStore, key));
        } else {
            ref.Set(keyValueStore->getFloatForKey(key));
        }
    }
}

void GameManager::LoadCustomers(bool upper) {
    // LoadNowCustomerNum asks for the lower side, hence the negation. Its result lies within
    // 0..kStreetSlots, which keeps table[k] inside the table.
    int n = LoadNowCustomerNum(!upper);
    const char* family = upper ? "upCustomerType" : "downCustomerType";
    CCustomer** table = upper ? upCustomers : downCustomers;
    for (int k = 0; k < n; ++k) {
        int type = LoadIntInRange(keyValueStore, Numbered(family, k + 1), 0, kWalkingTypes - 1);
        table[k] = new CCustomer(upper, type, true);
    }
}

void GameManager::StartNewGame() {
    for (const GameManagerField& field : Fields()) {
        if (!field.Has(GameManagerField::kNewGame))
            continue;
        for (int i = 0; i < field.count; ++i) {
            field.at(*this, i).Set(field.NewGameValue(i));
            if (field.Has(GameManagerField::kNewGameStore))
                WriteFieldElement(field, i);
        }
    }
    // These keys have no row in the field table. They are reset by hand because the store may
    // still hold values from a game whose save mark was lost.
    eng::KeyValueStore* s = keyValueStore;
    s->setIntegerForKey("upNowCustomerNum", 0);
    s->setIntegerForKey("downNowCustomerNum", 0);
    s->setIntegerForKey(storekey::kIsStartHelp, 0);
    s->setIntegerForKey(storekey::kRevueCount, 0);
    s->setBoolForKey(storekey::kIsRevue, false);
    s->setIntegerForKey("dayChangeIndex", 0);
    s->flush();
}

void GameManager::DataSave() {
    eng::KeyValueStore* s = keyValueStore;
    s->setIntegerForKey(storekey::kSave, 1);
    for (const GameManagerField& field : Fields()) {
        if (!field.Has(GameManagerField::kSave))
            continue;
        for (int i = 0; i < field.count; ++i) WriteFieldElement(field, i);
    }
    // Coins in flight count as money; the wallet saturates as they would on arrival.
    int64_t total = int64_t{money} + waitMoney;
    // Must follow the loop, which has just stored money without the coins in flight. With money
    // 1500 and waitMoney 30 it stores 1530; money itself is not changed. The sum is made in 64
    // bits so it cannot overflow before the clamp.
    s->setIntegerForKey("money", static_cast<int>(std::clamp<int64_t>(total, 0, kMoneyMax)));
    SaveCustomers(true);
    SaveCustomers(false);
    s->setInteger64ForKey("saveTime", GetRealTime());
    // Runs before the flush, so what it puts in the store goes out with this save. It must not
    // call DataSave, which would call it again without end.
    if (saveListener)
        saveListener();
    s->flush();
}

void GameManager::SetSaveListener(std::function<void()> listener) {
    saveListener = std::move(listener);
}

void GameManager::WriteFieldElement(const GameManagerField& field, int index) {
    GameManagerFieldRef ref = field.at(*this, index);
    std::string key = field.KeyOf(index);
    if (ref.type == GameManagerFieldRef::BOOL) {
        keyValueStore->setBoolForKey(key, ref.Get() != 0.0);
    } else if (ref.type == GameManagerFieldRef::FLOAT) {
        keyValueStore->setFloatForKey(key, static_cast<float>(ref.Get()));
    } else if (ref.type == GameManagerFieldRef::TIME) {
        keyValueStore->setInteger64ForKey(key, static_cast<int64_t>(ref.Get()));
    } else {
        keyValueStore->setIntegerForKey(key, static_cast<int>(ref.Get()));
    }
}

// Leaving customers are not stored: their count was taken back at the tap.
void GameManager::SaveCustomers(bool upper) {
    const char* family = upper ? "upCustomerType" : "downCustomerType";
    CCustomer* const* table = upper ? upCustomers : downCustomers;
    // Counts the customers kept, not the slots, so gaps close: customers in slots 0 and 2 are
    // stored as numbers 1 and 2. Older entries with higher numbers may remain, but LoadCustomers
    // stops at the stored count.
    int n = 0;
    for (int k = 0; k < kStreetSlots; ++k) {
        const CCustomer* c = table[k];
        if (!c || c->GetMoveState() == CCustomer::kLeavingState)
            continue;
        keyValueStore->setIntegerForKey(Numbered(family, ++n), c->GetCustomerType());
    }
}

// Adds delta to the stored count. The 64-bit sum is limited to an int, so INT_MAX plus 1 stays
// INT_MAX; the limit to the street's size is applied when the count is loaded.
void GameManager::SaveNowCustomerNum(bool upper, int delta) {
    const char* key = upper ? "upNowCustomerNum" : "downNowCustomerNum";
    int64_t n = int64_t{keyValueStore->getIntegerForKey(key)} + delta;
    keyValueStore->setIntegerForKey(key, static_cast<int>(std::clamp<int64_t>(n, INT_MIN, INT_MAX)));
    keyValueStore->flush();
}

int GameManager::LoadNowCustomerNum(bool lower) {
    return LoadIntInRange(keyValueStore, lower ? "downNowCustomerNum" : "upNowCustomerNum", 0, kStreetSlots);
}

// The page has no kSave flag, so DataSave passes it over and it is stored here. The caller keeps
// it in range; the load repairs it to 0..10.
void GameManager::SaveZukanPage(int delta) {
    nowZukanPage += delta;
    keyValueStore->setIntegerForKey("nowZukanPage", nowZukanPage);
    keyValueStore->flush();
}

// Changes memory alone; the next DataSave stores it. Page and slot are checked separately because
// a slot beyond its page would otherwise mark an entry of another page.
void GameManager::SaveIsGetCollection(int page, int slot) {
    if (page < 0 || page >= kZukanPages || slot < 0 || slot >= kZukanSlots)
        return;
    isCollection[page * kZukanSlots + slot] = true;
}

void GameManager::SaveSetIsNewMark(int i) {
    if (i < 0 || i >= kZukanEntries)
        return;
    isNewMark[i] = true;
    DataSave();
}

void GameManager::SaveSetIsLetterNewMark(int type, bool first) {
    if (type < 0 || type >= kCustomerTypes)
        return;
    (first ? isLetterNewMark1 : isLetterNewMark2)[type] = true;
    DataSave();
}

void GameManager::SetCreateButton(int b) {
    keyValueStore->setIntegerForKey("createButton", b);
    keyValueStore->flush();
}

int GameManager::GetCreateButton() const {
    return keyValueStore->getIntegerForKey("createButton");
}

// Unlocks are never taken back.
void GameManager::SaveEventIsRelease() {
    int built = 0;
    for (int level : shopLevels) built += level > 0 ? 1 : 0;
    for (int i = 0; i < kEventCount; ++i) {
        // With 3 stalls built the needs 0, 0, 2 and 3 are met, so events 1..4 open and the fifth
        // waits for one more stall. Memory alone changes here; DataSave stores it.
        if (built >= kEventReleaseStalls[i])
            isEventRelease[i] = true;
    }
}
