// Memory pieces on screen: the pop out of the customer and the bounces
// until the piece settles, the flight to the money icon and what its
// arrival does, the count sound shared with the coins, the day change, and
// where a piece is drawn.
#include <cmath>
#include <string>
#include <vector>

#include "ActorTestFixture.h"
#include "DumpedState.h"
#include "RewardPictures.h"
#include "actors/COmoide.h"
#include "eng/AudioEngine.h"
#include "eng/Sprite.h"

namespace {

const float kFrame = 1.0f / 60.0f;
const eng::Vec2 kIcon(38.0f, 1088.5f);

class OmoideTest : public ActorTest {
protected:
    void SetUp() override {
        ActorTest::SetUp();
        gm()->SeedRandom(20240824);
    }

    // What a customer's drop does with the piece, into the first free slot.
    static COmoide* Drop(const eng::Vec2& point, bool isUp, int index) {
        for (int i = 0; i < GameManager::kOmoideSlots; ++i) {
            if (!gm()->GetOmoidePtr(i)) {
                gm()->SetOmoide(i, new COmoide(point, isUp, index));
                return gm()->GetOmoidePtr(i);
            }
        }
        return nullptr;
    }

    // One frame of the streets for the pieces, by the game's own update;
    // returns the number that arrived. coinSounds: a coin plays the count
    // sound in the same frame (coins are updated before pieces).
    static int Frame(bool coinSounds = false) {
        const int before = LivePieces();
        if (coinSounds)
            gm()->OnIsCountSe();
        gm()->UpdatePickups(kFrame);
        return before - LivePieces();
    }

    static int LivePieces() {
        int n = 0;
        for (int i = 0; i < GameManager::kOmoideSlots; ++i) n += gm()->GetOmoidePtr(i) != nullptr;
        return n;
    }

    // Frames until every piece has arrived, at most `limit`.
    static int RunUntilAllArrived(int limit = 900) {
        int frames = 0;
        while (LivePieces() > 0 && frames < limit) {
            Frame();
            ++frames;
        }
        return frames;
    }

    static int CountSounds() { return Plays("SYS_008.mp3"); }

