// The game's clock past 2038-01-19 03:14:07, the last second a 32-bit count
// of Unix seconds holds: times are 64-bit, so the clock goes on, timers that
// run across the limit end, and a save made after it reads back the same.
// The clock rule's repairs of stored times far off the clock hold at any
// distance.
#include <stdlib.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "CustomerTestFixture.h"
#include "state/Saturate.h"
#include "state/WallClock.h"

namespace {

const int64_t kLimit = INT_MAX;

// A fresh folder for a store file, removed at the end.
struct StoreFolder {
    StoreFolder() {
        char pattern[] = "/tmp/yomise-clock-XXXXXX";
        folder = mkdtemp(pattern) ? pattern : "";
    }
    ~StoreFolder() { std::filesystem::remove_all(folder); }
    std::string folder;
};

class ClockLimitTest : public CustomerTest {
protected:
    void SetUp() override {
        CustomerTest::SetUp();
        GameManager::SetRealTimeSource([this] { return clock; });
    }

    // A minute-long attraction with a visitor every 10 s, bought now.
    static void BuyAttraction() {
        gm()->SetCreateStartTime();
        gm()->SetCreateTimeMax(60);
        gm()->SetCreateTiming(10.0f);
        gm()->SetCanCreateCustomer(true);
        gm()->ResetCreateCustomerCount();
    }

    // Whole seconds of 60 frames, the clock a second on after each; the
    // arrivals of each second are counted into `arrivals`.
    void Play(int seconds, std::vector<int>& arrivals) {
        for (int s = 0; s < seconds; ++s) {
            const int before = CountCustomers();
            for (int f = 0; f < 60; ++f) gm()->UpdateCustomer(kStep);
            arrivals.push_back(CountCustomers() - before);
            ++clock;
        }
    }

    int64_t clock = kLimit - 30;
};

}  // namespace

TEST_F(ClockLimitTest, AnAttractionRunningAcrossTheLimitBringsItsVisitorsAndEnds) {
    FreshGame();
    BuildStalls({5, 5, 5, 5, 5});
    BuyAttraction();
    std::vector<int> arrivals;
    Play(100, arrivals);
    EXPECT_EQ(GameManager::GetRealTime(), kLimit + 70) << "the clock goes on past the limit";
    int afterLimit = 0;
    for (int s = 31; s < 100; ++s) afterLimit += arrivals[s];
    EXPECT_EQ(afterLimit, 4) << "those of the seconds 31, 41, 51 and 61 come after the limit";
    EXPECT_FALSE(gm()->GetCanCreateCustomer()) << "the minute is over";
    EXPECT_EQ(gm()->GetCreateCustomerCount(), 1);
}

// Saved after the limit into the store's file and read by the next process:
// every time key holds the 64-bit value, and the load sees the timers as
// they were.
TEST_F(ClockLimitTest, TimesSavedAfterTheLimitReadBackTheSame) {
    const int64_t kCases[] = {kLimit + 1, 4102444800 /* 2100-01-01 */, 253402300799 /* 9999-12-31 */};
    for (int64_t when : kCases) {
        SCOPED_TRACE(when);
        StoreFolder dir;
        ASSERT_FALSE(dir.folder.empty());
        const std::string path = dir.folder + "/store.db";
        eng::KeyValueStore::openAt(path);
        GameManager::DestroyInstanceForTest();
        clock = when - 100;
        gm()->DataLoad();
        BuyAttraction();
        gm()->SetCreateTimeMax(3600);
        gm()->SetEventStartTime();
        gm()->SetIsEventAction(true);
        clock = when - 5;
        gm()->SetFeverStartTime();
        gm()->SetIsFeverTime(true);
        clock = when;
        gm()->DataSave();
        eng::KeyValueStore::openAt(path);
        for (const char* key : {"createStartTime", "eventStartTime"})
            EXPECT_EQ(store()->entries().at(key).number, double(when - 100)) << key;
        EXPECT_EQ(store()->entries().at("feverStartTime").number, double(when - 5));
        EXPECT_EQ(store()->entries().at("saveTime").number, double(when));

        clock = when + 10;
        Restart();
        EXPECT_EQ(gm()->GetCreateStartTime(), when - 100);
        EXPECT_EQ(gm()->GetEventStartTime(), when - 100);
        EXPECT_EQ(gm()->GetCreateElapsedTime(), 110);
        EXPECT_EQ(gm()->GetEventElapsedTime(), 110);
        EXPECT_EQ(gm()->GetFeverTime(), 15) << "still running at its last second";
        EXPECT_TRUE(gm()->GetCanCreateCustomer());
        GameManager::DestroyInstanceForTest();
        eng::KeyValueStore::openAt("");
    }
}

