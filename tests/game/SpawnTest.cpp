// Customer arrival: the rarity roll, the weighted type choice, the stalls
// that allow a type, full streets, and the arrival clock frame by frame.
#include <climits>
#include <utility>

#include "CustomerTestFixture.h"
#include "eng/AudioEngine.h"

namespace {

using Arrival = std::pair<int, int>;  // (whole seconds since the start, frame within that second)

class SpawnTest : public CustomerTest {
protected:
    // Rarity of the one customer a CreateCustomer call made.
    static int OnlyArrivalType() {
        std::vector<CCustomer*> all = Customers(true);
        for (CCustomer* c : Customers(false)) all.push_back(c);
        EXPECT_EQ(all.size(), 1u);
        return all.empty() ? -1 : all[0]->GetCustomerType();
    }

    static void StartAttraction(int seconds, float timing) {
        gm()->SetCreateStartTime();
        gm()->SetCreateTimeMax(seconds);
        gm()->SetCreateTiming(timing);
        gm()->SetCanCreateCustomer(true);
        gm()->ResetCreateCustomerCount();
    }

    // Runs whole seconds of 60 frames each, the clock moving on between
    // seconds, and lists the frames in which customers arrived.
    static std::vector<Arrival> RunSeconds(int from, int to, Arrival* attractionEnd = nullptr) {
        std::vector<Arrival> arrivals;
        for (int s = from; s < to; ++s) {
            for (int f = 0; f < 60; ++f) {
                int before = CountCustomers();
                gm()->UpdateCustomer(kStep);
                for (int k = before; k < CountCustomers(); ++k) arrivals.push_back({s, f});
                if (attractionEnd && !gm()->GetCanCreateCustomer() && attractionEnd->first < 0)
                    *attractionEnd = {s, f};
            }
            GameManager::AdvanceRealTime(1);
        }
        return arrivals;
    }
};

TEST_F(SpawnTest, RarityRollSplitsEightyEighteenThree) {
    const std::pair<int, int> cases[] = {{0, 0}, {79, 0}, {80, 1}, {97, 1}, {98, 2}, {100, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE("roll " + std::to_string(c.first));
        FreshGame();
        BuildStalls({5, 5, 5, 5, 5});
        SeedWhere([&](CRandom& r) { return r.GetRandom(0, 100) == c.first; });
        gm()->CreateCustomer();
        EXPECT_EQ(CCustomer::GetCustomerData(OnlyArrivalType()).rarity, c.second);
    }
}

TEST_F(SpawnTest, WeightedDrawPicksFirstCandidateReachingTheRoll) {
    // Rare candidates in order: 5 (15), 11 (8), 17 (6), 23 (8), 27 (7); sum 44.
    const std::pair<int, int> cases[] = {{0, 5},   {15, 5},  {16, 11}, {23, 11}, {24, 17},
                                         {29, 17}, {30, 23}, {37, 23}, {38, 27}, {44, 27}};
    for (const auto& c : cases) {
        SCOPED_TRACE("weight roll " + std::to_string(c.first));
        FreshGame();
        BuildStalls({5, 5, 5, 5, 5});
        SeedWhere([&](CRandom& r) { return r.GetRandom(0, 100) >= 98 && r.GetRandom(0, 44) == c.first; });
        gm()->CreateCustomer();
        EXPECT_EQ(OnlyArrivalType(), c.second);
    }
}

TEST_F(SpawnTest, ArrivalsComeOnlyFromBuiltStallsAndRareFallsBackToCommon) {
    // Stall 0 at level 1 allows type 12 (common) and type 1 (uncommon); its
    // rare type 27 needs level 2, so a rare roll falls back to the commons.
    BuildStalls({1});
    gm()->SeedRandom(3);
    std::vector<int> seen(CCustomer::kWalkingTypes, 0);
    for (int k = 0; k < 100; ++k) gm()->CreateCustomer();
    for (bool upper : {true, false}) {
        for (CCustomer* c : Customers(upper)) ++seen[c->GetCustomerType()];
    }
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[12], 0);
    EXPECT_EQ(seen[1] + seen[12], CountCustomers());

    FreshGame();
    BuildStalls({1});
    SeedWhere([](CRandom& r) { return r.GetRandom(0, 100) >= 98; });
    gm()->CreateCustomer();
    EXPECT_EQ(OnlyArrivalType(), 12);
}

TEST_F(SpawnTest, FullStreetTakesNoOneAndTheOtherStreetIsNotTried) {
    // Draws of one arrival: rarity, weight (11 for the uncommon type 1, else
    // 9 for type 12), then the street.
    auto streetDraw = [](CRandom& r) {
        int rarityRoll = r.GetRandom(0, 100);
        r.GetRandom(0, rarityRoll >= 80 && rarityRoll <= 97 ? 11 : 9);
        return r.GetRandom(0, 100);
    };
    for (bool toLower : {true, false}) {
        SCOPED_TRACE(toLower ? "drawn for the full lower street" : "drawn for the upper street");
        FreshGame();
        LoadStreets({}, std::vector<int>(GameManager::kStreetSlots, 0), {{"shopLv1", I(1)}});
        SeedWhere([&](CRandom& r) { return (streetDraw(r) <= 49) == toLower; });
        gm()->CreateCustomer();
        EXPECT_EQ(Customers(false).size(), size_t(GameManager::kStreetSlots));
        EXPECT_EQ(Customers(true).size(), toLower ? 0u : 1u);
        EXPECT_EQ(store()->getIntegerForKey("downNowCustomerNum"), GameManager::kStreetSlots);
    }
}

TEST_F(SpawnTest, SixtySecondsAtTenGiveSixArrivalsTheLastAsTheAttractionEnds) {
    BuildStalls({1});
    gm()->SeedRandom(11);
    StartAttraction(60, 10.0f);
    Arrival end{-1, -1};
    std::vector<Arrival> arrivals = RunSeconds(0, 70, &end);
    EXPECT_EQ(arrivals, (std::vector<Arrival>{{11, 0}, {21, 0}, {31, 0}, {41, 0}, {51, 0}, {61, 0}}));
    EXPECT_EQ(end, Arrival(61, 0));
    EXPECT_EQ(gm()->GetCreateCustomerCount(), 1);
}

TEST_F(SpawnTest, EventRunningPastTheEndKeepsArrivalsGoingUntilItEnds) {
    BuildStalls({1});
    gm()->SeedRandom(12);
    gm()->SetIsEventAction(true);
    gm()->SetEventStartTime();
    StartAttraction(60, 10.0f);
    std::vector<Arrival> arrivals = RunSeconds(0, 100);
    ASSERT_EQ(arrivals.size(), 9u);
    EXPECT_EQ(arrivals.back(), Arrival(91, 0));
    EXPECT_TRUE(gm()->GetCanCreateCustomer());

    GameManager::AdvanceRealTime(1800 - 100 + 1);  // the event's half hour is over
    gm()->UpdateCustomer(kStep);
    EXPECT_FALSE(gm()->GetIsEventAction());
    EXPECT_FALSE(gm()->GetCanCreateCustomer());
}

TEST_F(SpawnTest, FeverBringsTenArrivalsAtTheStartOfEachSecondThenEnds) {
    BuildStalls({1});
    gm()->SeedRandom(13);
    StartAttraction(3600, 10.0f);
    gm()->SetIsFeverTime(true);
    gm()->SetFeverStartTime();
    std::vector<Arrival> expected;
    for (int s = 1; s <= 2; ++s) {
        for (int f = 0; f < 10; ++f) expected.push_back({s, f});
    }
    EXPECT_EQ(RunSeconds(0, 3), expected);

    eng::AudioEngine::getInstance()->clearHistory();
    GameManager::AdvanceRealTime(13);  // fever time 16 s
    gm()->UpdateCustomer(kStep);
    EXPECT_FALSE(gm()->GetIsFeverTime());
    EXPECT_EQ(eng::AudioEngine::getInstance()->getCurrentMusic(), "BGM_001.mp3");
    EXPECT_TRUE(eng::AudioEngine::getInstance()->isCurrentMusicLooping());
}

TEST_F(SpawnTest, NoEligibleTypeCreatesNothingButTheCountAdvances) {
    gm()->SeedRandom(14);
    StartAttraction(60, 10.0f);
    RunSeconds(0, 25);
    EXPECT_EQ(CountCustomers(), 0);
    EXPECT_EQ(gm()->GetCreateCustomerCount(), 3);
}

}  // namespace