    // The pick-up effects' positions, read from the state dump.
    static std::vector<eng::Vec2> OmoideEffects() {
        const DumpedState dump;
        std::vector<eng::Vec2> out;
        for (size_t i = 0; i < dump.Count("omoideEffects"); ++i) {
            const std::string effect = "omoideEffects." + std::to_string(i);
            out.emplace_back(float(dump.Number(effect + ".x")), float(dump.Number(effect + ".y")));
        }
        return out;
    }
};

TEST_F(OmoideTest, BouncesThirtyEightTimesOnTheStreetThenFliesToTheIcon) {
    // The pop-up speed is 430..450 and every bounce keeps 0.8 of it: the
    // 38th bounce is the first below 0.1 (450 x 0.8^37 > 0.1 > 430 x 0.8^38).
    gm()->AddMoney(1000 - gm()->GetMoney());
    const COmoide* piece = Drop(eng::Vec2(320, 400), false, 4);
    const float startY = piece->GetSprite()->getPosition().y;
    float lastY = startY;
    int frames = 0, lastBounces = 0;
    while (!piece->GetIsMoveUp() && frames < 600) {
        Frame();
        ++frames;
        float y = piece->GetSprite()->getPosition().y;
        // 445 up against 15 a frame rises about 110 before it falls.
        ASSERT_LT(y, startY + 115.0f) << "frame " << frames;
        ASSERT_GT(y, startY - 40.0f) << "frame " << frames;
        if (piece->GetBounces() > lastBounces) {
            ASSERT_LT(lastY, startY - 20.0f) << "a bounce starts under the street, frame " << frames;
        }
        if (frames >= 25) {
            ASSERT_FLOAT_EQ(piece->GetSprite()->getScale(), 1.2f) << "frame " << frames;
        }
        lastBounces = piece->GetBounces();
        lastY = y;
    }
    EXPECT_EQ(piece->GetBounces(), 38);
    // Arcs of 2 x 440 / 900 s, each 0.8 of the last: about 4.9 s in all.
    EXPECT_GT(frames, 270);
    EXPECT_LT(frames, 320);

    int flight = RunUntilAllArrived(120);
    EXPECT_EQ(LivePieces(), 0) << "the slot is free on arrival";
    // About 745 to go at 27 a frame plus a pull that adds 0.6 a frame each
    // frame: 27n + 0.3n^2 = 745 gives n = 22.
    EXPECT_GE(flight, 20);
    EXPECT_LE(flight, 24);
    EXPECT_EQ(CountSounds(), 1);
    std::vector<eng::Vec2> effects = OmoideEffects();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_LT(effects[0].distance(kIcon), 20.0f + 15.0f * 1.5f) << "the flash scatters up to 15 each way";
    EXPECT_EQ(gm()->GetMoney(), 1000) << "a piece pays nothing";
    EXPECT_EQ(gm()->GetWaitMoney(), 0);
}

TEST_F(OmoideTest, FlightShrinksThePieceAndClosesOnTheIcon) {
    const COmoide* piece = Drop(eng::Vec2(600, 150), false, 20);
    while (!piece->GetIsMoveUp()) Frame();
    float lastScale = piece->GetSprite()->getScale();
    float lastDistance = piece->GetSprite()->getPosition().distance(kIcon);
    int frames = 0;
    for (; frames < 120 && Frame() == 0; ++frames) {
        float scale = piece->GetSprite()->getScale();
        EXPECT_LT(scale, lastScale + 1e-6f) << "frame " << frames;
        EXPECT_GE(scale, 0.3f) << "frame " << frames;
        float distance = piece->GetSprite()->getPosition().distance(kIcon);
        // It may step past the icon once and turn back to it.
        if (distance > lastDistance) {
            EXPECT_LT(distance, 60.0f) << "frame " << frames;
        }
        lastScale = scale;
        lastDistance = distance;
    }
    EXPECT_EQ(LivePieces(), 0);
}

// Pieces made from the same draws fly the same way and arrive together.
TEST_F(OmoideTest, CountSoundIsSharedWithTheCoins) {
    struct Case {
        const char* name;
        bool coinSounds;  // in every frame, before the pieces
        int pieces;
        int sounds;
    } cases[] = {
        {"one piece", false, 1, 1},
        {"two pieces in one frame", false, 2, 1},
        {"a coin sounds in the same frame", true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::AudioEngine::getInstance()->clearHistory();
        for (int i = 0; i < c.pieces; ++i) {
            gm()->SeedRandom(7);
            Drop(eng::Vec2(200, 300), false, i);
        }
        int arrived = 0, frames = 0;
        for (; arrived == 0 && frames < 900; ++frames) arrived = Frame(c.coinSounds);
        EXPECT_EQ(arrived, c.pieces);
        EXPECT_EQ(CountSounds(), c.sounds);
        RunUntilAllArrived();  // the next case starts with a quiet flag
        for (int i = 0; i < 10; ++i) gm()->OffIsCountSe(kFrame);
    }
}

TEST_F(OmoideTest, HiddenDuringTheDayChangeButStillArrives) {
    std::vector<const COmoide*> pieces;
    for (int i = 0; i < 3; ++i) pieces.push_back(Drop(eng::Vec2(150.0f + 150.0f * i, 250), false, i));
    for (int i = 0; i < 10; ++i) Frame();  // in the air, bouncing
    gm()->SetIsDayChange(true);
    int frames = 0, arrived = 0;
    for (; frames < 900 && LivePieces() > 0; ++frames) {
        const int now = Frame();
        arrived += now;
        if (now > 0) {
            // A flash made in this frame has had one update and lasts longer.
            EXPECT_GE(OmoideEffects().size(), size_t(now)) << "frame " << frames;
        }
        for (int slot = 0; slot < GameManager::kOmoideSlots; ++slot) {
            if (const COmoide* p = gm()->GetOmoidePtr(slot)) {
                ASSERT_FALSE(p->GetSprite()->isVisible()) << "frame " << frames;
            }
        }
    }
    EXPECT_EQ(LivePieces(), 0);
    EXPECT_EQ(arrived, 3);
    gm()->SetIsDayChange(false);
    const COmoide* after = Drop(eng::Vec2(320, 400), false, 5);
    Frame();
    EXPECT_TRUE(after->GetSprite()->isVisible());
}

// Same draws each time; only the street, the scroll, the language and the piece change.
TEST_F(OmoideTest, DrawnAtItsStreetPositionPlusTheScrollWithItsOwnPicture) {
    RewardPictures pictures{{"UI_zukan01.png", "UI_zukan12.png", "UI_zukan36.png"}};
    struct Case {
        const char* name;
        bool isUp;
        float scroll;
        int language;
        int index;
        const char* picture;
        float dy;  // from a lower-street piece, no scroll
        bool logged;
    } cases[] = {
        {"lower street", false, 0.0f, 0, 0, "UI_zukan01.png", 0.0f, false},
        {"upper street starts 1136 higher", true, 0.0f, 0, 11, "UI_zukan12.png", 1136.0f, false},
        {"upper street seen from above", true, -1136.0f, 0, 35, "UI_zukan36.png", 0.0f, false},
        {"lower street scrolled away", false, -1136.0f, 0, 0, "UI_zukan01.png", -1136.0f, false},
        {"no font correction, unlike coins", false, 0.0f, 3, 0, "UI_zukan01.png", 0.0f, false},
        {"no such piece", false, 0.0f, 0, 36, "UI_zukan01.png", 0.0f, true},
        {"negative piece", false, 0.0f, 0, -1, "UI_zukan01.png", 0.0f, true},
    };
    const eng::Vec2 point(300, 600);
    gm()->SeedRandom(5);
    eng::Vec2 reference = COmoide(point, false, 0).GetSprite()->getPosition();
    EXPECT_LE(std::abs(reference.x - point.x), 30.0f);
    EXPECT_LE(std::abs(reference.y - point.y), 30.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logs.clear();
        gm()->SetScreenVectorY(c.scroll);
        store()->setIntegerForKey("LocalizeType", c.language);
        gm()->SeedRandom(5);
        COmoide piece(point, c.isUp, c.index);
        eng::Vec2 p = piece.GetSprite()->getPosition();
        EXPECT_FLOAT_EQ(p.x, reference.x);
        EXPECT_FLOAT_EQ(p.y, reference.y + c.dy);
        EXPECT_EQ(pictures.Of(piece.GetSprite()), c.picture);
        EXPECT_EQ(piece.GetSprite()->getScale(), 0.0f);
        EXPECT_EQ(piece.GetSprite()->getGlobalZOrder(), 220.0f);
        EXPECT_EQ(Logged("no memory piece"), c.logged);
    }
}

TEST_F(OmoideTest, FollowsTheScrollWhileInTheAir) {
    const COmoide* piece = Drop(eng::Vec2(320, 400), true, 0);
    for (int i = 0; i < 30; ++i) Frame();
    float before = piece->GetSprite()->getPosition().y;
    gm()->SetScreenVectorY(-1136.0f);  // the upper street comes down into view
    Frame();
    float moved = piece->GetSprite()->getPosition().y - before;
    // One frame of its own fall is a few units; the rest is the scroll.
    EXPECT_NEAR(moved, -1136.0f, 10.0f);
    RunUntilAllArrived();
    EXPECT_EQ(LivePieces(), 0) << "it still arrives";
}

TEST_F(OmoideTest, StateDumpCarriesEachPiece) {
    Drop(eng::Vec2(320, 400), false, 7);
    for (int i = 0; i < 80; ++i) Frame();  // past the first bounce
    const DumpedState dump;
    ASSERT_EQ(dump.Count("omoides"), 1u) << dump.Text("omoides");
    const std::pair<const char*, const char*> fields[] = {
        {"slot", "0"}, {"type", "7"}, {"state", "0"}, {"entry", "37"}, {"bounces", "1"},
    };
    for (const auto& f : fields)
        EXPECT_EQ(dump.Text(std::string("omoides.0.") + f.first), f.second) << f.first;
    for (const char* number : {"x", "y", "velocityX", "velocityY"})
        EXPECT_FALSE(std::isnan(dump.Number(std::string("omoides.0.") + number))) << number;
}

}  // namespace