// The clock rule's repairs at 64-bit distances, the clock past the limit: a
// save from far ahead moves the timers back by its gap, a start far ahead
// starts at the load, a start or a save far back is a long absence, and
// nothing overflows on the way (the sanitizer build checks).
TEST_F(ClockLimitTest, StoredTimesFarOffTheClockAreRepairedAsBefore) {
    const int64_t kFar = int64_t{1} << 40;  // some 35,000 years
    const int64_t now = kLimit + 1000;
    const struct {
        const char* what;
        int64_t createStart, saveTime;
        int elapsed;  // of the attraction, after the load
        bool running;
        int maxVisitors;
    } cases[] = {
        {"a save from far ahead", now + kFar - 100, now + kFar, 100, true, 0},
        {"a start far ahead", now + kFar, now - 10, 0, true, 1},
        {"a start far back", -kFar, now - 100, INT_MAX, false, 0},
        {"a save far back", now - 100, -kFar, 100, true, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FreshGame();
        clock = now;
        store()->setInteger64ForKey("createStartTime", c.createStart);
        store()->setInteger64ForKey("saveTime", c.saveTime);
        LoadStreets({}, {},
                    {{"shopLv1", I(1)},
                     {"canCreateCustomer", B(true)},
                     {"createTimeMax", I(1800)},
                     {"createTiming", F(10)}});
        EXPECT_EQ(gm()->GetCreateElapsedTime(), c.elapsed);
        EXPECT_EQ(gm()->GetCanCreateCustomer(), c.running);
        EXPECT_LE(CountCustomers(), c.maxVisitors);
        EXPECT_GE(gm()->GetCreateCustomerCount(), 0);
    }
}

// Sources and jumps at the ends of 64 bits saturate to the times' range.
TEST_F(ClockLimitTest, TheClockSaturatesAtTheEndsOfItsRange) {
    const int64_t kEdges[] = {INT64_MAX, INT64_MIN};
    for (int64_t edge : kEdges) {
        clock = edge;
        GameManager::SetRealTimeSource([this] { return clock; });
        EXPECT_EQ(GameManager::GetRealTime(), edge > 0 ? kTimeLimit : -kTimeLimit);
        GameManager::AdvanceRealTime(edge);
        GameManager::AdvanceRealTime(edge);
        EXPECT_EQ(GameManager::GetRealTime(), edge > 0 ? kTimeLimit : -kTimeLimit);
    }
}

// The one reading of the system's clock: whole seconds toward zero; a
// 32-bit time_t that wrapped past the limit reads on as unsigned.
TEST(WallClockTest, SystemSecondsBecomeWholeUnixSeconds) {
    EXPECT_EQ(UnixSecondsOf(int64_t{1700000000}, 999999L), 1700000000);
    EXPECT_EQ(UnixSecondsOf(int64_t{4102444800}, 0L), 4102444800);
    EXPECT_EQ(UnixSecondsOf(int64_t{-5}, 500000L), -4);
    EXPECT_EQ(UnixSecondsOf(int64_t{-5}, 0L), -5);
    EXPECT_EQ(UnixSecondsOf(int32_t{1700000000}, 5L), 1700000000);
    EXPECT_EQ(UnixSecondsOf(int32_t{INT_MAX}, 0L), kLimit);
    EXPECT_EQ(UnixSecondsOf(int32_t{INT_MIN}, 0L), kLimit + 1) << "one second past the limit, wrapped";
    EXPECT_EQ(UnixSecondsOf(int32_t{-1}, 0L), 4294967295) << "2106-02-07 06:28:15";
    const int64_t system =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    EXPECT_LE(std::abs(WallClockSeconds() - system), 1);
}
