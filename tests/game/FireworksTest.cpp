// Fireworks: a shell's launch, drift and depth by type, its tail, the burst
// in frame 221 with the pattern's colours, angles and speeds; the sparks'
// fades, damping, second dots and trail; and a shell that goes leaves no dot
// behind.
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "FireworksFixture.h"
#include "actors/CFireworks.h"
#include "eng/Sprite.h"

namespace {

using Shell = CFireworksManager;
using Spark = CFireworks;

// Colours as one number, for sets.
int Rgb(const eng::Color3B& c) {
    return c.r << 16 | c.g << 8 | c.b;
}

// A spark made the way a burst makes one, at the origin.
std::unique_ptr<Spark> MakeSpark(Spark::SPARK_TYPE type, float scale, eng::Vec2 direction = {1.0f, 0.0f}) {
    return std::make_unique<Spark>(Spark::TYPE_SPARK, eng::Vec2(), scale, direction,
                                   eng::Color3B(200, 10, 10), eng::Color3B(10, 200, 10), 300.0f, type, 0.0f);
}

int FramesUntilDone(Spark& spark, int limit) {
    int frames = 0;
    while (!spark.GetIsCanDelete() && frames < limit) {
        spark.Update(1.0f / 60.0f);
        ++frames;
    }
    return frames;
}

class ShellTest : public FireworksTest {
protected:
    // A shell of a fresh seed, burst in its 221st frame.
    std::unique_ptr<Shell> BurstShell(uint32_t seed, float scale = 0.9f) {
        gm()->SeedRandom(seed);
        auto shell = std::make_unique<Shell>(Shell::TYPE_STRAIGHT, scale, eng::Vec2(320, 200));
        Run(*shell, 221);
        return shell;
    }
};

TEST_F(ShellTest, LaunchSetsDepthAndPlaceAndTheTypeSetsTheDrift) {
    const struct {
        Shell::TYPE type;
        float z;
        float minDrift, maxDrift;  // x after one second
    } cases[] = {
        {Shell::TYPE_RIGHT, 110.0f, 15.0f, 80.0f},
        {Shell::TYPE_LEFT, 110.0f, -80.0f, -15.0f},
        {Shell::TYPE_STRAIGHT, 1.0f, -0.1f, 2.1f},  // the wobble alone: 1 - cos(10 t)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Shell shell(c.type, 0.7f, eng::Vec2(300, 200));
        const eng::Sprite* s = shell.GetSprite();
        EXPECT_EQ(s->getPosition(), eng::Vec2(300, 200 + 1704 - 1581));
        EXPECT_EQ(s->getGlobalZOrder(), c.z);
        EXPECT_EQ(s->getBlendFunc(), eng::BlendFunc::ADDITIVE);
        EXPECT_FLOAT_EQ(s->getScale(), 0.7f);
        Run(shell, 60);
        EXPECT_GT(shell.GetPosition().x - 300, c.minDrift);
        EXPECT_LT(shell.GetPosition().x - 300, c.maxDrift);
        EXPECT_GT(shell.GetPosition().y, 1904.0f + 50.0f);  // risen at 100 a second or more
    }
}

TEST_F(ShellTest, TrailsWhileRisingAndBurstsOnceInFrame221) {
    Shell shell(Shell::TYPE_RIGHT, 0.8f, eng::Vec2(320, 200));
    Run(shell, 30);
    EXPECT_EQ(shell.GetTailCount(), 9);  // one every 0.035 s, so every third frame from the fourth
    int tailsWhenFalling = -1;
    for (int frame = 31; frame <= 220; ++frame) {
        shell.Update(kFrame);
        if (shell.GetState() == Shell::STATE_FALLING && tailsWhenFalling < 0)
            tailsWhenFalling = shell.GetTailCount();
    }
    EXPECT_GT(tailsWhenFalling, 10);
    EXPECT_EQ(shell.GetPattern(), -1);
    EXPECT_EQ(BurstSounds(), 0);
    shell.Update(kFrame);
    EXPECT_EQ(shell.GetState(), Shell::STATE_EXPLODED);
    EXPECT_EQ(shell.GetSparkCount(), Shell::kSparkSlots);
    EXPECT_TRUE(shell.GetSprite()->isVisible());
    for (int frame = 222; frame <= 290; ++frame) {
        shell.Update(kFrame);
        ASSERT_FALSE(shell.GetSprite()->isVisible());
        ASSERT_LE(shell.GetSparkCount(), Shell::kSparkSlots);
    }
    EXPECT_EQ(BurstSounds(), 1);
    // A tail lives about 64 frames: ninety frames after the rise, none is left.
    EXPECT_EQ(shell.GetTailCount(), 0);
}

TEST_F(ShellTest, EachPatternHasItsSparksColoursAnglesAndSpeeds) {
    const struct {
        Spark::SPARK_TYPE sparkType;
        bool ownColours, secondDots, ring;
        float maxSpeed;  // with the bonus of a big spark
    } patterns[Shell::kPatternCount] = {
        {Spark::SPARK_SCATTER, true, false, false, 0}, {Spark::SPARK_TRAIL, false, false, false, 0},
        {Spark::SPARK_RING, false, false, true, 550},  {Spark::SPARK_TWIN, false, true, true, 550},
        {Spark::SPARK_SWIRL, false, true, true, 350},
    };
    std::set<int> seen;
    for (uint32_t seed = 1; seed < 300 && seen.size() < Shell::kPatternCount; ++seed) {
        std::unique_ptr<Shell> shell = BurstShell(seed);
        const int p = shell->GetPattern();
        ASSERT_TRUE(p >= 0 && p < Shell::kPatternCount);
        if (!seen.insert(p).second)
            continue;
        SCOPED_TRACE(p);
        std::set<int> firsts, seconds;
        for (int i = 0; i < Shell::kSparkSlots; ++i) {
            const Spark* s = shell->GetSpark(i);
            ASSERT_EQ(s->GetSparkType(), patterns[p].sparkType);
            ASSERT_EQ(s->GetSecondSprite() != nullptr, patterns[p].secondDots);
            firsts.insert(Rgb(s->GetSprite()->getColor()));
            if (s->GetSecondSprite())
                seconds.insert(Rgb(s->GetSecondSprite()->getColor()));
        }
        EXPECT_EQ(firsts.size() > 90, patterns[p].ownColours) << firsts.size() << " colours";
        if (!patterns[p].ownColours) {
            EXPECT_EQ(firsts.size(), 1u);
        }
        EXPECT_EQ(seconds.size(), patterns[p].secondDots ? 1u : 0u);
        if (patterns[p].secondDots) {
            EXPECT_NE(seconds, firsts);  // B, drawn apart from A
            EXPECT_NE(*seconds.begin(), 0) << "second dots are black";
        }
        if (!patterns[p].ring)
            continue;
        // One frame of flight at the damped speed, at 36 and 72 radians.
        const eng::Vec2 expected[] = {{1.0f, 0.0f}, {-0.127964f, -0.991779f}, {-0.967251f, 0.253823f}};
        for (int k = 0; k < 3; ++k) {
            const eng::Vec2 d = shell->GetSpark(k)->GetPosition() - shell->GetPosition();
            EXPECT_NEAR(d.x / d.length(), expected[k].x, 1e-4);
            EXPECT_NEAR(d.y / d.length(), expected[k].y, 1e-4);
            const float speed = d.length() * 60.0f / 0.955f;
            EXPECT_TRUE(speed > 99.9f && speed < patterns[p].maxSpeed + 0.1f) << speed;
        }
    }
    EXPECT_EQ(seen.size(), 5u);
}

// A scatter spark's direction is two whole draws from -1 to 1: after the
// burst frame's step it has gone along one of eight rays (equally far in x
// and y on a diagonal) or stayed at the centre, each about a ninth of the time.
TEST_F(ShellTest, ScatterSparksFlyAlongEightRaysOrStayAtTheCentre) {
    std::map<std::pair<int, int>, int> rays;  // (sign x, sign y) -> sparks
    int bursts = 0;
    for (uint32_t seed = 1; seed < 400 && bursts < 6; ++seed) {
        std::unique_ptr<Shell> shell = BurstShell(seed);
        if (shell->GetPattern() != 0)
            continue;
        ++bursts;
        for (int i = 0; i < Shell::kSparkSlots; ++i) {
            const eng::Vec2 d = shell->GetSpark(i)->GetPosition() - shell->GetPosition();
            const auto sign = [](float v) { return std::fabs(v) < 1e-2f ? 0 : (v > 0 ? 1 : -1); };
            const int sx = sign(d.x), sy = sign(d.y);
            if (sx != 0 && sy != 0) {
                ASSERT_NEAR(std::fabs(d.x), std::fabs(d.y), 1e-3f)
                    << "spark " << i << " is off the diagonals";
            }
            ++rays[{sx, sy}];
        }
    }
    ASSERT_EQ(bursts, 6);
    EXPECT_EQ(rays.size(), 9u) << "eight rays and the centre";
    for (const auto& [ray, sparks] : rays) {
        EXPECT_TRUE(sparks > 30 && sparks < 110) << ray.first << "," << ray.second << ": " << sparks;
    }
}

TEST_F(ShellTest, AFullTailTakesNoNewParticle) {
    // At 0.018 s a frame a tail particle is due every other frame and lives
    // 64 frames, so the thirty slots fill up.
    Shell shell(Shell::TYPE_STRAIGHT, 1.0f, eng::Vec2(320, 200));
    int most = 0, framesFull = 0;
    while (shell.GetState() == Shell::STATE_RISING) {
        shell.Update(0.018f);
        most = std::max(most, shell.GetTailCount());
        framesFull += shell.GetTailCount() == Shell::kTailSlots;
    }
    EXPECT_EQ(most, Shell::kTailSlots);
    EXPECT_GT(framesFull, 20);
}

TEST_F(FireworksTest, TailParticleShrinksAndFadesWhicheverEndsItFirst) {
    const struct {
        float scale;
        int minFrames, maxFrames;
    } cases[] = {
        {0.6f, 64, 64},  // fades first: 4 a frame once truncated, 1.07 s
        {0.2f, 24, 25},  // shrinks away in 0.4 s
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        Spark tail(Spark::TYPE_TAIL, eng::Vec2(10, 10), c.scale, eng::Vec2(), eng::Color3B(1, 2, 3),
                   eng::Color3B::WHITE, 0.0f, Spark::SPARK_SCATTER, 0.0f);
        const int frames = FramesUntilDone(tail, 200);
        EXPECT_GE(frames, c.minFrames);
        EXPECT_LE(frames, c.maxFrames);
        EXPECT_EQ(tail.GetPosition(), eng::Vec2(10, 10));
    }
}

TEST_F(FireworksTest, SparksSlowAndFadeByTypeAndTheirSecondDotsFollow) {
    const struct {
        Spark::SPARK_TYPE type;
        eng::Vec2 direction;  // ring sparks fly by their angle, 0 here
        eng::Vec2 first;      // the main dot's first step: 300 damped once
        eng::Vec2 second;     // the second dot's, or none
        int minFrames, maxFrames;
    } cases[] = {
        {Spark::SPARK_SCATTER, {1, 0}, {4.775f, 0}, {}, 81, 84},
        {Spark::SPARK_RING, {0.5f, 0.5f}, {4.775f, 0}, {}, 81, 84},
        {Spark::SPARK_TWIN, {0.5f, 0.5f}, {4.775f, 0}, {2.3875f, 0}, 81, 84},
        // A trail spark rises half as fast again, falls, and lives on to 3 s, faded or not.
        {Spark::SPARK_TRAIL, {0.5f, 0.5f}, {2.475f, 3.663f}, {}, 180, 182},
        {Spark::SPARK_TRAIL, {1, -0.5f}, {4.95f, -2.5245f}, {}, 180, 182},
        {Spark::SPARK_SWIRL, {0.5f, 0.5f}, {4.775f, 0}, {8.595f, 4.775f}, 81, 84},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        std::unique_ptr<Spark> spark = MakeSpark(c.type, 0.5f, c.direction);
        spark->Update(kFrame);
        EXPECT_NEAR(spark->GetPosition().x, c.first.x, 1e-3);
        EXPECT_NEAR(spark->GetPosition().y, c.first.y, 1e-3);
        const eng::Sprite* second = spark->GetSecondSprite();
        ASSERT_EQ(second != nullptr, c.second != eng::Vec2());
        if (second) {
            EXPECT_NEAR(second->getPositionX(), c.second.x, 1e-3);
            EXPECT_NEAR(second->getPositionY(), c.second.y + kOverviewScroll, 1e-3);
        }
        for (int i = 1; i < 60; ++i) spark->Update(kFrame);
        EXPECT_LT(spark->GetSprite()->getOpacity(), 255);
        if (second) {
            EXPECT_EQ(second->getOpacity(), spark->GetSprite()->getOpacity());
        }
        const int frames = 60 + FramesUntilDone(*spark, 400);
        EXPECT_GE(frames, c.minFrames);
        EXPECT_LE(frames, c.maxFrames);
    }
}

TEST_F(FireworksTest, TrailDotsStayPutAndTheSparkWaitsForTheLast) {
    std::unique_ptr<Spark> spark = MakeSpark(Spark::SPARK_TRAIL, 1.05f);
    int most = 0;
    for (int i = 0; i < 90; ++i) {
        spark->Update(kFrame);
        most = std::max(most, spark->GetTrailCount());
    }
    EXPECT_EQ(most, 30);  // one every other frame, each living 1.05 s: the table is full
    // A dot keeps its world place: it moves only with the street.
    const eng::Sprite* dot = spark->GetTrailDot(29);
    ASSERT_NE(dot, nullptr);
    const eng::Vec2 before = dot->getPosition();
    gm()->SetScreenVectorY(kOverviewScroll + 100.0f);
    spark->Update(kFrame);
    EXPECT_EQ(dot->getPositionX(), before.x);
    EXPECT_NEAR(dot->getPositionY(), before.y + 100.0f, 1e-3);
    int frames = 91;
    while (frames < 180) {
        spark->Update(kFrame);
        ++frames;
        ASSERT_FALSE(spark->GetIsCanDelete()) << frames;
        ASSERT_LE(spark->GetTrailCount(), 30);
    }
    frames += FramesUntilDone(*spark, 60);
    EXPECT_TRUE(spark->GetIsCanDelete());
    EXPECT_LT(frames, 186);  // its last dot, 1.05 large at 2 s, is gone just after 3 s
    EXPECT_EQ(spark->GetTrailCount(), 0);
}

// The first spark to finish makes the shell deletable while other trail
// sparks may still hold dots; deleting the shell takes every one of them.
TEST_F(ShellTest, ADeletedShellLeavesNoDotBehind) {
    std::unique_ptr<Shell> shell;
    for (uint32_t seed = 1; seed < 300; ++seed) {
        shell = BurstShell(seed, 1.0f);  // sparks up to 1.1 large, some trailing past 3 s
        if (shell->GetPattern() == 1)
            break;
    }
    ASSERT_EQ(shell->GetPattern(), 1);
    for (int i = 0; i < 400 && !shell->GetIsCanDelete(); ++i) shell->Update(kFrame);
    ASSERT_TRUE(shell->GetIsCanDelete());
    EXPECT_GT(shell->GetSparkCount(), 0);
    eng::drainAutoreleasePool();  // as each frame ends: only the owners hold the dots now
    std::vector<eng::Node*> nodes = AllNodes();
    int sprites = 0;
    for (eng::Node* n : nodes) {
        sprites += dynamic_cast<eng::Sprite*>(n) != nullptr;
        n->retain();
    }
    EXPECT_EQ(sprites, shell->GetSpriteCount());
    shell->RemoveSprite();  // as the game state does
    shell.reset();
    EXPECT_EQ(SceneNodes(), 0);
    for (eng::Node* n : nodes) {
        EXPECT_EQ(n->getParent(), nullptr);
        EXPECT_EQ(n->getReferenceCount(), 1u);  // ours alone: no one else holds it
        n->release();
    }
}

TEST_F(FireworksTest, BadTypesAreLoggedAndShownAsTheFirstKind) {
    Shell shell(static_cast<Shell::TYPE>(7), 0.5f, eng::Vec2(1, 1));
    Spark spark(Spark::TYPE_SPARK, eng::Vec2(), 0.5f, eng::Vec2(1, 0), eng::Color3B(), eng::Color3B(), 10.0f,
                static_cast<Spark::SPARK_TYPE>(-3), 0.0f);
    EXPECT_TRUE(Logged("shell type 7 out of range"));
    EXPECT_TRUE(Logged("spark type -3 out of range"));
    EXPECT_EQ(shell.GetType(), Shell::TYPE_STRAIGHT);
    Run(shell, 300);
    EXPECT_LT(FramesUntilDone(spark, 200), 200);
}

}  // namespace
