// The simulated player and what the simulator writes down, on the booted
// game: the player's touches go through the event dispatcher and the main
// scene's listener like a player's, and the recorder counts arrivals, taps
// and money from the live state.
#include "MainSceneFixture.h"
#include "actors/CCustomer.h"
#include "sim/SimPlayer.h"
#include "sim/SimRecorder.h"
#include "sim/SimStyle.h"

namespace {

float FriendPoints() {
    float sum = 0.0f;
    for (int t = 0; t < GameManager::kCustomerTypes; ++t)
        sum += GameManager::GetInstance()->GetNowFriendPoint(t);
    return sum;
}

// Visitors that walk in on either street while the player acts.
void CallInVisitors(int n) {
    for (int i = 0; i < n; ++i) GameManager::GetInstance()->CreateCustomer();
}

const CCustomer* FirstCustomer() {
    for (int i = 0; i < 2 * GameManager::kStreetSlots; ++i) {
        if (const CCustomer* c = GameManager::GetInstance()->GetCustomerPtr(i >= 50, i % 50))
            return c;
    }
    return nullptr;
}

}  // namespace

// A listener ahead of the game's that swallows every touch leaves the player
// powerless: it has no way round the routing. Without it, the same player
// calls in visitors, opens a stall and starts an event through the windows
// and taps visitors, from the new game's 1500.
TEST_F(MainSceneTest, SimulatedTouchesTakeThePlayersRoad) {
    ASSERT_NO_FATAL_FAILURE(BootToStreets());
    gm()->SeedRandom(1);
    eng::Director::getInstance()->setDrawing(false);  // as the simulator plays
    ASSERT_EQ(gm()->GetMoney(), 1500);
    SimPlayer player(*SimStyle::Find("tapper"));
    player.BeginSession();
    auto play = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            player.Act(3600);
            Frame();
        }
    };
    auto* wall = eng::EventListenerTouchOneByOne::create();
    wall->setSwallowTouches(true);
    wall->onTouchBegan = [](eng::Touch*, void*) { return true; };
    Dispatcher()->addEventListenerWithFixedPriority(wall, 0);
    CallInVisitors(6);
    play(600);
    EXPECT_GT(player.GetFinger().GetTapCount(), 5) << "the player kept trying";
    EXPECT_FALSE(gm()->GetCanCreateCustomer());
    EXPECT_EQ(gm()->GetShopLv(1), 0);
    EXPECT_EQ(gm()->GetMoney(), 1500);
    EXPECT_EQ(FriendPoints(), 0.0f) << "no visitor was tapped";

    Dispatcher()->removeEventListener(wall);
    play(900);
    EXPECT_TRUE(gm()->GetCanCreateCustomer());
    EXPECT_EQ(gm()->GetCreateTimeMax(), 900)
        << "the quickest visitors while playing: every 8 s for 15 minutes";
    EXPECT_EQ(gm()->GetShopLv(1), 1) << "the cheapest upgrade: opening a stall for 1000";
    EXPECT_TRUE(gm()->GetIsEventAction());
    EXPECT_GT(FriendPoints(), 0.0f);
    EXPECT_EQ(Probe().iconManager()->GetOpenWindowKind(), CIconManager::WINDOW_NONE) << "closed behind it";
}

// Arrivals are new customers in the tables, taps are customers sent home;
// a tap's coins are earned when it makes them, a purchase is spent, and a
// coin that finds the wallet full is lost. Rows close the simulated hours.
TEST_F(MainSceneTest, RecorderCountsArrivalsTapsAndMoneyByTheHour) {
    ASSERT_NO_FATAL_FAILURE(BootToStreets());
    gm()->SeedRandom(1);
    eng::Director::getInstance()->setDrawing(false);  // as the simulator plays
    SimRecorder recorder;
    recorder.Start(kNow);
    recorder.Observe(kNow, false);
    CallInVisitors(1);
    Frames(300);  // on its street by now
    const CCustomer* c = FirstCustomer();
    ASSERT_NE(c, nullptr);
    const int value = CCustomer::GetCustomerData(c->GetCustomerType()).price / 25 * 25;
    recorder.Observe(kNow, false);
    Touch(c->GetSprite()->getPosition());
    recorder.Observe(kNow, true);
    gm()->AddMoney(-1000);
    recorder.Observe(kNow, true);
    CallInVisitors(2);
    Frames(300);  // the coins reach the wallet
    recorder.Observe(kNow, false);
    recorder.CloseHours(kNow + 2 * SimRecorder::kHourSeconds + 10);

    const std::vector<SimRow>& rows = recorder.GetRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].hour, 1);
    EXPECT_EQ(rows[0].arrivals, 3);
    EXPECT_EQ(rows[0].taps, 1);
    EXPECT_EQ(rows[0].earned, value);
    EXPECT_EQ(rows[0].spent, 1000);
    EXPECT_EQ(rows[0].lost, 0);
    EXPECT_EQ(rows[0].money, 1500 - 1000 + value);
    EXPECT_EQ(rows[0].inFlight, 0);
    EXPECT_EQ(rows[1].hour, 2);
    EXPECT_EQ(rows[1].arrivals + rows[1].taps, 0) << "a quiet hour";
    EXPECT_EQ(rows[1].earned, value);

    gm()->AddMoney(GameManager::kMoneyMax);
    SimRecorder full;
    full.Start(kNow);
    full.Observe(kNow, false);
    for (int i = 0; i < 2 * GameManager::kStreetSlots; ++i) {
        const CCustomer* w = gm()->GetCustomerPtr(i >= 50, i % 50);
        if (w && w->GetMoveState() != CCustomer::kLeavingState)
            Touch(w->GetSprite()->getPosition());
    }
    full.Observe(kNow, true);
    Frames(300);
    full.Observe(kNow, false);
    full.CloseHours(kNow + SimRecorder::kHourSeconds);
    ASSERT_EQ(full.GetRows().size(), 1u);
    EXPECT_GT(full.GetRows()[0].earned, 0);
    EXPECT_EQ(full.GetRows()[0].lost, full.GetRows()[0].earned) << "every coin found the wallet full";
    EXPECT_EQ(full.GetRows()[0].money, GameManager::kMoneyMax);
}
