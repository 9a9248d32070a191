// A return from the background brings the arrivals of the time away once,
// whether the player comes back to the title or to the streets.
#include "MainSceneFixture.h"

namespace {

int CountCustomers() {
    int n = 0;
    for (int i = 0; i < GameManager::kStreetSlots; ++i) {
        n += GameManager::GetInstance()->GetCustomerPtr(true, i) != nullptr;
        n += GameManager::GetInstance()->GetCustomerPtr(false, i) != nullptr;
    }
    return n;
}

}  // namespace

TEST_F(MainSceneTest, TimeAwayBringsItsArrivalsOnceOnTheTitleOrInTheStreets) {
    for (bool inStreets : {false, true}) {
        SCOPED_TRACE(inStreets ? "back to the streets" : "back to the title");
        if (inStreets)
            BootToStreets();
        else
            BootToTitle();
        store()->setIntegerForKey("isStartHelp", 1);
        // An attraction bought now: one arrival every 10 s for half an hour.
        gm()->SetCreateTimeMax(1800);
        gm()->SetCreateTiming(10.0f);
        gm()->SetCreateStartTime();
        gm()->ResetCreateCustomerCount();
        gm()->SetCanCreateCustomer(true);

        app->applicationDidEnterBackground();
        GameManager::AdvanceRealTime(600);
        app->applicationWillEnterForeground();
        Frames(120);
        if (!inStreets) {
            Touch(320, 568);
            for (int i = 0; i < 600 && !gm()->GetIsGameMain(); ++i) Frame();
            ASSERT_TRUE(gm()->GetIsGameMain());
            Frames(2);
        }
        EXPECT_EQ(CountCustomers(), 60) << "600 s at one arrival every 10 s";
        EXPECT_EQ(gm()->GetCreateCustomerCount(), 61) << "the next arrival is the one due at 610 s";
        Shutdown();
        OpenFreshState();
    }
}

// A fever that runs out while the game is away ends as it does in play: the
// fever alone, with the street music back, and the attraction runs on.
TEST_F(MainSceneTest, FeverThatEndsWhileAwayLeavesTheAttractionRunning) {
    BootToStreets();
    gm()->SetCreateTimeMax(3600);
    gm()->SetCreateTiming(10.0f);
    gm()->SetCreateStartTime();
    gm()->ResetCreateCustomerCount();
    gm()->SetCanCreateCustomer(true);
    gm()->SetIsFeverTime(true);
    gm()->SetFeverStartTime();

    app->applicationDidEnterBackground();
    GameManager::AdvanceRealTime(60);
    app->applicationWillEnterForeground();
    Frames(2);
    EXPECT_FALSE(gm()->GetIsFeverTime());
    EXPECT_TRUE(gm()->GetCanCreateCustomer()) << "3540 s of the attraction are left";
    EXPECT_EQ(audio()->getCurrentMusic(), "BGM_001.mp3");
    EXPECT_TRUE(audio()->isCurrentMusicLooping());
    EXPECT_EQ(gm()->GetCreateCustomerCount(), 7) << "the next timed arrival is the one due at 70 s";
    GameManager::AdvanceRealTime(11);
    Frame();
    EXPECT_EQ(gm()->GetCreateCustomerCount(), 8) << "arrivals go on";
}
