// GameManager: loading and saving progress in the key-value store, and the
// writers that store single keys as they change. Stored values are outside
// input: anything that would later index a table or break arithmetic is
// repaired on load, written back and logged.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

#include "actors/CCustomer.h"
#include "eng/KeyValueStore.h"
#include "eng/Log.h"
#include "state/GameManager.h"

namespace {

const char* const kTag = "GameManager";
const int kMaxShopLv = 5;
const int kMaxEventLv = 4;
const int kLastZukanPage = 10;
const int kLastCreateButton = 4;
const int kNewGameMoney = 1500;
// Stalls with a level above 0 needed to unlock events 1..5.
const int kEventReleaseStalls[GameManager::kEventCount] = {0, 0, 2, 3, 4};

std::string Numbered(const char* family, int n) {
    return family + std::to_string(n);
}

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
    if (std::isfinite(v) && v >= 0.0f)
        return v;
    eng::logTag(kTag, "stored \"%s\" = %g is not a valid value; repaired to 0", key.c_str(),
                static_cast<double>(v));
    store->setFloatForKey(key, 0.0f);
    store->flush();
    return 0.0f;
}

}  // namespace

void GameManager::DataLoad() {
    eng::log("デバッグロード開始");
    ResetRunFields();
    if (keyValueStore->getIntegerForKey("save") != 0) {
        LoadSavedGame();
    } else {
        StartNewGame();
    }
    // Her entry is always in the book.
    if (!GetIsCollection(4, 5))
        SaveIsGetCollection(4, 5);
    if (!isLoadEnd)
        DataSave();
    isLoadEnd = true;
    eng::log("デバッグロード終わり");
}

void GameManager::ResetRunFields() {
    countSeTimer = 0.0f;
    isCountSe = false;
    dayChangeReturnState = SCREEN_PLAY2;
    screenVectorY = 0.0f;
    waitMoney = 0;
    dayChangeTimer = 0.0f;
    fireworksTimer = 0.0f;
    DeleteAllActors();
}

void GameManager::LoadSavedGame() {
    for (int i = 0; i < kShopCount; ++i) {
        shopLevels[i] = LoadIntInRange(keyValueStore, Numbered("shopLv", i + 1), 0, kMaxShopLv);
    }
    for (int i = 0; i < kEventCount; ++i) {
        eventLevels[i] = LoadIntInRange(keyValueStore, Numbered("eventLv", i + 1), 0, kMaxEventLv);
        isEventRelease[i] = keyValueStore->getBoolForKey(Numbered("isEventAction", i + 1));
    }
    money = LoadIntInRange(keyValueStore, "money", 0, kMoneyMax);
    LoadCustomers(true);
    LoadCustomers(false);
    LoadTimers();
    CreateEndTimeCustomer();
    bgm = keyValueStore->getBoolForKey("Bgm");
    se = keyValueStore->getBoolForKey("Se");
    push = keyValueStore->getBoolForKey("Push");
    nowZukanPage = LoadIntInRange(keyValueStore, "nowZukanPage", 0, kLastZukanPage);
    LoadCollection();
    tapNum = LoadIntInRange(keyValueStore, "tapNum", 0, kCountMax);
    LoadIntInRange(keyValueStore, "createButton", 0, kLastCreateButton);
}

void GameManager::LoadCustomers(bool upper) {
    int n = LoadNowCustomerNum(!upper);
    const char* family = upper ? "upCustomerType" : "downCustomerType";
    CCustomer** table = upper ? upCustomers : downCustomers;
    for (int k = 0; k < n; ++k) {
        int type = LoadIntInRange(keyValueStore, Numbered(family, k + 1), 0, kWalkingTypes - 1);
        table[k] = new CCustomer(upper, type, true);
    }
}

