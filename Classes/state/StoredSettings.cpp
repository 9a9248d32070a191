// The store keys of the settings below the game state, each named once.
#include "state/StoredSettings.h"

#include "eng/KeyValueStore.h"

namespace {

// These strings are the saved format: after renaming one, values stored under the old name are no
// longer found.
const char* const kLocalizeType = "LocalizeType";
const char* const kHighScore = "highscore";
const char* const kAdIndexSuffix = "_idx";  // after the slot's name

eng::KeyValueStore* Store() {
    return eng::KeyValueStore::getInstance();
}

// Every setter goes through here, so none of them can leave out the flush.
void WriteInt(const std::string& key, int value) {
    Store()->setIntegerForKey(key, value);
    Store()->flush();
}

}  // namespace

int StoredSettings::GetLocalizeType() {
    return Store()->getIntegerForKey(kLocalizeType);
}

void StoredSettings::SetLocalizeType(int type) {
    WriteInt(kLocalizeType, type);
}

int StoredSettings::GetHighScore() {
    return Store()->getIntegerForKey(kHighScore);
}

void StoredSettings::SetHighScore(int score) {
    WriteInt(kHighScore, score);
}

int StoredSettings::GetAdIndex(const std::string& slot, int missing) {
    // A slot named "top" is stored under "top_idx". SetAdIndex must build the key in the same way,
    // or saved indexes would read as missing.
    return Store()->getIntegerForKey(slot + kAdIndexSuffix, missing);
}

void StoredSettings::SetAdIndex(const std::string& slot, int index) {
    WriteInt(slot + kAdIndexSuffix, index);
}
