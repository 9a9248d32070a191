// The arrivals of the time away, in every branch: the attraction running
// or ended while away, fever running or ended while away, and a stored
// interval that cannot time arrivals.
#include "CustomerTestFixture.h"
#include "DumpedState.h"
#include "eng/AudioEngine.h"

namespace {

class SpawnAwayTest : public CustomerTest {};

TEST_F(SpawnAwayTest, EveryBranchCreatesTheArrivalsOfTheTimeAway) {
    // Times are seconds after the attraction was bought.
    struct Case {
        const char* name;
        int timeMax;
        float timing;
        int feverStart;  // -1: no fever
        int eventStart;  // -1: no event; an event runs 1800 s
        int saved, now;
        int arrivals;
        bool running, feverAfter;
        int countAfter, feverCountAfter;
    };
    const Case cases[] = {
        // (400 - 100) / 10 arrivals; the attraction goes on.
        {"attraction running", 1800, 10, -1, -1, 100, 400, 30, true, false, 31, 0},
        // (600 - 100) / 10 arrivals in what was left of it.
        {"attraction ended", 600, 10, -1, -1, 100, 3600, 50, false, false, 1, 0},
        // 180 attempts for half an hour; the two streets take 100.
        {"an hour after a half-hour attraction", 1800, 10, -1, -1, 0, 3600, 100, false, false, 1, 0},
        // 12 / 8 arrivals; the fever's extra ones are not used while it runs on.
        {"fever running, attraction running", 1800, 8, 100, -1, 100, 112, 1, true, true, 2, 1},
        // Fever arrivals of the one second away: 1 / 0.08 - 1 / 8 = 12; the
        // fever ends with the attraction.
        {"fever running, attraction ended", 100, 8, 95, -1, 103, 104, 12, false, false, 1, 0},
        // The fever ends and the attraction runs on, as in play: 95 / 8 normal
        // arrivals and the fever's 10 / 0.08 - 10 / 8 = 124, of which the two
        // streets take 100; the fever's do not count as timed arrivals.
        {"fever ended, attraction running", 1800, 8, 100, -1, 105, 200, 100, true, false, 12, 0},
        // The same with room for all: 95 / 30 = 3 and 10 / 0.3 - 10 / 30 = 33.
        {"fever ended, attraction running, streets not full", 1800, 30, 100, -1, 105, 200, 36, true, false, 4,
         0},
        // Fever arrivals of its last 3 seconds: 3 / 0.08 - 3 / 8 = 37.
        {"fever ended, attraction ended", 110, 8, 100, -1, 112, 200, 37, false, false, 1, 0},
        // A running event keeps the attraction going past its end, as the
        // frame clock does: (700 - 100) / 10 arrivals.
        {"event running past the attraction", 600, 10, -1, 0, 100, 700, 60, true, false, 61, 0},
        // Arrivals until the event ended at 1800: (1800 - 100) / 30.
        {"event ended after the attraction", 600, 30, -1, 0, 100, 3600, 56, false, false, 1, 0},
        // The event ended before the attraction did: (2400 - 100) / 10, of
        // which the two streets take 100.
        {"event ended before the attraction", 2400, 10, -1, -1700, 100, 3600, 100, false, false, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshGame();
        GameManager::SetRealTimeSource([] { return kNow; });
        BuildStalls({5, 5, 5, 5, 5});
        gm()->SeedRandom(21);
        gm()->SetCreateStartTime();
        gm()->SetCreateTimeMax(c.timeMax);
        gm()->SetCreateTiming(c.timing);
        gm()->SetCanCreateCustomer(true);
        gm()->ResetCreateCustomerCount();
        if (c.feverStart >= 0) {
            GameManager::AdvanceRealTime(c.feverStart);
            gm()->SetFeverStartTime();
            gm()->SetIsFeverTime(true);
            GameManager::AdvanceRealTime(-c.feverStart);
        }
        if (c.eventStart != -1) {
            GameManager::AdvanceRealTime(c.eventStart);
            gm()->SetEventStartTime();
            gm()->SetIsEventAction(true);
            GameManager::AdvanceRealTime(-c.eventStart);
        }
        store()->setIntegerForKey("saveTime", kNow + c.saved);
        GameManager::AdvanceRealTime(c.now);
        eng::AudioEngine::getInstance()->stopBackgroundMusic();

        gm()->CreateEndTimeCustomer();
        EXPECT_EQ(CountCustomers(), c.arrivals);
        EXPECT_EQ(gm()->GetCanCreateCustomer(), c.running);
        EXPECT_EQ(gm()->GetIsFeverTime(), c.feverAfter);
        EXPECT_EQ(gm()->GetCreateCustomerCount(), c.countAfter);
        EXPECT_EQ(DumpedState().Number("feverCount"), c.feverCountAfter);
        bool feverEnded = c.feverStart >= 0 && !c.feverAfter;
        EXPECT_EQ(eng::AudioEngine::getInstance()->getCurrentMusic(), feverEnded ? "BGM_001.mp3" : "");
    }
}

TEST_F(SpawnAwayTest, IntervalBelowASecondCreatesNoArrivalsAndSaysSo) {
    for (float timing : {0.0f, 0.5f}) {
        SCOPED_TRACE(timing);
        FreshGame();
        GameManager::SetRealTimeSource([] { return kNow; });
        BuildStalls({5, 5, 5, 5, 5});
        gm()->SetCreateStartTime();
        gm()->SetCreateTimeMax(1800);
        gm()->SetCreateTiming(timing);
        gm()->SetCanCreateCustomer(true);
        gm()->ResetCreateCustomerCount();
        store()->setIntegerForKey("saveTime", kNow + 100);
        GameManager::AdvanceRealTime(400);
        logs.clear();
        gm()->CreateEndTimeCustomer();
        EXPECT_EQ(CountCustomers(), 0);
        EXPECT_TRUE(Logged("\"createTiming\""));
    }
}

// No stall built (a corrupt save): no kind of visitor can come, so the
// arrivals of a very long time away stop at the first that finds no one,
// instead of drawing for each of them, and still count as the attraction's.
TEST_F(SpawnAwayTest, NoVisitorThatCanComeEndsTheArrivalsOfALongTimeAway) {
    FreshGame();
    GameManager::SetRealTimeSource([] { return kNow; });
    gm()->SetCreateStartTime();
    gm()->SetCreateTimeMax(3600);
    gm()->SetCreateTiming(1.0f);
    gm()->SetCanCreateCustomer(true);
    gm()->ResetCreateCustomerCount();
    store()->setInteger64ForKey("saveTime", kNow - 4000000000LL);
    gm()->CreateEndTimeCustomer();
    EXPECT_EQ(CountCustomers(), 0);
    EXPECT_TRUE(gm()->GetCanCreateCustomer());
    EXPECT_EQ(gm()->GetCreateCustomerCount(), GameManager::kCountMax);
}

}  // namespace
