// Effects: picture, depth, blending and placement by type; growth and fade
// time; hidden but still fading during the day change.
#include <set>
#include <string>

#include "GameStateFixture.h"
#include "RewardPictures.h"
#include "actors/CEffect.h"
#include "eng/Sprite.h"

namespace {

// Creates effects directly, without the game state's slots, and steps them by hand at 60 frames a
// second, reading the results from the sprite. The first test looks only at what the constructor
// sets, while the others call Update and use Lifetime to measure how long an effect lasts. The
// day-change flag is the one piece of game state a test switches here.
const float kFrame = 1.0f / 60.0f;

class EffectTest : public GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        // The scatter is random, so a fixed seed keeps the offsets the same on each run.
        gm()->SeedRandom(4242);
    }

    // Frames until the effect reports it can go.
    static int Lifetime(CEffect& effect) {
        // Counts from the moment of the call, so callers add the updates they have already made.
        // The limit of 600 frames, ten seconds, stops an effect that never finishes from hanging
        // the test.
        int frames = 0;
        while (!effect.GetIsCanDelete() && frames < 600) {
            effect.Update(kFrame);
            ++frames;
        }
        return frames;
    }

    RewardPictures pictures{{"UI_com_coin.png", "UI_zukan_info05.png", "omoide_item07.png"}};
};

// The arguments are those of the game state's three creators.
TEST_F(EffectTest, PictureDepthAndPlacementFollowTheType) {
    // Only the memory piece shows the image it is given; the coin and star have their own picture
    // whatever is passed. In each row the drawn depth is the given one plus 1, as 221 becomes 222.
    struct Case {
        const char* name;
        CEffect::TYPE type;
        float z;
        const char* image;
        const char* picture;
        float drawnZ;
        bool scattered;
    } cases[] = {
        {"coin", CEffect::TYPE_MONEY, 221.0f, "0", "UI_com_coin.png", 222.0f, true},
        {"memory piece", CEffect::TYPE_OMOIDE, 221.0f, "omoide_item07.png", "omoide_item07.png", 222.0f,
         true},
        {"star", CEffect::TYPE_STAR, 285.0f, "0", "UI_zukan_info05.png", 286.0f, false},
    };
    const eng::Vec2 p(100, 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::set<float> xs, ys;
        // With 31 possible offsets on each axis, 600 effects give each about 19 chances to turn up
        // if they are equally likely.
        for (int i = 0; i < 600; ++i) {
            CEffect effect(c.type, p, c.z, c.image);
            const eng::Sprite* s = effect.GetSprite();
            ASSERT_EQ(pictures.Of(s), c.picture);
            ASSERT_EQ(s->getGlobalZOrder(), c.drawnZ);
            ASSERT_EQ(s->getBlendFunc(), eng::BlendFunc::ADDITIVE);
            eng::Vec2 at = s->getPosition();
            ASSERT_TRUE(at.x >= 85 && at.x <= 115 && at.y >= 85 && at.y <= 115) << at.x << ", " << at.y;
            ASSERT_EQ(at.x, float(int(at.x)));  // whole-unit offsets
            xs.insert(at.x);
            ys.insert(at.y);
        }
        if (c.scattered) {
            EXPECT_EQ(xs.size(), 31u);  // every offset of -15..15 turns up
            EXPECT_EQ(ys.size(), 31u);
        } else {
            EXPECT_EQ(xs, std::set<float>{100.0f});
            EXPECT_EQ(ys, std::set<float>{100.0f});
        }
    }
}

TEST_F(EffectTest, MemoryPieceEffectWithoutAPictureLogsAndStillFades) {
    CEffect effect(CEffect::TYPE_OMOIDE, eng::Vec2(10, 10), 221.0f, nullptr);
    EXPECT_TRUE(Logged("without a picture"));
    EXPECT_GT(Lifetime(effect), 0);
}

TEST_F(EffectTest, FlashGrowsFromNothingAndFadesInAboutAThirdOfASecond) {
    struct Case {
        CEffect::TYPE type;
        float growthPerSecond;
    } cases[] = {{CEffect::TYPE_OMOIDE, 3.0f}, {CEffect::TYPE_MONEY, 10.0f}, {CEffect::TYPE_STAR, 10.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        CEffect effect(c.type, eng::Vec2(200, 200), 221.0f, "omoide_item07.png");
        effect.Update(kFrame);
        // The first update leaves the scale at zero, so only nine of the first ten add growth: 9 /
        // 60 x 3 = 0.45 for the memory piece and 9 / 60 x 10 = 1.5 for the others.
        EXPECT_EQ(effect.GetSprite()->getScale(), 0.0f);
        int lastOpacity = effect.GetSprite()->getOpacity();
        for (int frame = 2; frame <= 10; ++frame) {
            effect.Update(kFrame);
            EXPECT_LT(effect.GetSprite()->getOpacity(), lastOpacity);
            lastOpacity = effect.GetSprite()->getOpacity();
        }
        EXPECT_NEAR(effect.GetSprite()->getScale(), 9 * kFrame * c.growthPerSecond, 1e-4);
        // Ten updates are already done, and Lifetime adds the rest. A total of 20 frames gives
        // 0.333 s and passes; 21 would give 0.35 s and fail.
        float seconds = (10 + Lifetime(effect)) * kFrame;
        EXPECT_GT(seconds, 0.30f);
        EXPECT_LT(seconds, 0.34f);
        EXPECT_EQ(effect.GetSprite()->getOpacity(), 0);
    }
}

TEST_F(EffectTest, DayChangeHidesTheEffectButItFadesAsBefore) {
    CEffect shown(CEffect::TYPE_MONEY, eng::Vec2(38, 1088), 221.0f, "0");
    int shownFrames = Lifetime(shown);
    EXPECT_TRUE(shown.GetSprite()->isVisible());

    gm()->SetIsDayChange(true);
    CEffect hidden(CEffect::TYPE_MONEY, eng::Vec2(38, 1088), 221.0f, "0");
    hidden.Update(kFrame);
    EXPECT_FALSE(hidden.GetSprite()->isVisible());
    // The 1 is the update made before the visibility check, which makes the total comparable with
    // the shown effect's full count.
    EXPECT_EQ(1 + Lifetime(hidden), shownFrames);
}

}  // namespace
