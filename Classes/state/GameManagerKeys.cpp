// GameManager: the stored keys the scenes ask about one at a time, outside
// the full save and load: the sound options before the load, the guide's
// mark, the review prompt's count and answer, and the checkpoint. Each write
// here is flushed at once rather than at the next full save, so a kill right
// after it cannot undo it.
#include <climits>

#include "eng/KeyValueStore.h"
#include "state/GameManager.h"
#include "state/StoreKeys.h"

namespace {

eng::KeyValueStore* Store() {
    return eng::KeyValueStore::getInstance();
}

void WriteInt(const char* key, int value) {
    Store()->setIntegerForKey(key, value);
    Store()->flush();
}

// A first start has no stored options yet: it plays with both sounds on.
bool StoredOption(const char* key) {
    return Store()->getIntegerForKey(storekey::kSave) == 0 || Store()->getBoolForKey(key);
}

}  // namespace

bool GameManager::GetStoredBgm() const {
    return StoredOption(storekey::kBgm);
}

bool GameManager::GetStoredSe() const {
    return StoredOption(storekey::kSe);
}

bool GameManager::GetIsStartHelp() const {
    return Store()->getIntegerForKey(storekey::kIsStartHelp) != 0;
}

// A mark already there (the guide replayed from the option window) is left as it is.
void GameManager::SetIsStartHelp() {
    if (!GetIsStartHelp())
        WriteInt(storekey::kIsStartHelp, 1);
}

int GameManager::GetRevueCount() const {
    return Store()->getIntegerForKey(storekey::kRevueCount);
}

// The stored count is outside input: a tampered maximum stays at the
// maximum instead of overflowing.
void GameManager::AddRevueCount() {
    const int count = GetRevueCount();
    WriteInt(storekey::kRevueCount, count < INT_MAX ? count + 1 : count);
}

void GameManager::ResetRevueCount() {
    WriteInt(storekey::kRevueCount, 0);
}

bool GameManager::GetIsRevue() const {
    return Store()->getBoolForKey(storekey::kIsRevue);
}

void GameManager::SetIsRevue(bool b) {
    Store()->setBoolForKey(storekey::kIsRevue, b);
    Store()->flush();
}

void GameManager::CheckpointStore() {
    Store()->checkpoint();
}
