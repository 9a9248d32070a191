// The window slide: both tracks frame by frame against the offsets worked
// out by hand, in either calling order, and the stop once both arrive.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ui/CWindowBase.h"

namespace {

class BareWindow : public CWindowBase {
public:
    void Update(float) override {}
    void OnTouchBegan(const eng::Vec2&) override {}
    void OnTouchMoved(const eng::Vec2&) override {}
    void OnTouchEnded(const eng::Vec2&) override {}
    void RemoveSprite() override {}
};

// Offsets to a tenth, frame 1 first, until the track reaches 0. Frames 8
// and 9 of the right track work out at 802.547 and 765.547 (the written
// table rounds them up to 802.6 and 765.6), hence the tolerance.
const std::vector<float> kRight = {949.2f, 936.6f, 921.9f, 904.8f, 884.8f, 861.5f, 834.3f, 802.6f, 765.6f,
                                   722.4f, 672.1f, 613.3f, 544.9f, 465.0f, 371.8f, 263.1f, 0.0f};
const std::vector<float> kLeft = {-308.3f, -294.7f, -278.9f, -260.4f, -238.8f,
                                  -213.6f, -184.2f, -150.0f, -110.0f, 0.0f};

}  // namespace

TEST(WindowBaseTest, RightTrackFirstFollowsTheOffsetsFrameByFrame) {
    BareWindow w;
    for (int frame = 0; frame < 30; ++frame) {
        SCOPED_TRACE(frame + 1);
        eng::Vec2 r = w.GetMoveBasePosition(true);
        eng::Vec2 l = w.GetMoveBasePosition(false);
        EXPECT_NEAR(r.x, frame < int(kRight.size()) ? kRight[frame] : 0.0f, 0.06f);
        EXPECT_NEAR(l.x, frame < int(kLeft.size()) ? kLeft[frame] : 0.0f, 0.051f);
        EXPECT_EQ(r.y, 0.0f);
        EXPECT_EQ(l.y, 0.0f);
    }
}

// Called left first, the left track arrives a frame later, in the 11th; the
// right one still in the 17th.
TEST(WindowBaseTest, LeftTrackFirstArrivesInTheEleventhFrame) {
    BareWindow w;
    int leftArrival = 0, rightArrival = 0;
    for (int frame = 1; frame <= 40; ++frame) {
        float l = w.GetMoveBasePosition(false).x;
        float r = w.GetMoveBasePosition(true).x;
        if (l == 0.0f && leftArrival == 0)
            leftArrival = frame;
        if (r == 0.0f && rightArrival == 0)
            rightArrival = frame;
        if (rightArrival) {
            EXPECT_EQ(l, 0.0f) << "after the right track arrives both stay at 0";
        }
    }
    EXPECT_EQ(leftArrival, 11);
    EXPECT_EQ(rightArrival, 17);
}

TEST(WindowBaseTest, CanDeleteFlagIsSetOnlyWhenAsked) {
    BareWindow w;
    EXPECT_FALSE(w.GetIsCanDelete());
    w.OnIsCanDelete();
    EXPECT_TRUE(w.GetIsCanDelete());
}
