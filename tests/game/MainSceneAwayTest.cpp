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
