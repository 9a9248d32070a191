// Game state persistence: the new game, the save/load round trip, coins in
// flight, leaving customers, the repair of tampered values, money and clock.
#include <unistd.h>

#include <climits>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>
#include <string>

#include "GameStateFixture.h"
#include "actors/CCustomer.h"
#include "actors/CMoney.h"

namespace {

// Every key a new game writes, with its value (the load's new-game branch
// plus the full save that follows it).
StoreMap NewGameStore(int now) {
    // Plain pointers to the fixture's public static helpers, usable from a free function. The type
    // counts as well as the number: Stored compares both, so i(0), b(false) and f(0.0f) are three
    // different entries.
    const auto i = &GameStateTest::I;
    const auto b = &GameStateTest::B;
    const auto f = &GameStateTest::F;
    const auto n = &GameStateTest::N;
    StoreMap m;
    m["save"] = i(1);
    m["money"] = i(1500);
    // Key names count from 1 while the getters count from 0, so shopLv1 is what GetShopLv(0)
    // returns. A new game has the first stall built and the first two events released.
    for (int k = 1; k <= 5; ++k) {
        m[n("shopLv", k)] = i(k == 1 ? 1 : 0);
        m[n("eventLv", k)] = i(0);
        m[n("isEventAction", k)] = b(k <= 2);
    }
    m["Bgm"] = m["Se"] = m["Push"] = b(true);
    m["createStartTime"] = m["createTimeMax"] = m["eventStartTime"] = m["eventType"] = i(0);
    m["feverStartTime"] = m["feverCount"] = m["tapNum"] = i(0);
    m["createTiming"] = f(0.0f);
    m["createCustomerCount"] = i(1);
    // The unnumbered isEventAction is a key of its own, apart from the numbered release flags set
    // in the loop above.
    m["canCreateCustomer"] = m["isEventAction"] = m["isFeverTime"] = b(false);
    m["upNowCustomerNum"] = m["downNowCustomerNum"] = i(0);
    for (int k = 1; k <= 66; ++k) {
        m[n("isGetCollection", k)] = b(k == 30);
        m[n("isNewMark", k)] = b(false);
    }
    for (int k = 1; k <= 30; ++k) {
        m[n("friendPoint", k)] = f(0.0f);
        m[n("isLetterNewMark1_", k)] = m[n("isLetterNewMark2_", k)] = b(false);
        m[n("customerTapNum", k)] = i(0);
    }
    m["saveTime"] = i(now);
    m["dayChangeIndex"] = m["isStartHelp"] = m["revueCount"] = i(0);
    m["isRevue"] = b(false);
    return m;
}

// A saved game with a distinct, valid value under every key the game reads.
StoreMap SavedGameStore(int now) {
    const auto i = &GameStateTest::I;
    const auto b = &GameStateTest::B;
    const auto f = &GameStateTest::F;
    const auto n = &GameStateTest::N;
    StoreMap m;
    m["save"] = i(1);
    m["money"] = i(12345);
    for (int k = 1; k <= 5; ++k) {
        m[n("shopLv", k)] = i(k);
        m[n("eventLv", k)] = i(k - 1);
        m[n("isEventAction", k)] = b(k % 2 == 1);
    }
    m["Bgm"] = b(false);
    m["Se"] = b(true);
    m["Push"] = b(false);
    m["createStartTime"] = i(now - 100);
    // A fraction that float holds exactly. The getter gives only 12, so getting 12.5 back after a
    // save shows that the fraction is kept inside.
    m["createTiming"] = f(12.5f);
    m["createTimeMax"] = i(600);
    m["createCustomerCount"] = i(7);
    m["eventStartTime"] = i(now - 50);
    m["canCreateCustomer"] = b(false);  // no arrivals for the time away
    m["isEventAction"] = b(true);
    m["eventType"] = i(3);
    m["feverStartTime"] = i(now - 5);
    m["isFeverTime"] = b(true);
    m["feverCount"] = i(4);
    // These counts must match the customer type keys below, three up and two down. The save writes
    // one type key per customer, and a spare or missing key would break the whole-store
    // comparison.
    m["upNowCustomerNum"] = i(3);
    m["downNowCustomerNum"] = i(2);
    m["upCustomerType1"] = i(4);
    m["upCustomerType2"] = i(17);
    m["upCustomerType3"] = i(28);
    m["downCustomerType1"] = i(0);
    m["downCustomerType2"] = i(9);
    for (int k = 1; k <= 66; ++k) {
        m[n("isGetCollection", k)] = b(k % 3 == 0 || k == 30);
        m[n("isNewMark", k)] = b(k % 4 == 0);
    }
    for (int k = 1; k <= 30; ++k) {
        // Multiples of 1.25 up to 37.5 are exact in float, so the strict equality of Stored holds
        // after the round trip.
        m[n("friendPoint", k)] = f(k * 1.25f);
        m[n("isLetterNewMark1_", k)] = b(k % 2 == 0);
        m[n("isLetterNewMark2_", k)] = b(k % 5 == 0);
        m[n("customerTapNum", k)] = i(k * 3);
    }
    m["tapNum"] = i(77);
    m["saveTime"] = i(now);
    // A new game does not write this key, nor createButton below, so only the saved-game table
    // covers them.
    m["nowZukanPage"] = i(6);
    m["dayChangeIndex"] = i(3);
    m["isStartHelp"] = i(1);
    m["revueCount"] = i(2);
    m["isRevue"] = b(true);
    m["createButton"] = i(2);
    return m;
}

}  // namespace

