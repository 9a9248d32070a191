// The wall clock moved: set back, a gap counts as no time at all (the
// attraction, event and fever keep what they had run, and an absence that
// ends before it began brings nobody); moved far forward, everything that
// ran out ends once and the time away fills no more than the streets.
#include "CustomerTestFixture.h"
#include "eng/AudioEngine.h"

namespace {

const int kYear = 365 * 86400;

class ClockChangeTest : public CustomerTest {
protected:
    // Bought at kNow: half an hour, one visitor every 10 s; an event started
    // with it and a fever 590 s later. The clock then stands at kNow + 600,
    // where the arrival clock has run once.
    void StartEverything() {
        FreshGame();
        clock = kNow;
        GameManager::SetRealTimeSource([this] { return clock; });
        BuildStalls({5, 5, 5, 5, 5});
        gm()->SetCreateStartTime();
        gm()->SetCreateTimeMax(1800);
        gm()->SetCreateTiming(10.0f);
        gm()->SetCanCreateCustomer(true);
        gm()->ResetCreateCustomerCount();
        gm()->SetEventStartTime();
        gm()->SetIsEventAction(true);
        clock = kNow + 590;
        gm()->SetFeverStartTime();
        gm()->SetIsFeverTime(true);
        clock = kNow + 600;
        gm()->UpdateCustomer(kStep);
    }
    // Moves the clock and lets the game see it: a frame of play, or a trip
    // away (saved before the move) and the return.
    void MoveClock(int seconds, bool away) {
        if (away)
            gm()->DataSave();
        clock += seconds;
        if (away)
            gm()->CreateEndTimeCustomer();
        else
            gm()->UpdateCustomer(kStep);
    }

    int clock = kNow;
};

TEST_F(ClockChangeTest, ASetBackClockCountsTheGapAsNoTime) {
    for (bool away : {false, true}) {
        for (int back : {3600, kYear}) {
            SCOPED_TRACE(std::string(away ? "away, " : "in play, ") + std::to_string(back) + " s back");
            StartEverything();
            const int before = CountCustomers();
            MoveClock(-back, away);
            // Away brings nobody; a frame of play may bring the one visitor that was due.
            EXPECT_LE(CountCustomers() - before, away ? 0 : 1);
            EXPECT_EQ(gm()->GetCreateElapsedTime(), 600);
            EXPECT_EQ(gm()->GetEventElapsedTime(), 600);
            EXPECT_EQ(gm()->GetFeverTime(), 10);
            // The fever's last 5 s, then the rest of the event's half hour.
            clock += 6;
            gm()->UpdateCustomer(kStep);
            EXPECT_FALSE(gm()->GetIsFeverTime());
            clock += 1200;
            gm()->UpdateCustomer(kStep);
            EXPECT_FALSE(gm()->GetIsEventAction());
            EXPECT_FALSE(gm()->GetCanCreateCustomer());
        }
    }
}

TEST_F(ClockChangeTest, AFarForwardClockEndsEverythingOnce) {
    for (bool away : {false, true}) {
        SCOPED_TRACE(away ? "away" : "in play");
        StartEverything();
        const int before = CountCustomers();
        MoveClock(10 * kYear, away);
        gm()->UpdateCustomer(kStep);
        EXPECT_FALSE(gm()->GetIsFeverTime());
        EXPECT_FALSE(gm()->GetIsEventAction());
        EXPECT_FALSE(gm()->GetCanCreateCustomer());
        EXPECT_GE(gm()->GetCreateCustomerCount(), 0);
        // In play a frame brings at most one; away, the streets take at most 100.
        EXPECT_LE(CountCustomers() - before, away ? 100 : 1);
    }
}

// A reward watched after the attraction ended starts a fever with nobody to
// bring: it still ends after its 15 s.
TEST_F(ClockChangeTest, AFeverWithNoAttractionEndsAfterItsTime) {
    StartEverything();
    gm()->SetCanCreateCustomer(false);
    gm()->SetFeverStartTime();
    clock += 16;
    gm()->UpdateCustomer(kStep);
    EXPECT_FALSE(gm()->GetIsFeverTime());
    EXPECT_EQ(eng::AudioEngine::getInstance()->getCurrentMusic(), "BGM_001.mp3");
}

// Saved 100 s into the attraction with a fever flag whose 15 s had run out
// (the guide held the arrival clock), back an hour later: the attraction's
// remaining 1700 s bring 170 attempts, of which the streets take 100. The
// fever that ended before the save takes none of them away.
TEST_F(ClockChangeTest, AFeverOverBeforeTheSaveTakesNoArrivalsAway) {
    StartEverything();
    clock = kNow;
    gm()->SetFeverStartTime();
    clock = kNow + 100;
    gm()->DataSave();
    clock = kNow + 3700;
    const int before = CountCustomers();
    gm()->CreateEndTimeCustomer();
    EXPECT_EQ(CountCustomers(), std::min(100, before + 170));
    EXPECT_FALSE(gm()->GetIsFeverTime());
    EXPECT_FALSE(gm()->GetCanCreateCustomer());
}

// A stored start a year ahead of the clock (a store from elsewhere) would
// hold the attraction for a year: it starts at the load instead.
TEST_F(ClockChangeTest, AStoredStartAheadOfTheClockStartsAtTheLoad) {
    LoadStreets({}, {},
                {{"canCreateCustomer", {Type::BOOL, 1}},
                 {"createStartTime", I(kNow + kYear)},
                 {"createTimeMax", I(1800)},
                 {"createTiming", {Type::FLOAT, 10}},
                 {"saveTime", I(kNow - 10)}});
    EXPECT_EQ(gm()->GetCreateElapsedTime(), 0);
    GameManager::AdvanceRealTime(1801);
    gm()->UpdateCustomer(kStep);
    EXPECT_FALSE(gm()->GetCanCreateCustomer());
}

}  // namespace
