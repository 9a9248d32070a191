// Event balloon: picture and start place by event and screen, fade in,
// float and fade out, and the early fade when the street changes or the
// event ends.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "GameStateFixture.h"
#include "RewardPictures.h"
#include "actors/CBalloon.h"
#include "eng/Sprite.h"

namespace {

// Balloons are built against the shared game manager, stepped by hand at a fixed frame time, and
// judged by what their sprite shows. A balloon takes its place from the screen and its picture
// from the event type current at construction, so each test sets those before making one. Later
// changes to the screen or the event flag take effect only through Update, which is why the tests
// change them first and then step frames. Random choices are handled by making many balloons from
// a seeded generator and checking the set of results.
const float kFrame = 1.0f / 60.0f;
using Screen = GameManager::SCREEN_STATE;

// Event types count from 0 but file names from 1: type 0 uses effect_event01_01.png to
// effect_event01_03.png, and the last of the 15 names is effect_event05_03.png.
std::vector<std::string> BalloonPictures() {
    std::vector<std::string> names;
    for (int e = 1; e <= 5; ++e) {
        for (int v = 1; v <= 3; ++v)
            names.push_back("effect_event0" + std::to_string(e) + "_0" + std::to_string(v) + ".png");
    }
    return names;
}

class BalloonTest : public GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        gm()->SeedRandom(1908);
        gm()->SetIsEventAction(true);
        gm()->SetScreenState(GameManager::SCREEN_PLAY2);
    }

    // Returns the frames actually stepped, which is fewer than asked once the balloon can be
    // deleted, so callers can time a fade. Rounding keeps a quotient just under a whole number
    // from losing a frame: 3 s is 180.
    static int Run(CBalloon& balloon, float seconds) {
        int frames = 0;
        for (; frames < int(std::lround(seconds / kFrame)) && !balloon.GetIsCanDelete(); ++frames)
            balloon.Update(kFrame);
        return frames;
    }
    static int Opacity(const CBalloon& b) { return b.GetSprite()->getOpacity(); }

    RewardPictures pictures{BalloonPictures()};
};

TEST_F(BalloonTest, PictureFollowsTheEventAndThePlaceTheScreen) {
    struct Case {
        Screen screen;
        float scroll;
        std::set<std::pair<float, float>> places;
    } cases[] = {
        {GameManager::SCREEN_PLAY1, -1136.0f, {{470, 1936}, {130, 1846}, {390, 1656}}},
        {GameManager::SCREEN_PLAY2, 0.0f, {{320, 830}, {140, 830}, {490, 390}}},
    };
    for (const Case& c : cases) {
        gm()->SetScreenState(c.screen);
        gm()->SetScreenVectorY(c.scroll);
        for (int event = 0; event < 5; ++event) {
            SCOPED_TRACE(testing::Message() << "screen " << c.screen << " event " << event);
            gm()->SetEventType(event);
            std::set<std::pair<float, float>> places;
            std::set<std::string> shown;
            // Sixty tries make it very unlikely that one of three places or pictures fails to turn
            // up; the set comparisons below also reject any extra one.
            for (int i = 0; i < 60; ++i) {
                CBalloon balloon;
                const eng::Sprite* s = balloon.GetSprite();
                // Taking the scroll off gives a place independent of it: at scroll -1136, a sprite
                // at y 800 counts as 1936.
                places.insert({s->getPositionX(), s->getPositionY() - c.scroll});
                shown.insert(pictures.Of(s));
                ASSERT_EQ(s->getOpacity(), 0);
                ASSERT_EQ(s->getGlobalZOrder(), 135.0f);
            }
            EXPECT_EQ(places, c.places);
            std::string e = "effect_event0" + std::to_string(event + 1) + "_0";
            EXPECT_EQ(shown, (std::set<std::string>{e + "1.png", e + "2.png", e + "3.png"}));
        }
    }
}

// The fades step the sprite's whole-number opacity: in a little slower, out a
// little faster than 255 / 200 s.
TEST_F(BalloonTest, FadesInFloatsTenSecondsAndFadesOut) {
    CBalloon balloon;
    int last = 0, frames = 0;
    for (; Opacity(balloon) < 255 && frames < 600; ++frames) {
        balloon.Update(kFrame);
        EXPECT_GT(Opacity(balloon), last);
        last = Opacity(balloon);
    }
    // At 200 units a second a frame is worth 3.33. Whole steps of 3 take 85 frames, 1.42 s, and
    // steps of 4 take 64, 1.07 s; both tolerances allow for this.
    EXPECT_NEAR(frames * kFrame, 1.3f, 0.15f) << "fade in";
    // The ten seconds include the fade-in: after 85 frames, 515 remain.
    frames += Run(balloon, 10.0f - frames * kFrame);
    EXPECT_EQ(Opacity(balloon), 255) << "shown until ten seconds from creation";
    int fadeFrames = Run(balloon, 5.0f);
    EXPECT_TRUE(balloon.GetIsCanDelete());
    EXPECT_NEAR(fadeFrames * kFrame, 1.1f, 0.15f) << "fade out";
}