// The empty store has no save mark, which sends DataLoad down the new-game path. No DataSave is
// called here: the load itself must leave the full set of keys behind.
TEST_F(GameStateTest, NewGameWritesEveryKeyWithItsStartValue) {
    gm()->DataLoad();

    // Comparing whole maps makes an extra, missing or differently typed key fail too, so a key
    // added to the save has to be added to the expected tables as well.
    EXPECT_EQ(Snapshot(), NewGameStore(kNow));
    EXPECT_TRUE(gm()->GetIsLoadEnd());
    EXPECT_EQ(gm()->GetMoney(), 1500);
    EXPECT_EQ(gm()->GetShopLv(0), 1);
    EXPECT_EQ(gm()->GetShopLv(1), 0);
    EXPECT_TRUE(gm()->GetIsEventRelease(1));
    EXPECT_FALSE(gm()->GetIsEventRelease(2));
    EXPECT_TRUE(gm()->GetBgm() && gm()->GetSe() && gm()->GetPush());
    // Key 30 is the only collection entry a new game sets, so the pair (4, 5) has to reach it.
    // That fits six entries to a page, counted from 0: 4 * 6 + 5 = 29, the thirtieth.
    EXPECT_TRUE(gm()->GetIsCollection(4, 5));
    EXPECT_EQ(gm()->GetCreateCustomerCount(), 1);
    EXPECT_TRUE(gm()->ValidateTables());
}

// Loads a full store, checks samples through the getters, then saves and expects the same store.
// The getters catch a value that is read wrongly but written back unchanged.
TEST_F(GameStateTest, SavedGameComesBackUnchangedThroughLoadAndSave) {
    const StoreMap saved = SavedGameStore(kNow);
    Write(saved);

    gm()->DataLoad();
    EXPECT_EQ(gm()->GetMoney(), 12345);
    EXPECT_EQ(gm()->GetShopLv(4), 5);
    EXPECT_EQ(gm()->GetEventLv(4), 4);
    EXPECT_EQ(gm()->GetCreateTiming(), 12);
    EXPECT_EQ(gm()->GetNowZukanPage(), 6);
    EXPECT_FLOAT_EQ(gm()->GetNowFriendPoint(29), 37.5f);
    // Slot 2 holds the third up customer, stored as upCustomerType3. ASSERT stops the test here,
    // since the next line dereferences the pointer. Slots past the stored count stay null.
    ASSERT_NE(gm()->GetCustomerPtr(true, 2), nullptr);
    EXPECT_EQ(gm()->GetCustomerPtr(true, 2)->GetCustomerType(), 28);
    EXPECT_EQ(gm()->GetCustomerPtr(true, 3), nullptr);
    EXPECT_EQ(gm()->GetCustomerPtr(false, 1)->GetCustomerType(), 9);

    gm()->DataSave();
    // Equality includes saveTime, which holds only because the fixture's clock stands still at
    // kNow.
    EXPECT_EQ(Snapshot(), saved);
    EXPECT_FALSE(Logged("repaired"));
}

