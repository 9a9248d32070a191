// Transform arithmetic of the value types.
#include <gtest/gtest.h>

#include "eng/Types.h"

using eng::AffineTransform;
using eng::Vec2;

// Checks with numbers that concat applies the child first: (1, 1) moves to (11, 1), then doubles
// to (22, 2), where the other order would give x = 12.
TEST(AffineTransform, ConcatAppliesChildThenParent) {
    AffineTransform child;  // translate by (10, 0)
    child.tx = 10;
    AffineTransform parent;  // scale by 2
    parent.a = 2;
    parent.d = 2;
    Vec2 p = child.concat(parent).apply(Vec2(1, 1));
    EXPECT_FLOAT_EQ(p.x, 22);
    EXPECT_FLOAT_EQ(p.y, 2);
    Vec2 back = child.concat(parent).inverse().apply(p);
    EXPECT_NEAR(back.x, 1, 1e-5);
    EXPECT_NEAR(back.y, 1, 1e-5);
}
