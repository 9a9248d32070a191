// The festival calendar in the game state: the letter days and the late
// days of 110 taps, the launches of the first two seconds by launch side,
// a whole show that leaves nothing in the scene, and the state dump.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "DumpedState.h"
#include "FireworksFixture.h"
#include "eng/Sprite.h"

namespace {

using Screen = GameManager::SCREEN_STATE;

class DayChangeTest : public FireworksTest {
protected:
    // A new process on a saved game with this many letters: two for every
    // 37 friend points, one for 15. She (type 29) is given hers first, so
    // that none are added behind the test's back.
    static void LoadLetters(int letters, int dayIndex) {
        GameManager::DestroyInstanceForTest();
        eng::KeyValueStore::openAt("");
        StoreMap m{{"save", I(1)}, {"dayChangeIndex", I(dayIndex)}};
        for (int key = 30; letters > 0; key = key == 30 ? 1 : key + 1) {
            m[N("friendPoint", key)] = F(letters >= 2 ? 37.0f : 15.0f);
            letters -= 2;
        }
        Write(m);
        gm()->DataLoad();
        gm()->SetScreenVectorY(kOverviewScroll);
    }

    static void StandOn(Screen s) {
        gm()->SetScreenState(s);
        gm()->EndIsMoveScreen();
    }

    static int DayIndex() { return store()->getIntegerForKey("dayChangeIndex"); }

    static std::vector<CFireworksManager*> Shells() {
        std::vector<CFireworksManager*> out;
        for (int i = 0; i < GameManager::kFireworksSlots; ++i) {
            if (CFireworksManager* s = gm()->GetFireworksPtr(i))
                out.push_back(s);
        }
        return out;
    }

