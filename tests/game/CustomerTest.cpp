// A new customer: where each type enters each street, its first goal, the
// facing it starts with, the free types' start, and its drawing order.
#include <cmath>
#include <set>

#include "CustomerTestFixture.h"
#include "eng/Sprite.h"

namespace {

// Builds customers straight from the constructor over a run of fixed seeds and reads back
// position, first point, goal, flip and opacity. Each seed is set just before the customer is
// built, so the constructor's random choices repeat from run to run. The depth test works
// differently: it loads two customers from a saved game and steps the game itself, because depth
// is checked after movement and after a touch.
class CustomerStartTest : public CustomerTest {
protected:
    static bool IsFree(int type) { return type == 11 || type == 20 || type == 21 || type == 28; }
    static bool Near(const eng::Vec2& a, const eng::Vec2& b, float d) {
        return std::fabs(a.x - b.x) <= d && std::fabs(a.y - b.y) <= d;
    }
    // The door test must see every door of a street within this many seeds, so lowering it can
    // make that test fail with no change in the game.
    static constexpr int kSeeds = 40;
};

TEST_F(CustomerStartTest, WaypointTypesEnterAtTheEdgesOfTheirStreet) {
    struct Door {
        eng::Vec2 at;
        int point;
        eng::Vec2 pointAt;
    };
    const Door upper[] = {{{-10, 1581}, 0, {99, 1571}}, {{650, 1346}, 6, {613, 1351}}};
    // The types that always come from the left take this door instead of the right one.
    const Door upperLeftOnly[] = {{{-10, 1581}, 0, {99, 1571}}, {{-10, 1556}, 0, {99, 1571}}};
    const Door lower[] = {{{-10, 255}, 0, {73, 253}},
                          {{650, 255}, 3, {541, 253}},
                          {{-10, 740}, 7, {93, 703}},
                          {{650, 740}, 10, {550, 723}}};
    // This matters on the upper street alone; on the lower one these types must still turn up at
    // all four doors.
    const std::set<int> leftOnly = {0, 2, 4, 5, 8, 10, 13, 25};
    for (int type = 0; type < CCustomer::kWalkingTypes; ++type) {
        if (IsFree(type))
            continue;
        for (bool isUp : {true, false}) {
            SCOPED_TRACE("type " + std::to_string(type) + (isUp ? " upper" : " lower"));
            std::set<int> doorsSeen;
            for (int seed = 1; seed <= kSeeds; ++seed) {
                gm()->SeedRandom(seed);
                CCustomer c(isUp, type, true);
                const Door* begin = isUp ? upper : lower;
                const Door* end = isUp ? upper + 2 : lower + 4;
                if (isUp && leftOnly.count(type)) {
                    begin = upperLeftOnly;
                    end = begin + 2;
                }
                // Index of the matching door, or -1 when none fits. The start must match exactly,
                // the goal within 10 units on each axis. The two left-only doors share point and
                // goal, so only the start height, 1581 or 1556, tells them apart.
                int found = -1;
                for (const Door* d = begin; d != end; ++d) {
                    if (c.GetPosition() == d->at && c.GetPointIndex() == d->point &&
                        Near(c.GetGoalPosition(), d->pointAt, 10.0f))
                        found = int(d - begin);
                }
                ASSERT_GE(found, 0) << "at " << c.GetPosition().x << ", " << c.GetPosition().y;
                doorsSeen.insert(found);
            }
            // Being at a permitted door is not enough: a type that never used one of them fails
            // here.
            EXPECT_EQ(int(doorsSeen.size()), isUp ? 2 : 4);
        }
    }
}

TEST_F(CustomerStartTest, FaceGoalTypesStartFacingTheirGoalTheOthersLeft) {
    const std::set<int> facing = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 16, 18, 22, 24, 25};
    for (int type = 0; type < CCustomer::kWalkingTypes; ++type) {
        SCOPED_TRACE("type " + std::to_string(type));
        for (int seed = 1; seed <= 8; ++seed) {
            gm()->SeedRandom(seed);
            // Even seeds build on the upper street and odd ones on the lower, four of each per
            // type.
            CCustomer c(seed % 2 == 0, type, true);
            // A flipped sprite faces right, and a goal at the same x counts as right.
            bool right = c.GetGoalPosition().x - c.GetPosition().x >= 0.0f;
            EXPECT_EQ(c.GetSprite()->isFlippedX(), facing.count(type) ? right : false);
        }
    }
}

TEST_F(CustomerStartTest, FreeTypesStartInvisibleInsideTheirArea) {
    for (int type : {11, 20, 21, 28}) {
        for (bool isUp : {true, false}) {
            SCOPED_TRACE("type " + std::to_string(type) + (isUp ? " upper" : " lower"));
            float shift = isUp ? CCustomer::kUpperShift : 0.0f;
            for (int seed = 1; seed <= kSeeds; ++seed) {
                gm()->SeedRandom(seed);
                CCustomer c(isUp, type, true);
                const eng::Vec2& p = c.GetPosition();
                // The lower bounds are included and the upper ones are not, so x = 25 passes and x
                // = 615 fails.
                EXPECT_TRUE(p.x >= 25 && p.x < 615 && p.y >= 250 + shift && p.y < 886 + shift);
                EXPECT_EQ(c.GetSprite()->getOpacity(), 0);
            }
        }
    }
}

TEST_F(CustomerStartTest, DepthFollowsTheStreetAndLeavingCustomersStayInFront) {
    // One waypoint type and one free type share the street, since their depths carry different
    // offsets, 20 and 120.
    LoadStreets({}, {3, 11});
    std::vector<CCustomer*> two = Customers(false);
    for (CCustomer* c : two) c->SetPositionForTest(eng::Vec2(300, 400));
    gm()->UpdateCustomer(kStep);
    // The patterns have moved them: the depth is that of where they are drawn.
    auto depth = [](CCustomer* c) {
        return GameManager::GetScaleZRate(c->GetSprite()->getPositionY(), false, 250.0f);
    };
    EXPECT_FLOAT_EQ(two[0]->GetSprite()->getGlobalZOrder(), depth(two[0]) + 20.0f);
    EXPECT_FLOAT_EQ(two[1]->GetSprite()->getGlobalZOrder(), depth(two[1]) + 120.0f);

    // The touch area depends on the picture's size, so it is set before the tap to keep the
    // customer within reach after its one frame of movement.
    two[0]->GetSprite()->setContentSize(eng::Size(100, 200));
    gm()->OnTouchBeganCustomer(eng::Vec2(300, 400));
    ASSERT_EQ(two[0]->GetMoveState(), CCustomer::kLeavingState);
    // A new height would change a depth taken from the street; a leaving customer must show a flat
    // 120 instead.
    two[0]->SetPositionForTest(eng::Vec2(300, 300));
    gm()->UpdateCustomer(kStep);
    EXPECT_FLOAT_EQ(two[0]->GetSprite()->getGlobalZOrder(), 120.0f);
}

}  // namespace
