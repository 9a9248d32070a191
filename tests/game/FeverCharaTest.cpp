// The fever character: its schedule, its fade and minute of life, the three
// ways it leaves, the touch that asks for the reward prompt, its box and its
// turns at the side edges, and the sparkle trail.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "DumpedState.h"
#include "GameStateFixture.h"
#include "RewardPictures.h"
#include "actors/CFeverChara.h"

namespace {

const float kFrame = 1.0f / 60.0f;
const int kLeaving = CFeverChara::kLeavingState;

std::vector<std::string> FeverPictures() {
    std::vector<std::string> names = {"cha_31_01.png"};
    for (int i = 1; i <= 6; ++i) names.push_back("effect01_0" + std::to_string(i) + ".png");
    return names;
}

class FeverCharaTest : public GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        gm()->DataLoad();
        gm()->SeedRandom(1798);
        StartAttraction(3600);
    }

    // An attraction of `seconds`, bought `ago` seconds before now.
    static void StartAttraction(int seconds, int ago = 0) {
        GameManager::SetRealTimeSource([ago] { return kNow - ago; });
        gm()->SetCreateStartTime();
        GameManager::SetRealTimeSource([] { return kNow; });
        gm()->SetCreateTimeMax(seconds);
        gm()->SetCreateTiming(10.0f);
        gm()->SetCanCreateCustomer(true);
    }

    static int Opacity(const CFeverChara& c) { return c.GetSprite()->getOpacity(); }

    // Frames until it leaves (at most `limit`), -1 if it stays.
    static int FramesUntilLeaving(CFeverChara& c, int limit) {
        for (int f = 1; f <= limit; ++f) {
            c.Update(kFrame);
            if (c.GetMoveState() == kLeaving)
                return f;
        }
        return -1;
    }

    static int FramesUntilGone(CFeverChara& c, int limit) {
        int f = 0;
        for (; f < limit && !c.CanDelete(); ++f) c.Update(kFrame);
        return f;
    }

    static bool HasFeverChara() { return gm()->GetFeverCharaPtr() != nullptr; }

    RewardPictures pictures{FeverPictures()};
};

TEST_F(FeverCharaTest, ComesFifteenSecondsIntoTheFirstAttractionThenEveryFiveMinutes) {
    gm()->SetIsFeverTime(false);
    std::vector<int> arrivals;
    bool had = false;
    for (int f = 1; f <= 700 * 60; ++f) {
        gm()->UpdateCustomer(kFrame);
        if (f == 100 * 60)
            gm()->feverCharaLeave = true;  // a prompt answered after the first one left
        gm()->UpdateFeverChara(kFrame);
        bool has = HasFeverChara();
        if (has && !had)
            arrivals.push_back(f);
        if (has && !had && arrivals.size() == 2) {
            const DumpedState dump;
            EXPECT_EQ(dump.Text("feverChara.type"), "0");
            EXPECT_EQ(dump.Text("feverChara.state"), "5") << "the stale answer sent it away";
        }
        had = has;
    }
    ASSERT_EQ(arrivals.size(), 3u);
    // The clock adds up frame times in single precision: a few frames of
    // drift over five minutes.
    EXPECT_NEAR(arrivals[0], 15 * 60, 2);
    EXPECT_NEAR(arrivals[1], 315 * 60, 6);
    EXPECT_NEAR(arrivals[2], 615 * 60, 6);
}

TEST_F(FeverCharaTest, FadesInStaysAMinuteAndFadesOut) {
    CFeverChara c;
    const eng::Sprite* s = c.GetSprite();
    EXPECT_EQ(pictures.Of(s), "cha_31_01.png");
    EXPECT_EQ(s->getOpacity(), 0);
    EXPECT_EQ(s->getGlobalZOrder(), 130.0f);
    EXPECT_EQ(s->getScale(), 1.5f);
    int frames = 0;
    for (; Opacity(c) < 255 && frames < 600; ++frames) c.Update(kFrame);
    EXPECT_NEAR(frames * kFrame, 255.0f / 150.0f, 2 * kFrame) << "fade in";
    int leaving = FramesUntilLeaving(c, 70 * 60);
    EXPECT_NEAR((frames + leaving) * kFrame, 60.0f, 3 * kFrame) << "leaves after its minute";
    EXPECT_EQ(Opacity(c), 255);
    int fade = FramesUntilGone(c, 600);
    EXPECT_TRUE(c.CanDelete());
    EXPECT_NEAR(fade * kFrame, 255.0f / 80.0f, 3 * kFrame) << "fade out";
}