TEST_F(GameStateTest, CoinsInFlightAreSavedAsMoney) {
    gm()->DataLoad();
    // AddMoney takes a difference, so 100 minus the current 1500 adds -1400 and leaves exactly
    // 100.
    gm()->AddMoney(100 - gm()->GetMoney());
    for (int i = 0; i < 3; ++i) gm()->SetMoney(i, new CMoney(eng::Vec2(100, 100), false));
    gm()->DataSave();
    // Each of the three coins is worth 25: 100 + 3 * 25 = 175.
    EXPECT_EQ(store()->getIntegerForKey("money"), 175);

    // After the restart the coins exist only as money. If they also came back as coins, their 75
    // would be paid twice.
    GameManager* g = Restart();
    EXPECT_EQ(g->GetMoney(), 175);
    EXPECT_EQ(g->GetWaitMoney(), 0);
    for (int i = 0; i < GameManager::kMoneySlots; ++i) EXPECT_EQ(g->GetMoneyPtr(i), nullptr);
}

TEST_F(GameStateTest, LeavingCustomerIsNeitherStoredNorCounted) {
    Write({{"save", I(1)},
           {"upNowCustomerNum", I(3)},
           {"upCustomerType1", I(4)},
           {"upCustomerType2", I(5)},
           {"upCustomerType3", I(6)}});
    gm()->DataLoad();
    // The tap on the middle customer: its count is taken back and it walks out.
    gm()->GetCustomerPtr(true, 1)->SetMoveState(CCustomer::kLeavingState);
    // The second argument is a change, not a new total: 3 - 1 = 2. Setting the leaving state above
    // does not lower the count, so both steps are needed to mimic the tap.
    gm()->SaveNowCustomerNum(true, -1);
    gm()->DataSave();
    EXPECT_EQ(store()->getIntegerForKey("upCustomerType1"), 4);
    // The remaining customers are stored without a gap: type 6 moves from the third key to the
    // second. Otherwise a load of two customers would bring back the one that left.
    EXPECT_EQ(store()->getIntegerForKey("upCustomerType2"), 6);

    GameManager* g = Restart();
    EXPECT_EQ(g->GetCustomerPtr(true, 0)->GetCustomerType(), 4);
    EXPECT_EQ(g->GetCustomerPtr(true, 1)->GetCustomerType(), 6);
    EXPECT_EQ(g->GetCustomerPtr(true, 2), nullptr);
}

TEST_F(GameStateTest, CustomerCountsNameTheirStreets) {
    gm()->DataLoad();
    gm()->SaveNowCustomerNum(true, 2);
    gm()->SaveNowCustomerNum(false, 5);
    EXPECT_EQ(store()->getIntegerForKey("upNowCustomerNum"), 2);
    // The flag has the opposite sense on loading: false returns the up count (2) and true the down
    // count (5). Passing the same flag to both calls would mix up the streets.
    EXPECT_EQ(gm()->LoadNowCustomerNum(false), 2);
    EXPECT_EQ(gm()->LoadNowCustomerNum(true), 5);
    // A new arrival counts itself; a restored one does not.
    delete new CCustomer(true, 3, false);
    delete new CCustomer(true, 3, true);
    // From 2 to 3: just one of the two constructions added itself, and deleting the customers took
    // nothing back.
    EXPECT_EQ(gm()->LoadNowCustomerNum(false), 3);
}

