// The keys GameManager writes one at a time for the guide and the review
// prompt: what each write leaves in the store file at once (a relaunch that
// drops everything unflushed still reads it), and the count's range.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <string>

#include "ProcessHelpers.h"
#include "eng/KeyValueStore.h"
#include "state/GameManager.h"

namespace {

// A folder of its own for the store file (ProcessTest's).
class GameManagerKeysTest : public ProcessTest {
protected:
    void TearDown() override {
        GameManager::DestroyInstanceForTest();
        eng::KeyValueStore::openAt("");
        ProcessTest::TearDown();
    }
    // The process ends and starts again on the store file, keeping only what was flushed.
    eng::KeyValueStore* Relaunch() {
        GameManager::DestroyInstanceForTest();
        return eng::KeyValueStore::openAt(dir + "/store.db");
    }
};

struct KeyCase {
    const char* name;
    const char* key;
    int before;  // stored and flushed first; kMissing: never written
    std::function<void(GameManager*)> write;
    int after;  // read back as an int (a bool as 0 or 1) after a relaunch
};
const int kMissing = INT_MIN;

}  // namespace

TEST_F(GameManagerKeysTest, EachWriteIsInTheFileAtOnceAndTheCountKeepsItsRange) {
    auto add = [](GameManager* g) { g->AddRevueCount(); };
    const KeyCase cases[] = {
        {"first count", "revueCount", kMissing, add, 1},
        {"count from 0", "revueCount", 0, add, 1},
        {"count on", "revueCount", 41, add, 42},
        {"count to the maximum", "revueCount", INT_MAX - 1, add, INT_MAX},
        {"count kept at the maximum", "revueCount", INT_MAX, add, INT_MAX},
        {"a tampered negative count counts on", "revueCount", -3, add, -2},
        {"count reset", "revueCount", 9, [](GameManager* g) { g->ResetRevueCount(); }, 0},
        {"review answered", "isRevue", kMissing, [](GameManager* g) { g->SetIsRevue(true); }, 1},
        {"guide finished", "isStartHelp", 0, [](GameManager* g) { g->SetIsStartHelp(); }, 1},
        {"a stored guide mark left as it is", "isStartHelp", 7, [](GameManager* g) { g->SetIsStartHelp(); },
         7},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir + "/");
        std::filesystem::create_directories(dir);
        eng::KeyValueStore* store = Relaunch();
        if (c.before != kMissing) {
            store->setIntegerForKey(c.key, c.before);
            store->flush();
        }
        c.write(GameManager::GetInstance());
        store = Relaunch();
        const bool isBool = std::string(c.key) == "isRevue";
        EXPECT_EQ(isBool ? int(store->getBoolForKey(c.key)) : store->getIntegerForKey(c.key), c.after);
    }
}