// Stored counts at the top of their range never overflow as they grow: the
// load's catch-up, the arrival clock, fever arrivals and tap counts all stop
// at the cap, and a tampered maximum cannot flood the streets.
TEST_F(SpawnTest, CountsAtTheirMaximumStopThereAsTheyGrow) {
    const int kMax = GameManager::kCountMax;
    LoadStreets({}, {},
                {{"shopLv1", I(5)},
                 {"canCreateCustomer", B(true)},
                 {"createTimeMax", I(1800)},
                 {"createStartTime", I(kNow - 100)},
                 {"createTiming", F(10.0f)},
                 {"saveTime", I(kNow - 100)},
                 {"createCustomerCount", I(INT_MAX)},
                 {"customerTapNum1", I(INT_MAX)}});
    EXPECT_EQ(CountCustomers(), 10) << "the 100 s away, at one arrival every 10 s";
    EXPECT_EQ(gm()->GetCreateCustomerCount(), kMax);
    GameManager::AdvanceRealTime(20);
    for (int f = 0; f < 120; ++f) gm()->UpdateCustomer(kStep);
    EXPECT_EQ(CountCustomers(), 10) << "the next arrival is a hundred million intervals away";
    EXPECT_EQ(gm()->GetCreateCustomerCount(), kMax);

    gm()->AddCreateCustomerCount(INT_MAX);
    EXPECT_EQ(gm()->GetCreateCustomerCount(), kMax);
    for (int k = 0; k < 3; ++k) gm()->SaveCustomerDedeat(0);
    EXPECT_EQ(gm()->GetIsCustomerTapNum(0), kMax);
}
