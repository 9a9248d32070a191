// The random source's ranges and seeding, and the two geometry helpers.
#include <gtest/gtest.h>

#include <set>

#include "eng/Node.h"
#include "eng/Ref.h"
#include "state/CRandom.h"
#include "state/GameManager.h"

TEST(CRandomTest, IntegerDrawsIncludeBothEnds) {
    CRandom r;
    r.Seed(1);
    EXPECT_EQ(r.GetRandom(3, 3), 3);
    std::set<int> seen;
    // With five possible values, 2000 draws practically cannot miss one, and the fixed seed makes
    // each run draw the same numbers.
    for (int i = 0; i < 2000; ++i) {
        int v = r.GetRandom(0, 4);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 4);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 5u);
}

TEST(CRandomTest, FloatDrawsExcludeTheUpperEnd) {
    CRandom r;
    r.Seed(2);
    // Scaling a draw just below 1 can round up to the upper bound in float, so many draws over
    // several ranges are checked.
    const float ranges[][2] = {{0.0f, 1.0f}, {0.5f, 1.0f}, {-10.0f, 10.0f}, {5.0f, 10.0f}};
    for (const auto& range : ranges) {
        for (int i = 0; i < 100000; ++i) {
            float v = r.GetRandom(range[0], range[1]);
            ASSERT_GE(v, range[0]);
            ASSERT_LT(v, range[1]);
        }
    }
    // With equal bounds the half-open range is empty; the bound itself is returned.
    EXPECT_EQ(r.GetRandom(2.0f, 2.0f), 2.0f);
}

TEST(CRandomTest, SeedMakesRunsRepeatAndPeekDoesNotConsume) {
    CRandom a, b;
    a.Seed(42);
    b.Seed(42);
    uint32_t peeked = a.PeekNext();
    EXPECT_EQ(peeked, a.PeekNext());
    // Only a was peeked at, twice, yet both stay in step.
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.GetRandom(0, 1000000), b.GetRandom(0, 1000000));
    CRandom unseeded1, unseeded2;  // seeded from the system device
    bool differ = false;
    // Two sources may agree once by chance, so up to eight pairs are tried.
    for (int i = 0; i < 8 && !differ; ++i)
        differ = unseeded1.GetRandom(0, INT32_MAX) != unseeded2.GetRandom(0, INT32_MAX);
    EXPECT_TRUE(differ);
}

TEST(GeometryTest, SpriteRectIsCentredAndTruncated) {
    struct Case {
        float w, h, x, y, fx, fy;
        eng::Rect rect;
    };
    // The size is scaled, then truncated, then halved as whole numbers: width 101 gives 200 - 50 =
    // 150, not 149.5. The position keeps its fraction: 200.5 - 25 = 175.5.
    const Case cases[] = {
        {100, 50, 200, 300, 1.0f, 1.0f, {150, 275, 100, 50}},
        {101, 50, 200, 300, 1.0f, 1.0f, {150, 275, 101, 50}},
        {101, 51, 200, 300, 0.4f, 0.8f, {180, 280, 40, 40}},  // 40.4 x 40.8 truncated
        {100, 50, 200.5f, 300, 0.5f, 1.0f, {175.5f, 275, 50, 50}},
    };
    for (const Case& c : cases) {
        eng::Node* node = eng::Node::create();
        node->setContentSize(eng::Size(c.w, c.h));
        node->setPosition(c.x, c.y);
        node->setAnchorPoint(eng::Vec2(0, 0));  // ignored, as are scale and parent
        node->setScale(3.0f);
        eng::Rect r = GameManager::GetSpriteRect(node, c.fx, c.fy);
        EXPECT_EQ(r.origin, c.rect.origin);
        EXPECT_EQ(r.size, c.rect.size);
    }
    // No main loop runs here, so the autoreleased nodes are released by hand.
    eng::drainAutoreleasePool();
    EXPECT_EQ(GameManager::GetSpriteRect(nullptr, 1, 1).size, eng::Size());
}

TEST(GeometryTest, ScaleZRateSpansTheFreeMoveArea) {
    struct Case {
        float y;
        bool full;
        float offset, rate;
    };
    // The area is 886 - 250 = 636 high. The rate grows from 0 at 886 to 1 at 250, or to 3 without
    // the full flag. An offset of 10 counts twice: 338 / 636, about 0.53.
    const Case cases[] = {
        {886, true, 0, 0.0f},
        {250, true, 0, 1.0f},
        {886, false, 0, 0.0f},
        {250, false, 0, 3.0f},
        {568, true, 10, (886 - 568 + 20) / 636.0f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(GameManager::GetScaleZRate(c.y, c.full, c.offset), c.rate);
}