void GameManager::LoadTimers() {
    feverStartTime = keyValueStore->getIntegerForKey("feverStartTime");
    isFeverTime = keyValueStore->getBoolForKey("isFeverTime");
    feverCount = LoadIntInRange(keyValueStore, "feverCount", 0, kCountMax);
    eventStartTime = keyValueStore->getIntegerForKey("eventStartTime");
    eventType = LoadIntInRange(keyValueStore, "eventType", 0, kEventCount - 1);
    isEventAction = keyValueStore->getBoolForKey("isEventAction");
    canCreateCustomer = keyValueStore->getBoolForKey("canCreateCustomer");
    createStartTime = keyValueStore->getIntegerForKey("createStartTime");
    createCustomerCount = LoadIntInRange(keyValueStore, "createCustomerCount", 0, kCountMax);
    createTimeMax = keyValueStore->getIntegerForKey("createTimeMax");
    if (createTimeMax > 15) {
        feverCharaTimer = 285.0f;
        isFirstCreateTimeMax = false;
    }
    createTiming = LoadFloatRepaired(keyValueStore, "createTiming");
}

void GameManager::LoadCollection() {
    for (int i = 0; i < kZukanEntries; ++i) {
        isCollection[i] = keyValueStore->getBoolForKey(CollectionKey(i));
    }
    for (int t = 0; t < kCustomerTypes; ++t) {
        friendPoint[t] = LoadFloatRepaired(keyValueStore, Numbered("friendPoint", t + 1));
        isLetterNewMark1[t] = keyValueStore->getBoolForKey(Numbered("isLetterNewMark1_", t + 1));
        isLetterNewMark2[t] = keyValueStore->getBoolForKey(Numbered("isLetterNewMark2_", t + 1));
        customerTapNum[t] = LoadIntInRange(keyValueStore, Numbered("customerTapNum", t + 1), 0, kCountMax);
    }
    for (int i = 0; i < kZukanEntries; ++i) {
        isNewMark[i] = keyValueStore->getBoolForKey(Numbered("isNewMark", i + 1));
    }
}

void GameManager::StartNewGame() {
    eng::KeyValueStore* s = keyValueStore;
    money = kNewGameMoney;
    s->setIntegerForKey("upNowCustomerNum", 0);
    s->setIntegerForKey("downNowCustomerNum", 0);
    for (int t = 0; t < kCustomerTypes; ++t) {
        s->setIntegerForKey(Numbered("customerTapNum", t + 1), 0);
        s->setBoolForKey(Numbered("isLetterNewMark1_", t + 1), false);
        s->setBoolForKey(Numbered("isLetterNewMark2_", t + 1), false);
        s->setFloatForKey(Numbered("friendPoint", t + 1), 0.0f);
        customerTapNum[t] = 0;
        isLetterNewMark1[t] = isLetterNewMark2[t] = false;
        friendPoint[t] = 0.0f;
    }
    for (int i = 0; i < kZukanEntries; ++i) {
        s->setBoolForKey(Numbered("isNewMark", i + 1), false);
        isNewMark[i] = false;
    }
    for (int i = 0; i < kShopCount; ++i) shopLevels[i] = i == 0 ? 1 : 0;
    for (int i = 0; i < kEventCount; ++i) {
        eventLevels[i] = 0;
        isEventRelease[i] = i < 2;
        s->setBoolForKey(Numbered("isEventAction", i + 1), isEventRelease[i]);
    }
    s->setIntegerForKey("isStartHelp", 0);
    s->setIntegerForKey("revueCount", 0);
    s->setBoolForKey("isRevue", false);
    for (bool& owned : isCollection) owned = false;
    s->setIntegerForKey("dayChangeIndex", 0);
    s->flush();
    bgm = se = push = true;
    nowZukanPage = 0;
    createTimeMax = 0;
    canCreateCustomer = isEventAction = isFeverTime = false;
    createStartTime = eventStartTime = eventType = 0;
    createCustomerCount = 1;
    tapNum = 0;
}