TEST_F(GameStateTest, TamperedValuesAreRepairedOnLoadAndRewritten) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* key;
        Stored stored;
        Stored repaired;
    };
    // A number out of range goes to the nearer end, such as 57 to 50 and -3 to 0. A float that is
    // not finite becomes 0, even plus infinity, rather than an upper limit.
    const Case cases[] = {
        {"upNowCustomerNum", I(57), I(50)},
        {"downNowCustomerNum", I(-3), I(0)},
        {"upCustomerType1", I(40), I(28)},
        {"upCustomerType1", I(-1), I(0)},
        {"shopLv2", I(9), I(5)},
        {"shopLv3", I(-4), I(0)},
        {"eventLv1", I(7), I(4)},
        {"eventType", I(5), I(4)},
        {"eventType", I(-2), I(0)},
        {"nowZukanPage", I(11), I(10)},
        {"createButton", I(6), I(4)},
        {"money", I(-5), I(0)},
        {"money", I(2000000), I(999999)},
        {"createTiming", F(nan), F(0.0f)},
        {"createTiming", F(inf), F(0.0f)},
        {"createTiming", F(-3.0f), F(0.0f)},
        {"friendPoint3", F(-inf), F(0.0f)},
        // Friend points only grow from 0.
        {"friendPoint30", F(-1e30f), F(0.0f)},
        // Counts only grow, and no play reaches a hundred million.
        {"createCustomerCount", I(INT_MAX), I(GameManager::kCountMax)},
        {"createCustomerCount", I(-1), I(0)},
        {"feverCount", I(INT_MAX), I(GameManager::kCountMax)},
        {"customerTapNum1", I(INT_MAX), I(GameManager::kCountMax)},
        {"customerTapNum30", I(INT_MIN), I(0)},
        {"tapNum", I(INT_MAX), I(GameManager::kCountMax)},
        {"tapNum", I(-9), I(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Each case needs its own store and manager, so the fixture's set-up and tear-down are run
        // by hand. SetUp leaves the log alone; without the clear, the first upCustomerType1 case
        // could satisfy the log check of the second.
        SetUp();
        logs.clear();
        // One up customer gives upCustomerType1 someone to belong to. The case's own key is
        // written afterwards, so a case for upNowCustomerNum replaces this 1.
        Write({{"save", I(1)}, {"upNowCustomerNum", I(1)}});
        Write({{c.key, c.stored}});
        gm()->DataLoad();
        // Read straight after the load, with no DataSave between, so the repair itself must reach
        // the store.
        EXPECT_EQ(Snapshot()[c.key], c.repaired);
        // The quotes keep one key from matching a longer one, such as friendPoint3 inside
        // friendPoint30.
        EXPECT_TRUE(Logged(std::string("\"") + c.key + "\""));
        EXPECT_TRUE(gm()->ValidateTables());
        TearDown();
    }
}

// The repaired counts decide how many customers are made: 57 becomes 50 and fills every up slot,
// while -3 becomes 0 and leaves every down slot null.
TEST_F(GameStateTest, RepairedCountsBoundTheCustomersLoaded) {
    Write({{"save", I(1)}, {"upNowCustomerNum", I(57)}, {"downNowCustomerNum", I(-3)}});
    gm()->DataLoad();
    for (int i = 0; i < GameManager::kStreetSlots; ++i) {
        EXPECT_NE(gm()->GetCustomerPtr(true, i), nullptr);
        EXPECT_EQ(gm()->GetCustomerPtr(false, i), nullptr);
    }
}

TEST_F(GameStateTest, CreateTimingIsTruncatedToWholeSeconds) {
    Write({{"save", I(1)}, {"createTiming", F(7.9f)}});
    gm()->DataLoad();
    // 7.9 gives 7: the fraction is cut off, not rounded.
    EXPECT_EQ(gm()->GetCreateTiming(), 7);
    gm()->SetCreateTiming(3.0e10f);  // beyond int: saturates rather than overflowing
    EXPECT_EQ(gm()->GetCreateTiming(), INT_MAX);
}

TEST_F(GameStateTest, MoneySaturatesAtTheCapOnly) {
    gm()->DataLoad();
    // Brings the money to 999499, so the next 1000 would make 1000499 and is cut to the cap.
    gm()->AddMoney(999499 - gm()->GetMoney());
    gm()->AddMoney(1000);
    EXPECT_EQ(gm()->GetMoney(), 999999);
    gm()->AddMoney(-1000000);  // callers check prices; no lower clamp
    EXPECT_EQ(gm()->GetMoney(), -1);
    // Starting from -1, the sum is INT_MAX - 1, which still fits an int before the cap applies.
    gm()->AddMoney(INT_MAX);
    EXPECT_EQ(gm()->GetMoney(), 999999);
}

TEST_F(GameStateTest, EventsUnlockByBuiltStalls) {
    gm()->DataLoad();
    // With only the first stall built, this call must not release the third event, index 2.
    // Release follows the number of stalls and is worked out in this call, hence the second call
    // after AddShopLv.
    gm()->SaveEventIsRelease();
    EXPECT_FALSE(gm()->GetIsEventRelease(2));
    gm()->AddShopLv(1);
    gm()->SaveEventIsRelease();
    EXPECT_TRUE(gm()->GetIsEventRelease(2));  // two stalls built
    EXPECT_FALSE(gm()->GetIsEventRelease(3));
}

TEST_F(GameStateTest, ClockSeamAndTimeDifferences) {
    GameManager::AdvanceRealTime(30);
    EXPECT_EQ(GameManager::GetRealTime(), kNow + 30);
    gm()->SetCreateStartTime();
    GameManager::AdvanceRealTime(12);
    // The start was stamped after the first advance, so only the later 12 seconds count.
    EXPECT_EQ(gm()->GetCreateElapsedTime(), 12);
    // A null source returns to the system clock and drops the 42 seconds advanced so far. The
    // tolerance of 1 covers a second ticking over between the two reads.
    GameManager::SetRealTimeSource(nullptr);
    EXPECT_LE(std::abs(GameManager::GetRealTime() - int(std::time(nullptr))), 1);

    // A tampered start time far in the past saturates instead of overflowing.
    GameManager::SetRealTimeSource([] { return INT_MAX; });
    Write({{"save", I(1)}, {"createStartTime", I(INT_MIN)}});
    gm()->DataLoad();
    // The true difference, INT_MAX - INT_MIN, is 4294967295 and does not fit an int.
    EXPECT_EQ(gm()->GetCreateElapsedTime(), INT_MAX);
}

// A store whose save mark is lost still holds a game: the new game that
// follows must not overwrite it without a copy kept beside it.
TEST_F(GameStateTest, NewGameOverAStoreWithProgressKeepsACopyFirst) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's directory.
    const fs::path dir = fs::temp_directory_path() / ("newgame_copy_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "store.db").string();
    // The pass with progress must come last, because its copy is opened after the loop. The flag
    // doubles as the expected result: settings alone cause neither a log line nor a copy.
    for (bool withProgress : {false, true}) {
        SCOPED_TRACE(withProgress);
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The manager goes before the store is switched, so the next gm() call builds a new one
        // for the file just opened.
        GameManager::DestroyInstanceForTest();
        eng::KeyValueStore* s = eng::KeyValueStore::openAt(path);
        s->setIntegerForKey("LocalizeType", 4);  // a setting, not progress
        if (withProgress) {
            s->setIntegerForKey("money", 5075);
            s->setIntegerForKey("shopLv1", 5);
        }
        // Puts the values on disk before the load. The save key is left out on purpose, which
        // makes DataLoad start a new game.
        s->flush();
        logs.clear();
        gm()->DataLoad();
        EXPECT_EQ(gm()->GetMoney(), 1500);
        EXPECT_EQ(Logged("no save mark"), withProgress);
        EXPECT_EQ(fs::exists(path + ".newgame-1"), withProgress);
    }
    GameManager::DestroyInstanceForTest();
    eng::KeyValueStore* copy = eng::KeyValueStore::openAt(path + ".newgame-1");
    EXPECT_EQ(copy->getIntegerForKey("money"), 5075);
    EXPECT_EQ(copy->getIntegerForKey("shopLv1"), 5);
    // Switches back to the in-memory store before the directory holding the open file is removed.
    eng::KeyValueStore::openAt("");
    fs::remove_all(dir);
}