// Each balloon either pulses in size where it is or sways sideways at full size.
TEST_F(BalloonTest, BalloonPulsesOrSwaysAboutItsStart) {
    int pulsing = 0, swaying = 0;
    for (int i = 0; i < 20; ++i) {
        CBalloon balloon;
        const eng::Vec2 start = balloon.GetSprite()->getPosition();
        float minScale = 1, maxScale = 1, maxSway = 0;
        // Five seconds must show both extremes of the motion while staying clear of the fade-out
        // at ten.
        for (int frame = 0; frame < 300; ++frame) {
            balloon.Update(kFrame);
            const eng::Sprite* s = balloon.GetSprite();
            minScale = std::min(minScale, s->getScale());
            maxScale = std::max(maxScale, s->getScale());
            maxSway = std::max(maxSway, std::abs(s->getPositionX() - start.x));
            ASSERT_EQ(s->getPositionY(), start.y);
        }
        // Exact zero separates the two kinds: the slightest sideways move counts as swaying, and
        // the scale must then never leave 1.
        if (maxSway == 0.0f) {
            ++pulsing;
            EXPECT_NEAR(minScale, 0.92f, 0.001f);
            EXPECT_NEAR(maxScale, 1.08f, 0.001f);
        } else {
            ++swaying;
            EXPECT_EQ(minScale, 1.0f);
            EXPECT_EQ(maxScale, 1.0f);
            EXPECT_NEAR(maxSway, 8.0f, 0.01f);
        }
    }
    EXPECT_GT(pulsing, 0);
    EXPECT_GT(swaying, 0);
}

TEST_F(BalloonTest, LeavingItsScreenOrTheEventEndingFadesItOutEarly) {
    struct Case {
        const char* name;
        Screen madeOn;
        Screen switchTo;
        bool eventEnds;
        bool fades;
    } cases[] = {
        {"lower street, player goes up", GameManager::SCREEN_PLAY2, GameManager::SCREEN_PLAY1, false, true},
        {"upper street, player goes down", GameManager::SCREEN_PLAY1, GameManager::SCREEN_PLAY2, false, true},
        {"day change overview", GameManager::SCREEN_PLAY2, GameManager::SCREEN_OVERVIEW, false, true},
        {"event ends", GameManager::SCREEN_PLAY1, GameManager::SCREEN_PLAY1, true, true},
        {"nothing changes", GameManager::SCREEN_PLAY2, GameManager::SCREEN_PLAY2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each case, because the one where the event ends leaves the flag false for
        // the next.
        gm()->SetIsEventAction(true);
        gm()->SetScreenState(c.madeOn);
        CBalloon balloon;
        // Long enough to finish fading in, yet far from ten seconds, so a later fade can only come
        // from the change.
        Run(balloon, 3.0f);
        ASSERT_EQ(Opacity(balloon), 255);
        gm()->SetScreenState(c.switchTo);
        gm()->SetIsEventAction(!c.eventEnds);
        balloon.Update(kFrame);  // notices the change
        balloon.Update(kFrame);
        if (c.fades) {
            EXPECT_LT(Opacity(balloon), 255);
            Run(balloon, 1.4f);
            EXPECT_TRUE(balloon.GetIsCanDelete());
        } else {
            Run(balloon, 1.4f);
            EXPECT_EQ(Opacity(balloon), 255);
        }
    }
}

TEST_F(BalloonTest, BalloonMadeOnTheOverviewGoesAtOnce) {
    gm()->SetScreenState(GameManager::SCREEN_OVERVIEW);
    CBalloon balloon;
    EXPECT_EQ(balloon.GetSprite()->getPosition(), eng::Vec2(0, 0));
    // Run would step 60 frames for a balloon that stayed; this one must be deletable after two at
    // most.
    EXPECT_LE(Run(balloon, 1.0f), 2);
    EXPECT_TRUE(balloon.GetIsCanDelete());
}

TEST_F(BalloonTest, EventTypeOutOfRangeLogsAndShowsTheFirstEvent) {
    gm()->SetEventType(7);
    CBalloon balloon;
    EXPECT_TRUE(Logged("event type 7"));
    // Finding the prefix at position 0 means the name starts with it; the variant number after it
    // is left open.
    EXPECT_EQ(pictures.Of(balloon.GetSprite()).rfind("effect_event01_", 0), 0u);
}

}  // namespace
