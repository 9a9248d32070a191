// The customers' movement patterns, driven frame by frame at 1/60 s: every
// type passes through its states and leaves when tapped, waypoint types stay
// on their street and free types in their area; then the cases where a slip
// would hide in the long run: type 5 and 25's hop, the upper street's left
// door, the dance variants, type 21's steady pace and the fade-out of a
// visitor tapped while it fades in.
#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "CustomerTestFixture.h"
#include "eng/Sprite.h"

namespace {

const eng::Size kPicture(100.0f, 200.0f);

bool IsFree(int type) {
    return type == 11 || type == 20 || type == 21 || type == 28;
}

class CustomerMovesTest : public CustomerTest {
protected:
    static std::unique_ptr<CCustomer> Make(bool isUp, int type, uint32_t seed) {
        gm()->SeedRandom(seed);
        auto c = std::make_unique<CCustomer>(isUp, type, true);
        c->GetSprite()->setContentSize(kPicture);
        return c;
    }

    static void Tap(CCustomer& c) {
        gm()->SetIsDayChange(false);
        c.OnTouchBegan(c.GetSprite()->getPosition());
        ASSERT_EQ(c.GetMoveState(), CCustomer::kLeavingState);
    }

    static bool Finite(const eng::Vec2& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

    static std::string Name(int type, bool isUp, uint32_t seed) {
        return "type " + std::to_string(type) + (isUp ? " upper" : " lower") + " seed " +
               std::to_string(seed);
    }
};

// The states each type goes through while it wanders.
const std::set<int> kStates[CCustomer::kWalkingTypes] = {
    {0, 3, 5, 6},        // 0
    {0, 3, 5, 6},        // 1
    {0, 3, 4, 5},        // 2
    {0, 3, 5, 6},        // 3
    {0, 1, 3, 4, 5, 6},  // 4
    {0, 3, 5, 6},        // 5
    {0, 4, 5},           // 6
    {0, 3, 5, 6},        // 7
    {0, 3, 4, 5, 6},     // 8
    {0, 3, 5, 6},        // 9
    {0, 1, 3, 4, 5},     // 10
    {0, 3},              // 11
    {0, 1, 2, 3, 5, 6},  // 12
    {0, 3, 4, 5},        // 13
    {0, 3, 5, 6},        // 14
    {0, 3, 5, 6},        // 15
    {0, 3, 5, 6},        // 16
    {0, 3, 5, 6, 7},     // 17
    {0, 3, 5, 6},        // 18
    {0, 3, 5, 6},        // 19
    {0, 3, 5},           // 20
    {0, 3},              // 21
    {0, 4, 5},           // 22
    {0, 3, 5, 6},        // 23
    {0, 3, 5, 6},        // 24
    {0, 3, 5, 6},        // 25
    {0, 3, 5, 6, 7},     // 26
    {0, 3, 5, 6, 7},     // 27
    {0, 3, 5, 6},        // 28
};

// How far a customer not leaving lies outside where it may be. Walkers stay in their
// street's band, within 100 of the screen's sides (types 5 and 25 hop past
// the right edge at the upper street's point 6); free types stay in their
// area up to one frame's step (the left limit is 0), and type 20's rampage
// loop may carry it up to its 72-unit width above or below.
float Overshoot(const CCustomer& c, bool rampage) {
    const eng::Vec2& p = c.GetPosition();
    float shift = c.GetIsUp() ? CCustomer::kUpperShift : 0.0f;
    if (!IsFree(c.GetCustomerType()))
        return std::max(
            {0.0f, -100.0f - p.x, p.x - 740.0f, shift - p.y, p.y - shift - CCustomer::kUpperShift});
    const float step = 6.0f;  // one frame's move past a limit
    float ySlack = step + (rampage ? 72.0f : 0.0f);
    float bottom = CCustomer::freeMoveMin.y + shift - ySlack;
    float top = CCustomer::freeMoveMax.y + shift + ySlack;
    return std::max({0.0f, -step - p.x, p.x - CCustomer::freeMoveMax.x - step, bottom - p.y, p.y - top});
}

TEST_F(CustomerMovesTest, EveryTypeWandersThroughItsStatesAndLeavesWhenTapped) {
    const float kMinWander = 90.0f;   // seconds: long enough to meet the area's edges
    const float kMaxWander = 400.0f;  // most types see all their states far sooner
    const float kMaxExit = 30.0f;
    for (int type = 0; type < CCustomer::kWalkingTypes; ++type) {
        for (bool isUp : {false, true}) {
            for (uint32_t seed : {3u, 17u}) {
                SCOPED_TRACE(Name(type, isUp, seed));
                std::unique_ptr<CCustomer> c = Make(isUp, type, seed);
                std::set<int> seen = {c->GetMoveState()};
                float worst = 0.0f;
                for (float t = 0.0f; t < kMinWander || (t < kMaxWander && seen != kStates[type]);
                     t += kStep) {
                    int before = c->GetMoveState();
                    c->Update(kStep);
                    seen.insert(c->GetMoveState());
                    ASSERT_TRUE(Finite(c->GetPosition()));
                    bool rampage = type == 20 && (before == 3 || c->GetMoveState() == 3);
                    worst = std::max(worst, Overshoot(*c, rampage));
                }
                EXPECT_EQ(seen, kStates[type]);
                EXPECT_LE(worst, 0.0f) << "left its street or area by " << worst;
                ASSERT_FALSE(c->CanDelete()) << "customers never leave on their own";

                Tap(*c);
                int lastOpacity = c->GetSprite()->getOpacity();
                float t = 0.0f;
                for (; t < kMaxExit && !c->CanDelete(); t += kStep) {
                    bool fading = c->GetSubState() == 4;
                    c->Update(kStep);
                    ASSERT_TRUE(Finite(c->GetPosition()));
                    ASSERT_EQ(c->GetMoveState(), CCustomer::kLeavingState);
                    int opacity = c->GetSprite()->getOpacity();
                    if (IsFree(type) && fading) {
                        ASSERT_LE(opacity, lastOpacity) << "a fade-out only fades";
                    }
                    lastOpacity = opacity;
                }
                ASSERT_TRUE(c->CanDelete()) << "still there " << kMaxExit << " s after the tap";
                const eng::Vec2& p = c->GetPosition();
                if (IsFree(type)) {
                    EXPECT_EQ(c->GetSprite()->getOpacity(), 0);
                } else {
                    EXPECT_TRUE(p.x < -175.0f || p.x > 815.0f || p.y < -50.0f) << p.x << ", " << p.y;
                }
            }
        }
    }
}

// Types 5 and 25 hop at a waypoint, except at the lower street's 4, 5 and 6.
TEST_F(CustomerMovesTest, FlutistsDoNotHopAtTheLowerMiddlePoints) {
    for (int type : {5, 25}) {
        for (bool isUp : {false, true}) {
            SCOPED_TRACE(Name(type, isUp, 5));
            std::unique_ptr<CCustomer> c = Make(isUp, type, 5);
            int hops = 0, plainStops = 0;
            for (int frame = 0; frame < 60 * 600 && hops + plainStops < 40; ++frame) {
                int before = c->GetMoveState();
                int point = c->GetPointIndex();
                c->Update(kStep);
                if (before != 5 || c->GetMoveState() == 5)
                    continue;
                bool middle = !isUp && point >= 4 && point <= 6;
                EXPECT_EQ(c->GetMoveState(), middle ? 3 : 6) << "arrived at point " << point;
                (middle ? plainStops : hops) += 1;
            }
            EXPECT_GT(hops, 0);
            if (!isUp) {
                EXPECT_GT(plainStops, 0) << "no arrival at points 4 to 6 was seen";
            }
        }
    }
}

// These types always take the upper street's left door; their entry hop
// or float must carry them rightwards into the street, not off it.
TEST_F(CustomerMovesTest, LeftDoorTypesEnterTheUpperStreetRightwards) {
    for (int type : {0, 2, 4, 5, 8, 10, 13, 25}) {
        for (uint32_t seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(Name(type, true, seed));
            std::unique_ptr<CCustomer> c = Make(true, type, seed);
            ASSERT_EQ(c->GetPosition().x, -10.0f);
            float startY = c->GetPosition().y;
            int frame = 0;
            for (; frame < 60 * 20 && c->GetMoveState() == 0; ++frame) c->Update(kStep);
            ASSERT_NE(c->GetMoveState(), 0) << "entry did not end";
            // Landing at the door is allowed when the first goal lies above it;
            // it then walks in. Either way it must be heading into the street.
            for (int k = 0; k < 60 * 30 && c->GetPosition().x < 20.0f; ++k) c->Update(kStep);
            EXPECT_GE(c->GetPosition().x, 20.0f);
            EXPECT_LT(c->GetPosition().x, 640.0f);
            EXPECT_NEAR(c->GetPosition().y, startY, 200.0f);
        }
    }
}

// A dance steps up-right then down-left with a roll below 51, left-up then
// right-down with 51 or more, stands still in its pauses and turns with its
// steps only for the types that dance with facing.
TEST_F(CustomerMovesTest, DanceStepsFollowTheRollOfEachFrame) {
    struct Case {
        int type;
        float duration;
        bool withFacing;
    };
    const Case cases[] = {{3, 2, true},  {7, 2, false},  {9, 2, true},  {14, 2, true},
                          {24, 2, true}, {15, 6, false}, {19, 6, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE("type " + std::to_string(k.type));
        std::unique_ptr<CCustomer> c = Make(false, k.type, 9);
        std::set<bool> variants;  // roll below 51 at a dance's first step
        int dances = 0;
        int frameInDance = -1;
        for (int frame = 0; frame < 60 * 900 && dances < 12; ++frame) {
            int before = c->GetMoveState();
            int roll = c->GetActionRoll();
            bool flipped = c->GetSprite()->isFlippedX();
            eng::Vec2 from = c->GetPosition();
            c->Update(kStep);
            if (before != 6) {
                frameInDance = c->GetMoveState() == 6 ? 0 : -1;
                continue;
            }
            ++frameInDance;
            eng::Vec2 d = c->GetPosition() - from;
            float p = frameInDance * kStep / k.duration;
            const float edge = 1.5f * kStep / k.duration;  // frames at a window's edge are not judged
            auto in = [&](float lo, float hi) { return p > lo + edge && p < hi - edge; };
            bool first = in(-1.0f, 0.3f) || in(0.9f, 1.0f);
            bool second = in(0.5f, 0.7f) || in(0.7f, 0.8f);
            bool pause = in(0.3f, 0.5f) || in(0.8f, 0.9f) || p > 1.0f + edge;
            bool low = roll < 51;
            if (frameInDance == 1) {
                variants.insert(low);
                ++dances;
            }
            if (first || second) {
                bool right = first == low;
                ASSERT_EQ(d.x > 0.0f, right) << "p " << p << " roll " << roll;
                ASSERT_EQ(d.y > 0.0f, first) << "p " << p << " roll " << roll;
                ASSERT_EQ(c->GetSprite()->isFlippedX(), k.withFacing ? right : flipped);
            } else if (pause) {
                ASSERT_EQ(d.x, 0.0f);
                ASSERT_EQ(d.y, 0.0f);
            }
        }
        EXPECT_GE(dances, 4);
        EXPECT_EQ(variants.size(), 2u) << "both variants should turn up";
    }
}

// Type 21 wanders at 50 units a second whatever course it takes; once
// tapped it drifts upwards, 5% faster each frame.
TEST_F(CustomerMovesTest, SukejiiKeepsItsPaceUntilTapped) {
    for (bool isUp : {false, true}) {
        SCOPED_TRACE(isUp ? "upper" : "lower");
        std::unique_ptr<CCustomer> c = Make(isUp, 21, 11);
        int moving = 0;
        for (int frame = 0; frame < 60 * 120; ++frame) {
            int before = c->GetMoveState();
            eng::Vec2 from = c->GetPosition();
            c->Update(kStep);
            ASSERT_EQ(c->GetSpeed(), 50.0f);
            float d = c->GetPosition().distance(from);
            // A wandering frame moves 50/60 units, unless the area's edge clamped it.
            if (before == 0 && c->GetMoveState() == 0 && from.x > 30 && from.x < 610 &&
                from.y > 255 + (isUp ? 1136 : 0) && from.y < 881 + (isUp ? 1136 : 0)) {
                ASSERT_NEAR(d, 50.0f * kStep, 1e-3f);
                ++moving;
            } else if (before == 3) {
                ASSERT_EQ(d, 0.0f) << "a pause stands still";
            }
        }
        EXPECT_GT(moving, 60 * 30);
        Tap(*c);
        float lastY = c->GetPosition().y;
        for (int frame = 0; frame < 10; ++frame) {
            float speed = c->GetSpeed();
            c->Update(kStep);
            EXPECT_NEAR(c->GetSpeed(), speed * 1.05f, 1e-3f);
            EXPECT_GT(c->GetPosition().y, lastY);
            lastY = c->GetPosition().y;
        }
    }
}

// A free type tapped before it has faded in fades out from where it is.
TEST_F(CustomerMovesTest, FreeTypeTappedWhileFadingInFadesOutFromThere) {
    for (int type : {11, 20, 21, 28}) {
        SCOPED_TRACE("type " + std::to_string(type));
        std::unique_ptr<CCustomer> c = Make(false, type, 21);
        for (int frame = 0; frame < 30; ++frame) c->Update(kStep);
        int atTap = c->GetSprite()->getOpacity();
        ASSERT_GT(atTap, 0);
        ASSERT_LT(atTap, 255);
        Tap(*c);
        int highest = atTap;
        for (int frame = 0; frame < 60 * 10 && !c->CanDelete(); ++frame) {
            c->Update(kStep);
            highest = std::max<int>(highest, c->GetSprite()->getOpacity());
        }
        EXPECT_TRUE(c->CanDelete());
        EXPECT_LT(highest, 255) << "it went on fading in first";
    }
}

}  // namespace
