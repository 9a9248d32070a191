// The actor tables around arrival: a customer that has left frees its slot
// for the next one, the fever character's schedule, and the throttle of the
// coin-count sound.
#include "CustomerTestFixture.h"

namespace {

class SpawnActorTablesTest : public CustomerTest {
protected:
    static bool HasFeverChara() { return gm()->GetFeverCharaPtr() != nullptr; }
};

TEST_F(SpawnActorTablesTest, TouchedCustomerLeavesAndItsSlotIsFreed) {
    LoadStreets({}, {0, 1});
    std::vector<CCustomer*> two = Customers(false);
    two[0]->SetPositionForTest(eng::Vec2(320, 500));
    two[1]->SetPositionForTest(eng::Vec2(100, 800));
    gm()->OnTouchBeganCustomer(eng::Vec2(320, 500));
    ASSERT_EQ(two[0]->GetMoveState(), CCustomer::kLeavingState);
    int frames = 0;
    while (gm()->GetCustomerPtr(false, 0) && frames < 600) {
        gm()->UpdateCustomer(kStep);
        ++frames;
    }
    EXPECT_EQ(gm()->GetCustomerPtr(false, 0), nullptr) << "still there after " << frames << " frames";
    EXPECT_EQ(gm()->GetCustomerPtr(false, 1), two[1]);
    EXPECT_TRUE(gm()->ValidateTables());
}

TEST_F(SpawnActorTablesTest, FeverCharaComesFifteenSecondsIntoTheFirstAttractionButNotInFever) {
    for (bool fever : {false, true}) {
        SCOPED_TRACE(fever ? "during fever" : "no fever");
        FreshGame();
        GameManager::SetRealTimeSource([] { return kNow; });
        gm()->SetCreateStartTime();
        gm()->SetCreateTimeMax(3600);  // the first attraction of a game
        gm()->SetCreateTiming(10.0f);
        gm()->SetCanCreateCustomer(true);
        gm()->ResetCreateCustomerCount();
        if (fever) {
            gm()->SetIsFeverTime(true);
            gm()->SetFeverStartTime();
        }
        int first = -1;
        for (int f = 1; f <= 16 * 60 && first < 0; ++f) {
            gm()->UpdateCustomer(kStep);
            if (HasFeverChara())
                first = f;
        }
        if (fever) {
            EXPECT_EQ(first, -1);
        } else {
            EXPECT_NEAR(first, 15 * 60, 1);  // the float timer may land a frame either side
        }
    }
}

TEST_F(SpawnActorTablesTest, CountSoundMayPlayAgainOnlyAfterATenthOfASecond) {
    gm()->OnIsCountSe();
    for (int f = 0; f < 5; ++f) gm()->OffIsCountSe(kStep);
    EXPECT_TRUE(gm()->GetIsCountSe());
    for (int f = 0; f < 2; ++f) gm()->OffIsCountSe(kStep);
    EXPECT_FALSE(gm()->GetIsCountSe());
    // The timer starts again from nothing.
    gm()->OnIsCountSe();
    gm()->OffIsCountSe(kStep);
    EXPECT_TRUE(gm()->GetIsCountSe());
}

}  // namespace