void GameManager::DataSave() {
    eng::KeyValueStore* s = keyValueStore;
    s->setIntegerForKey("save", 1);
    // Coins in flight count as money; the wallet saturates as they would on arrival.
    int64_t total = int64_t{money} + waitMoney;
    s->setIntegerForKey("money", static_cast<int>(std::clamp<int64_t>(total, 0, kMoneyMax)));
    for (int i = 0; i < kShopCount; ++i) s->setIntegerForKey(Numbered("shopLv", i + 1), shopLevels[i]);
    for (int i = 0; i < kEventCount; ++i) s->setIntegerForKey(Numbered("eventLv", i + 1), eventLevels[i]);
    s->setBoolForKey("Bgm", bgm);
    s->setBoolForKey("Se", se);
    s->setBoolForKey("Push", push);
    s->setIntegerForKey("createStartTime", createStartTime);
    s->setFloatForKey("createTiming", createTiming);
    s->setIntegerForKey("createTimeMax", createTimeMax);
    s->setIntegerForKey("createCustomerCount", createCustomerCount);
    s->setIntegerForKey("eventStartTime", eventStartTime);
    s->setBoolForKey("canCreateCustomer", canCreateCustomer);
    s->setBoolForKey("isEventAction", isEventAction);
    s->setIntegerForKey("eventType", eventType);
    s->setIntegerForKey("feverStartTime", feverStartTime);
    s->setBoolForKey("isFeverTime", isFeverTime);
    s->setIntegerForKey("feverCount", feverCount);
    SaveCustomers(true);
    SaveCustomers(false);
    SaveProgressFamilies();
    s->setIntegerForKey("tapNum", tapNum);
    s->setIntegerForKey("saveTime", GetRealTime());
    s->flush();
}

void GameManager::SaveProgressFamilies() {
    eng::KeyValueStore* s = keyValueStore;
    for (int i = 0; i < kZukanEntries; ++i) s->setBoolForKey(CollectionKey(i), isCollection[i]);
    for (int t = 0; t < kCustomerTypes; ++t) {
        s->setFloatForKey(Numbered("friendPoint", t + 1), friendPoint[t]);
        s->setBoolForKey(Numbered("isLetterNewMark1_", t + 1), isLetterNewMark1[t]);
        s->setBoolForKey(Numbered("isLetterNewMark2_", t + 1), isLetterNewMark2[t]);
        s->setIntegerForKey(Numbered("customerTapNum", t + 1), customerTapNum[t]);
    }
    for (int i = 0; i < kZukanEntries; ++i) s->setBoolForKey(Numbered("isNewMark", i + 1), isNewMark[i]);
    for (int i = 0; i < kEventCount; ++i) {
        s->setBoolForKey(Numbered("isEventAction", i + 1), isEventRelease[i]);
    }
}

// Leaving customers are not stored: their count was taken back at the tap.
void GameManager::SaveCustomers(bool upper) {
    const char* family = upper ? "upCustomerType" : "downCustomerType";
    CCustomer* const* table = upper ? upCustomers : downCustomers;
    int n = 0;
    for (int k = 0; k < kStreetSlots; ++k) {
        const CCustomer* c = table[k];
        if (!c || c->GetMoveState() == CCustomer::kLeavingState)
            continue;
        keyValueStore->setIntegerForKey(Numbered(family, ++n), c->GetCustomerType());
    }
}

void GameManager::SaveNowCustomerNum(bool upper, int delta) {
    const char* key = upper ? "upNowCustomerNum" : "downNowCustomerNum";
    int64_t n = int64_t{keyValueStore->getIntegerForKey(key)} + delta;
    keyValueStore->setIntegerForKey(key, static_cast<int>(std::clamp<int64_t>(n, INT_MIN, INT_MAX)));
    keyValueStore->flush();
}

int GameManager::LoadNowCustomerNum(bool lower) {
    return LoadIntInRange(keyValueStore, lower ? "downNowCustomerNum" : "upNowCustomerNum", 0, kStreetSlots);
}

void GameManager::SaveZukanPage(int delta) {
    nowZukanPage += delta;
    keyValueStore->setIntegerForKey("nowZukanPage", nowZukanPage);
    keyValueStore->flush();
}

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
        if (built >= kEventReleaseStalls[i])
            isEventRelease[i] = true;
    }
}
