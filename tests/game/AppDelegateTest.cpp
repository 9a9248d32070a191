// Lifecycle rules of the application delegate and the host reward state,
// without a JVM: when the background saves, what the foreground counts, and
// what callC stores.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <string>

#include "eng/Director.h"
#include "eng/KeyValueStore.h"
#include "platform/HostBridge.h"
#include "scene/AppDelegate.h"
#include "state/GameManager.h"

namespace {

const int kSentinel = -4242;  // a "money" value no save ever writes

class AppDelegateTest : public ::testing::Test {
protected:
    void SetUp() override { Reopen(""); }
    void TearDown() override {
        delete app;  // before the state goes: teardown runs the background handler
        GameManager::DestroyInstanceForTest();
        eng::Director::getInstance()->startAnimation();  // the background handler stopped it
    }
    void Reopen(const std::string& path) {
        GameManager::DestroyInstanceForTest();  // it keeps a pointer to the store
        store = eng::KeyValueStore::openAt(path);
        GameManager::GetInstance();
    }
    void Load() {
        GameManager::GetInstance()->DataLoad();
        store->setIntegerForKey("money", kSentinel);
    }
    // Runs a sequence of B(ackground) and F(oreground) and counts the full
    // saves: each one overwrites the sentinel.
    int SavesDuring(const std::string& steps) {
        int saves = 0;
        for (char step : steps) {
            if (step == 'B')
                app->applicationDidEnterBackground();
            if (step == 'F')
                app->applicationWillEnterForeground();
            if (store->getIntegerForKey("money") != kSentinel)
                ++saves;
            store->setIntegerForKey("money", kSentinel);
        }
        return saves;
    }

    AppDelegate* app = new AppDelegate();
    eng::KeyValueStore* store = nullptr;
};

}  // namespace

TEST_F(AppDelegateTest, BackgroundSavesOncePerStayAway) {
    const struct {
        const char* steps;
        int saves;
    } cases[] = {{"B", 1}, {"BB", 1}, {"BFB", 2}, {"BBFBB", 2}, {"FFB", 1}, {"F", 0}};
    for (const auto& c : cases) {
        Reopen("");
        delete app;
        app = new AppDelegate();
        Load();
        EXPECT_EQ(SavesDuring(c.steps), c.saves) << c.steps;
    }
}

TEST_F(AppDelegateTest, BackgroundBeforeLoadingWritesNothing) {
    app->applicationDidEnterBackground();
    EXPECT_TRUE(store->entries().empty());
    EXPECT_TRUE(app->GetIsInBackground());
    delete app;  // teardown before loading: still nothing
    app = nullptr;
    EXPECT_TRUE(store->entries().empty());
}

TEST_F(AppDelegateTest, TeardownSavesUnlessTheBackgroundAlreadyDid) {
    Load();
    delete app;
    app = nullptr;
    EXPECT_NE(store->getIntegerForKey("money"), kSentinel);

    app = new AppDelegate();
    app->applicationDidEnterBackground();
    store->setIntegerForKey("money", kSentinel);
    delete app;
    app = nullptr;
    EXPECT_EQ(store->getIntegerForKey("money"), kSentinel);
}

TEST_F(AppDelegateTest, EveryForegroundCountsOneReturnAndAsksForTheArrivals) {
    for (int i = 0; i < 3; ++i) app->applicationWillEnterForeground();  // title still showing
    EXPECT_EQ(store->getIntegerForKey("revueCount"), 3);
    EXPECT_TRUE(GameManager::GetInstance()->GetIsReturnCreate());
    EXPECT_FALSE(app->GetIsInBackground());
    EXPECT_EQ(store->entries().size(), 1u) << "only the count is written before loading";
    Load();  // a new game starts the count again
    app->applicationDidEnterBackground();
    app->applicationWillEnterForeground();
    EXPECT_EQ(store->getIntegerForKey("revueCount"), 1);
    EXPECT_FALSE(app->GetIsInBackground());
}

// The count is flushed at once, and a tampered maximum does not overflow.
TEST_F(AppDelegateTest, ReturnCountIsFlushedAndSaturates) {
    char dir[] = "/tmp/yomise-appdelegate-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    std::string path = std::string(dir) + "/store.db";
    Reopen(path);
    store->setIntegerForKey("revueCount", INT_MAX - 1);
    app->applicationWillEnterForeground();
    app->applicationWillEnterForeground();
    Reopen(path);  // drops anything unflushed
    EXPECT_EQ(store->getIntegerForKey("revueCount"), INT_MAX);
    eng::KeyValueStore::openAt("");
    GameManager::DestroyInstanceForTest();
    std::system(("rm -rf '" + std::string(dir) + "'").c_str());
}

// Going to the background leaves the save in the database file itself, not
// only in its WAL: a copy of that one file is the game.
TEST_F(AppDelegateTest, BackgroundLeavesTheSaveInTheDatabaseFileAlone) {
    char dir[] = "/tmp/yomise-appdelegate-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    std::string path = std::string(dir) + "/store.db";
    Reopen(path);
    Load();
    app->applicationDidEnterBackground();
    int saved = store->getIntegerForKey("money");
    ASSERT_NE(saved, kSentinel);
    std::string copy = std::string(dir) + "/copy/store.db";
    std::system(("mkdir '" + std::string(dir) + "/copy' && cp '" + path + "' '" + copy + "'").c_str());
    Reopen(copy);
    EXPECT_EQ(store->getIntegerForKey("money"), saved);
    EXPECT_TRUE(store->hasKey("saveTime"));
    eng::KeyValueStore::openAt("");
    GameManager::DestroyInstanceForTest();
    std::system(("rm -rf '" + std::string(dir) + "'").c_str());
}

TEST(HostRewardState, CallCStoresAnyValueAndSetanumnnnClears) {
    for (int value : {0, 1, 2, 3, 7, -1}) {
        Java_jp_co_marlox_ondrel_TavinMainActivity_callC(nullptr, nullptr, value);
        EXPECT_EQ(returnjili(), value);
    }
    setanumnnn();
    EXPECT_EQ(returnjili(), HOST_REWARD_NONE);
}