// The prompt's answer, the character's minute, or an attraction that ends
// within a minute. One made with under a minute left leaves at its first
// frame: it fades in for two frames at most (2.5 a frame) and then out.
TEST_F(FeverCharaTest, LeavesWhenAnsweredAfterAMinuteOrNearTheAttractionsEnd) {
    struct Case {
        const char* name;
        int attraction, ago;
        int answerAtFrame;  // 0: not answered
        int leavesAtFrame;  // -1: still there after two seconds
    } cases[] = {
        {"answered at one second", 3600, 0, 60, 60},
        {"sixty seconds of attraction left", 3600, 3540, 0, -1},
        {"fifty-nine seconds left", 3600, 3541, 0, 1},
        {"attraction already over", 600, 900, 0, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        StartAttraction(k.attraction, k.ago);
        CFeverChara c;
        int left = -1, brightest = 0;
        for (int f = 1; f <= 120 && !c.CanDelete(); ++f) {
            if (f == k.answerAtFrame)
                gm()->feverCharaLeave = true;
            c.Update(kFrame);
            brightest = std::max(brightest, Opacity(c));
            if (left < 0 && c.GetMoveState() == kLeaving)
                left = f;
        }
        EXPECT_EQ(left, k.leavesAtFrame);
        EXPECT_FALSE(gm()->feverCharaLeave) << "the answer is taken";
        if (k.leavesAtFrame == 1) {
            EXPECT_LE(brightest, 5);
            EXPECT_TRUE(c.CanDelete());
        }
    }
}

TEST_F(FeverCharaTest, TouchOnItAsksForThePromptUnlessBusyOrLeaving) {
    struct Case {
        const char* name;
        bool dayChange, menu, leaving;
        eng::Vec2 offset;
        bool asks;
    } cases[] = {
        {"on it", false, false, false, {0, 0}, true},
        {"beside it", false, false, false, {3, 0}, false},
        {"during the day change", true, false, false, {0, 0}, false},
        {"with a window open", false, true, false, {0, 0}, false},
        {"while it leaves", false, false, true, {0, 0}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CFeverChara c;
        c.Update(kFrame);
        if (k.leaving) {
            gm()->feverCharaLeave = true;
            c.Update(kFrame);
        }
        gm()->SetIsDayChange(k.dayChange);
        gm()->SetIsOpenMenu(k.menu);
        gm()->showRewardPrompt = false;
        c.OnTouchBegan(c.GetSprite()->getPosition() + k.offset);
        EXPECT_EQ(gm()->showRewardPrompt, k.asks);
        gm()->SetIsDayChange(false);
        gm()->SetIsOpenMenu(false);
    }
}

// During the day change it and its sparkles are hidden, but it hops on and
// its minute runs out as usual.
TEST_F(FeverCharaTest, HiddenButLivingDuringTheDayChange) {
    CFeverChara c;
    gm()->SetIsDayChange(true);
    std::set<std::pair<int, int>> places;
    int leaving = -1;
    for (int f = 1; f <= 61 * 60 && leaving < 0; ++f) {
        c.Update(kFrame);
        ASSERT_FALSE(c.GetSprite()->isVisible());
        for (int k = 0; k < CFeverChara::kSparkleSlots; ++k)
            ASSERT_TRUE(!c.GetSparkle(k) || !c.GetSparkle(k)->isVisible());
        places.insert({int(c.GetPosition().x), int(c.GetPosition().y)});
        if (c.GetMoveState() == kLeaving)
            leaving = f;
    }
    EXPECT_GT(places.size(), 100u);
    EXPECT_NEAR(leaving * kFrame, 60.0f, 3 * kFrame);
    gm()->SetIsDayChange(false);
    c.Update(kFrame);
    EXPECT_TRUE(c.GetSprite()->isVisible());
}

// Outside the box it is put back; the left limit is 0, not the box's 25.
TEST_F(FeverCharaTest, LimitPutsItBackInTheBox) {
    struct Case {
        eng::Vec2 from, to;
    } cases[] = {
        {{-5, 500}, {0, 500}},    {{20, 500}, {20, 500}},   {{620, 500}, {615, 500}},
        {{300, 900}, {300, 886}}, {{300, 200}, {300, 250}}, {{700, 100}, {615, 250}},
    };
    CFeverChara c;
    for (const Case& k : cases) {
        c.SetPositionForTest(k.from);
        c.SetLimitPosition();
        EXPECT_EQ(c.GetPosition(), k.to) << k.from.x << ", " << k.from.y;
    }
}

// While it hops, x stays in 0..615: nothing moves it sideways after the
// limit. y is limited before each frame's vertical step, so it may end a
// frame outside 250..886 by that one step, well under 20 units.
TEST_F(FeverCharaTest, StaysInItsBoxWhileHopping) {
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SCOPED_TRACE(seed);
        gm()->SeedRandom(seed);
        CFeverChara c;
        float lowX = 1e9f, highX = -1e9f, lowY = 1e9f, highY = -1e9f;
        for (int f = 0; f < 59 * 60; ++f) {
            c.Update(kFrame);
            const eng::Vec2& p = c.GetPosition();
            lowX = std::min(lowX, p.x), highX = std::max(highX, p.x);
            lowY = std::min(lowY, p.y), highY = std::max(highY, p.y);
        }
        EXPECT_GE(lowX, 0.0f);
        EXPECT_LE(highX, 615.0f);
        EXPECT_GT(lowY, 230.0f);
        EXPECT_LT(highY, 906.0f);
        EXPECT_GT(highY - lowY, 100.0f) << "it hops about";
    }
}

// The first hop heads for the middle. Moved just inside an edge while it
// heads there, it turns at the edge and mirrors back.
TEST_F(FeverCharaTest, TurnsAtTheSideEdges) {
    struct Case {
        float startX, edgeX;
        bool headsRight;
    } cases[] = {{319, 610, true}, {321, 30, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.startX);
        CFeverChara c;
        c.SetPositionForTest(eng::Vec2(k.startX, 600));
        c.Update(kFrame);  // sets off
        c.Update(kFrame);
        ASSERT_EQ(c.GetPosition().x > k.startX, k.headsRight);
        EXPECT_EQ(c.GetSprite()->isFlippedX(), k.headsRight) << "mirrored when facing right";
        c.SetPositionForTest(eng::Vec2(k.edgeX, c.GetPosition().y));
        float last = k.edgeX, turnedAt = -1;
        for (int f = 0; f < 30; ++f) {
            c.Update(kFrame);
            float x = c.GetPosition().x;
            bool back = k.headsRight ? x < last : x > last;
            if (back && turnedAt < 0)
                turnedAt = last;
            last = x;
        }
        ASSERT_GE(turnedAt, 0.0f) << "it did not turn";
        if (k.headsRight)
            EXPECT_EQ(turnedAt, 615.0f) << "held at the right edge";
        else
            EXPECT_LT(turnedAt, 25.0f) << "past the box's left edge";
        EXPECT_EQ(c.GetSprite()->isFlippedX(), !k.headsRight);
    }
}

// A sparkle every 0.3 s, each playing its six pictures for 0.6 s, so never
// more than three; each starts above it, ahead and above, or behind and
// below, by which way it moved in that frame. Sparkles never move, so a new
// one shows by its sprite or its place.
TEST_F(FeverCharaTest, SparklesTrailItThreeAtMost) {
    struct Life {
        int born = 0, frames = 0;
        std::vector<std::string> shown;
    };
    CFeverChara c;
    std::vector<Life> lives;
    int slotLife[CFeverChara::kSparkleSlots] = {-1, -1, -1};
    const eng::Sprite* slotSprite[CFeverChara::kSparkleSlots] = {};
    eng::Vec2 slotPlace[CFeverChara::kSparkleSlots];
    int most = 0;
    eng::Vec2 last = c.GetPosition();
    for (int f = 1; f <= 10 * 60; ++f) {
        c.Update(kFrame);
        int alive = 0;
        for (int k = 0; k < CFeverChara::kSparkleSlots; ++k) {
            const eng::Sprite* s = c.GetSparkle(k);
            if (!s) {
                slotSprite[k] = nullptr;
                continue;
            }
            ++alive;
            if (s != slotSprite[k] || s->getPosition() != slotPlace[k]) {
                slotSprite[k] = s;
                slotPlace[k] = s->getPosition();
                slotLife[k] = int(lives.size());
                lives.push_back(Life{f, 0, {}});
                EXPECT_EQ(s->getGlobalZOrder(), 129.0f);
                float ahead = c.GetPosition().x >= last.x ? 70.0f : -70.0f;
                eng::Vec2 off = s->getPosition() - c.GetPosition();
                auto near = [&](float x, float y) {
                    return std::abs(off.x - x) < 1e-3f && std::abs(off.y - y) < 1e-3f;
                };
                EXPECT_TRUE(near(0, 60) || near(ahead, 60) || near(-ahead, -60)) << off.x << ", " << off.y;
            }
            Life& life = lives[size_t(slotLife[k])];
            ++life.frames;
            if (life.shown.empty() || life.shown.back() != pictures.Of(s))
                life.shown.push_back(pictures.Of(s));
            EXPECT_EQ(s->getOpacity(), c.GetSprite()->getOpacity());
        }
        most = std::max(most, alive);
        last = c.GetPosition();
    }
    EXPECT_EQ(most, 3);
    ASSERT_GT(lives.size(), 20u);
    const std::vector<std::string> all = FeverPictures();
    const std::vector<std::string> sequence(all.begin() + 1, all.end());
    for (size_t i = 0; i + 1 < lives.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(lives[i + 1].born - lives[i].born, 0.3f * 60, 1.5f);
        if (lives[i].born + 40 > 10 * 60)
            continue;  // still playing at the end
        EXPECT_NEAR(lives[i].frames, 0.6f * 60 + 1, 1.5f) << "0.6 s after the frame it starts in";
        EXPECT_EQ(lives[i].shown, sequence);
    }
}

}  // namespace
