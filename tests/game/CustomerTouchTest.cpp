// Touching customers: the two hit rectangles, overlapping customers, a drag
// that collects each customer once, the times touches are ignored, the
// coins, the collection entry with its notice and the memory-piece drop.
#include <climits>

#include "CustomerTestFixture.h"
#include "actors/CMoney.h"
#include "actors/COmoide.h"
#include "eng/AudioEngine.h"
#include "eng/Sprite.h"

namespace {

const eng::Size kPicture(100.0f, 200.0f);

class CustomerTouchTest : public CustomerTest {
protected:
    // Loads the lower-street customers given and stands them at the places given.
    static std::vector<CCustomer*> Stand(const std::vector<int>& types, const std::vector<eng::Vec2>& places,
                                         StoreMap extra = {}) {
        FreshGame();
        LoadStreets({}, types, std::move(extra));
        std::vector<CCustomer*> all = Customers(false);
        for (size_t k = 0; k < all.size(); ++k) {
            all[k]->GetSprite()->setContentSize(kPicture);
            all[k]->SetPositionForTest(places[k]);
        }
        eng::AudioEngine::getInstance()->clearHistory();
        return all;
    }

    static int TapSounds() {
        int n = 0;
        for (const auto& e : eng::AudioEngine::getInstance()->getEffectHistory())
            n += e.name.rfind("SYS_005", 0) == 0;
        return n;
    }
};

TEST_F(CustomerTouchTest, BeginAndMoveUseTheirOwnRectangles) {
    // Picture 100 x 200: a touch that begins hits within 20 x 80 of the
    // centre, a moving touch within 25 x 100.
    struct Case {
        bool moved;
        float dx, dy;
        bool hit;
    };
    const Case cases[] = {
        {false, 20, 0, true}, {false, 21, 0, false}, {false, 0, -80, true}, {false, 0, 81, false},
        {true, -25, 0, true}, {true, 26, 0, false},  {true, 0, 100, true},  {true, 0, -101, false},
    };
    const eng::Vec2 at(300.0f, 500.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE((c.moved ? "moved " : "began ") + std::to_string(c.dx) + ", " + std::to_string(c.dy));
        CCustomer* customer = Stand({0}, {at})[0];
        eng::Vec2 p = at + eng::Vec2(c.dx, c.dy);
        if (c.moved)
            gm()->OnTouchMovedCustomer(p);
        else
            gm()->OnTouchBeganCustomer(p);
        EXPECT_EQ(customer->GetMoveState() == CCustomer::kLeavingState, c.hit);
        EXPECT_EQ(CountCoins(), c.hit ? 1 : 0);
    }
}

TEST_F(CustomerTouchTest, OneTouchOverTwoCustomersTapsBoth) {
    const eng::Vec2 at(300.0f, 500.0f);
    std::vector<CCustomer*> two = Stand({5, 11}, {at, at + eng::Vec2(10, 10)});
    gm()->OnTouchBeganCustomer(at);
    EXPECT_EQ(two[0]->GetMoveState(), CCustomer::kLeavingState);
    EXPECT_EQ(two[1]->GetMoveState(), CCustomer::kLeavingState);
    EXPECT_EQ(CountCoins(), 2 + 16);  // 60 / 25 and 400 / 25 coins
    EXPECT_EQ(TapSounds(), 2);
    // Loaded customers were not counted again, but their taps are.
    EXPECT_EQ(store()->getIntegerForKey("downNowCustomerNum"), 0);
}

TEST_F(CustomerTouchTest, DragCollectsEachCustomerOnce) {
    std::vector<CCustomer*> three = Stand({0, 23, 15}, {{100, 500}, {200, 520}, {300, 480}});
    for (float x = 60.0f; x <= 340.0f; x += 4.0f) gm()->OnTouchMovedCustomer(eng::Vec2(x, 500.0f));
    for (CCustomer* c : three) EXPECT_EQ(c->GetMoveState(), CCustomer::kLeavingState);
    EXPECT_EQ(CountCoins(), 1 + 16 + 4);
    EXPECT_EQ(TapSounds(), 3);
    EXPECT_EQ(store()->getIntegerForKey("downNowCustomerNum"), 0);
}

TEST_F(CustomerTouchTest, IgnoredWhileAWindowIsOpenOrTheDayChanges) {
    const eng::Vec2 at(300.0f, 500.0f);
    for (bool menu : {true, false}) {
        SCOPED_TRACE(menu ? "window open" : "day change");
        CCustomer* customer = Stand({0}, {at})[0];
        gm()->SetIsOpenMenu(menu);
        gm()->SetIsDayChange(!menu);
        gm()->OnTouchBeganCustomer(at);
        gm()->OnTouchMovedCustomer(at);
        EXPECT_NE(customer->GetMoveState(), CCustomer::kLeavingState);
        EXPECT_EQ(CountCoins(), 0);
        EXPECT_EQ(TapSounds(), 0);
    }
}

TEST_F(CustomerTouchTest, FirstVisitOfATypeMarksItsEntryWithANotice) {
    const eng::Vec2 at(300.0f, 500.0f);
    for (bool ownedBefore : {false, true}) {
        SCOPED_TRACE(ownedBefore ? "seen before" : "first visit");
        Stand({7}, {at});
        if (ownedBefore)
            gm()->SaveIsGetCollection(1, 1);
        gm()->OnTouchBeganCustomer(at);
        EXPECT_TRUE(gm()->GetIsCollection(1, 1));
        EXPECT_EQ(gm()->GetNoticePtr(0) != nullptr, !ownedBefore);
    }
}

TEST_F(CustomerTouchTest, CoinsGoOnlyIntoFreeSlots) {
    const eng::Vec2 at(300.0f, 500.0f);
    Stand({11}, {at});
    for (int i = 0; i < GameManager::kMoneySlots - 1; ++i) gm()->SetMoney(i, new CMoney(eng::Vec2(), false));
    gm()->OnTouchBeganCustomer(at);
    EXPECT_EQ(CountCoins(), GameManager::kMoneySlots);
    EXPECT_TRUE(gm()->ValidateTables());
}

TEST_F(CustomerTouchTest, MemoryPieceDropsOnlyWhenEveryConditionHolds) {
    // Piece 0 (entry 30) belongs to event 0 from level 0 and needs 12
    // visits of types 0, 12 and 29 together; with fewer than 18 no other
    // piece is eligible.
    struct Case {
        const char* name;
        bool released;
        int visits0, visits12;
        bool ownedBefore;
        bool drops;
    };
    const Case cases[] = {
        {"eligible", true, 6, 6, false, true},
        {"event locked", false, 6, 6, false, false},
        {"one visit short", true, 5, 6, false, false},
        {"already owned", true, 6, 6, true, false},
        {"counts near the int limit", true, INT_MAX, INT_MAX, false, true},
    };
    const eng::Vec2 at(300.0f, 500.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Type 3 counts toward no event-0 piece, so the touch leaves the visits as set.
        Stand({3}, {at},
              {{"isEventAction1", B(c.released)},
               {"customerTapNum1", I(c.visits0)},
               {"customerTapNum13", I(c.visits12)}});
        if (c.ownedBefore)
            gm()->SaveIsGetCollection(5, 0);
        gm()->OnTouchBeganCustomer(at);
        EXPECT_EQ(gm()->GetOmoidePtr(0) != nullptr, c.drops);
        // At the int limit piece 1 (entry 31, 18 visits) may be the one drawn.
        EXPECT_EQ(gm()->GetIsCollection(5, 0) || gm()->GetIsCollection(5, 1), c.drops || c.ownedBefore);
        EXPECT_EQ(gm()->GetNoticePtr(1) != nullptr, c.drops);
    }
}

}  // namespace