    // One frame of the day with the street standing wherever it was sent.
    static void StandingFrame() {
        gm()->DayChangeUpdate(kFrame);
        gm()->EndIsMoveScreen();
        gm()->UpdateFireworks(kFrame);
    }
};

TEST_F(DayChangeTest, ALetterDayStartsOnlyOffTheOverviewAndAdvancesTheIndexOnce) {
    const struct {
        int dayIndex, letters;
        Screen screen;
        bool starts;
    } cases[] = {
        {0, 6, GameManager::SCREEN_PLAY2, false},    {0, 7, GameManager::SCREEN_PLAY2, true},
        {0, 7, GameManager::SCREEN_OVERVIEW, false}, {6, 47, GameManager::SCREEN_PLAY1, false},
        {6, 48, GameManager::SCREEN_PLAY1, true},    {8, 59, GameManager::SCREEN_PLAY2, false},
        {8, 60, GameManager::SCREEN_PLAY1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "day " << c.dayIndex << ", " << c.letters << " letters");
        LoadLetters(c.letters, c.dayIndex);
        StandOn(c.screen);
        gm()->SetDayChange();
        EXPECT_EQ(gm()->GetIsDayChange(), c.starts);
        EXPECT_EQ(DayIndex(), c.dayIndex + (c.starts ? 1 : 0));
        if (!c.starts)
            continue;
        EXPECT_EQ(gm()->GetScreenState(), GameManager::SCREEN_OVERVIEW);
        EXPECT_TRUE(gm()->GetIsMoveScreen());
        gm()->SetDayChange();  // the next visitor, while the day changes
        EXPECT_EQ(DayIndex(), c.dayIndex + 1);
    }
}

TEST_F(DayChangeTest, EnoughLettersForTwoDaysBringThemOneAtATime) {
    LoadLetters(14, 0);
    StandOn(GameManager::SCREEN_PLAY2);
    gm()->SetDayChange();
    EXPECT_EQ(DayIndex(), 1);
    for (int i = 0; i < 2000 && gm()->GetIsDayChange(); ++i) StandingFrame();
    ASSERT_FALSE(gm()->GetIsDayChange());
    EXPECT_EQ(gm()->GetScreenState(), GameManager::SCREEN_PLAY2);
    gm()->SetDayChange();
    EXPECT_EQ(DayIndex(), 2);
    EXPECT_TRUE(gm()->GetIsDayChange());
}

TEST_F(DayChangeTest, AfterTheNinthLetterDayEvery110thVisitorBringsADay) {
    LoadLetters(60, 9);
    StandOn(GameManager::SCREEN_PLAY1);
    for (int tap = 1; tap <= 109; ++tap) gm()->SetDayChange();
    EXPECT_FALSE(gm()->GetIsDayChange());
    EXPECT_EQ(gm()->GetTapNum(), 109);
    gm()->SetDayChange();
    EXPECT_TRUE(gm()->GetIsDayChange());
    EXPECT_EQ(gm()->GetTapNum(), 0);
    EXPECT_EQ(DayIndex(), 9);
    // On the overview the count still runs out and starts again.
    for (int tap = 1; tap <= 115; ++tap) gm()->SetDayChange();
    EXPECT_EQ(gm()->GetTapNum(), 5);
}

TEST_F(DayChangeTest, ABrokenStoredDayIndexIsLoggedAndReadAsTheFirstDay) {
    LoadLetters(7, -4);
    StandOn(GameManager::SCREEN_PLAY2);
    gm()->SetDayChange();
    EXPECT_TRUE(Logged("\"dayChangeIndex\" = -4"));
    EXPECT_TRUE(gm()->GetIsDayChange());
    EXPECT_EQ(DayIndex(), 1);
}

TEST_F(DayChangeTest, ShellsGoUpInTheFirstTwoSecondsOnlyAndFlyOn) {
    LoadLetters(7, 0);
    StandOn(GameManager::SCREEN_PLAY2);
    gm()->SetDayChange();
    gm()->EndIsMoveScreen();  // the street is already on the overview
    int early = 0, late = 0;
    size_t before = 0;
    std::map<const CFireworksManager*, int> atTwo;  // the shells in the air at 2 s, by frame
    while (gm()->GetIsDayChange()) {
        const float clock = gm()->GetDayChangeTimer();
        StandingFrame();
        const size_t now = Shells().size();
        (clock < 2.0f ? early : late) += now > before;
        before = now;
        if (clock >= 2.0f && atTwo.empty()) {
            for (const CFireworksManager* s : Shells()) atTwo[s] = s->GetFrame();
        }
    }
    EXPECT_GE(early, 4);  // one every 0.4 s
    EXPECT_LE(early, 5);
    EXPECT_EQ(late, 0);
    EXPECT_EQ(atTwo.size(), size_t(early));
    // None has burst yet at 2 s; each flies on until it has.
    for (const auto& shell : atTwo) EXPECT_LT(shell.second, 221);
    EXPECT_EQ(BurstSounds(), early);
}

TEST_F(DayChangeTest, TheLaunchSideDecidesTheKind) {
    for (int i = 0; i <= GameManager::kFireworksSlots + 5; ++i) gm()->CreateFireworks(0.5f);
    const std::vector<CFireworksManager*> shells = Shells();
    ASSERT_EQ(shells.size(), size_t(GameManager::kFireworksSlots));  // a full table takes no more
    std::set<int> left, middle, right;
    for (const CFireworksManager* s : shells) {
        const eng::Vec2 p = s->GetPosition() - eng::Vec2(0, 1704);
        ASSERT_TRUE(p.x >= 0 && p.x <= 640 && p.y >= 100 && p.y <= 400) << p.x << ", " << p.y;
        ASSERT_GE(s->GetSprite()->getScale(), 0.5f);
        ASSERT_LT(s->GetSprite()->getScale(), 1.0f);
        (p.x < 100 ? left : p.x > 540 ? right : middle).insert(s->GetType());
    }
    using T = CFireworksManager;
    EXPECT_EQ(left, (std::set<int>{T::TYPE_RIGHT, T::TYPE_STRAIGHT}));
    EXPECT_EQ(right, (std::set<int>{T::TYPE_LEFT, T::TYPE_STRAIGHT}));
    EXPECT_EQ(middle, (std::set<int>{T::TYPE_RIGHT, T::TYPE_LEFT, T::TYPE_STRAIGHT}));
    // About one launch in five is heard, and one shell in four as it leaves.
    EXPECT_GT(Heard("SE_003.mp3"), 256 / 5 / 2);
    EXPECT_LT(Heard("SE_003.mp3"), 256 / 5 * 2);
    EXPECT_GT(Heard("SE_004.mp3"), 256 / 4 / 2);
    EXPECT_LT(Heard("SE_004.mp3"), 256 / 4 * 2);
}

// Nodes in the scene that no actor owns would pile up day after day.
TEST_F(DayChangeTest, AWholeShowLeavesNothingInTheScene) {
    LoadLetters(7, 0);
    StandOn(GameManager::SCREEN_PLAY1);
    gm()->SetDayChange();
    int most = 0, frames = 0;
    for (; frames < 3000 && (gm()->GetIsDayChange() || !Shells().empty()); ++frames) {
        StandingFrame();
        most = std::max(most, static_cast<int>(AllNodes().size()));
    }
    EXPECT_FALSE(gm()->GetIsDayChange());
    EXPECT_TRUE(Shells().empty());
    EXPECT_GT(most, 100);
    EXPECT_EQ(SceneNodes(), 0);
}

TEST_F(DayChangeTest, TheDumpCarriesTheDayAndEveryShell) {
    LoadLetters(7, 0);
    StandOn(GameManager::SCREEN_PLAY2);
    gm()->SetDayChange();
    for (int i = 0; i < 280; ++i) StandingFrame();  // the first shell has burst
    const DumpedState dump;
    EXPECT_EQ(dump.Text("isDayChange"), "true");
    EXPECT_EQ(dump.Text("dayChangeReturnState"), "2");
    const CFireworksManager* first = Shells().front();
    ASSERT_EQ(first->GetState(), CFireworksManager::STATE_EXPLODED);
    const std::pair<const char*, std::string> fields[] = {
        {"slot", "0"},
        {"type", std::to_string(first->GetType())},
        {"state", "2"},
        {"pattern", std::to_string(first->GetPattern())},
        {"frame", std::to_string(first->GetFrame())},
        {"sparks", "100"},
    };
    for (const auto& f : fields)
        EXPECT_EQ(dump.Text(std::string("fireworks.0.") + f.first), f.second) << f.first;
    EXPECT_TRUE(dump.Has("fireworks.0.tails"));
}

}  // namespace
