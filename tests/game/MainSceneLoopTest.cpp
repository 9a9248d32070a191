// The main loop in the streets: the host's reward report on any screen, the
// tutorial holding the streets still, the lanterns in fever, the stalls
// following their levels, and the layer's part of the state dump.
#include <cmath>

#include "DumpedState.h"
#include "MainSceneFixture.h"

namespace {

const char* const kNear = "UI_cmn_light02.png";
const char* const kFar = "UI_cmn_light01.png";
const char* const kNearFever = "UI_cmn_light02_fever.png";
const char* const kFarFever = "UI_cmn_light01_fever.png";

}  // namespace

// A watched video starts fever and its music at the next frame whatever is
// showing; a declined one only clears the state; other values are left alone.
TEST_F(MainSceneTest, HostRewardReportIsConsumedAtTheNextFrameOnEveryScreen) {
    const char* phases[] = {"logo", "title", "tutorial"};
    for (const char* phase : phases) {
        SCOPED_TRACE(phase);
        OpenFreshState();
        Boot();
        Frame();
        if (std::string(phase) != "logo") {
            Touch(320, 568);
            for (int i = 0; i < 20 && Probe().isLogo(); ++i) Frame();
        }
        if (std::string(phase) == "tutorial") {
            Touch(320, 568);
            for (int i = 0; i < 600 && !gm()->GetIsGameMain(); ++i) Frame();
            ASSERT_NE(gm()->GetHelpPtr(), nullptr);
        }
        Java_jp_co_marlox_ondrel_TavinMainActivity_callC(nullptr, nullptr, 2);
        Frame();
        EXPECT_EQ(returnjili(), HOST_REWARD_NONE);
        EXPECT_FALSE(gm()->GetIsFeverTime());
        Java_jp_co_marlox_ondrel_TavinMainActivity_callC(nullptr, nullptr, 7);
        Frame();
        EXPECT_EQ(returnjili(), 7);
        EXPECT_FALSE(gm()->GetIsFeverTime());
        Java_jp_co_marlox_ondrel_TavinMainActivity_callC(nullptr, nullptr, 1);
        EXPECT_FALSE(gm()->GetIsFeverTime()) << "nothing happens on the host's thread";
        Frame();
        EXPECT_EQ(returnjili(), HOST_REWARD_NONE);
        EXPECT_TRUE(gm()->GetIsFeverTime());
        EXPECT_FALSE(gm()->rewardGranted);
        EXPECT_EQ(audio()->getCurrentMusic(), "BGM_002.mp3");
        EXPECT_FALSE(audio()->isCurrentMusicLooping());
        Shutdown();
    }
}

// A video watched before the saved game is read (the logo, the atlases still
// loading) waits for the load, which would otherwise put back the stored
// fever state; the fever it starts then ends as any other, and the street
// music follows its tune.
TEST_F(MainSceneTest, RewardReportedBeforeTheLoadStartsFeverAfterItAndTheStreetMusicFollows) {
    const struct {
        const char* name;
        bool atlasesReady;
        bool savedGame;
    } cases[] = {
        {"before the first frame, new game", true, false},
        {"before the first frame, saved game", true, true},
        {"while the atlases load", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenFreshState();
        if (c.savedGame) {
            store()->setIntegerForKey("save", 1);
            store()->setIntegerForKey("feverStartTime", kNow - 600);
        }
        Boot(c.atlasesReady);
        Java_jp_co_marlox_ondrel_TavinMainActivity_callC(nullptr, nullptr, HOST_REWARD_WATCHED);
        Frame();
        // the atlases' completions and the load may take a frame or two more
        // on a busy machine
        eng::TextureCache::getInstance()->waitForQuit();
        for (int i = 0; i < 5 && !Probe().isObjInit(); ++i) Frame();
        ASSERT_TRUE(Probe().isObjInit());
        Frame();
        EXPECT_TRUE(gm()->GetIsFeverTime());
        EXPECT_EQ(gm()->GetFeverTime(), 0) << "stamped at the load";
        EXPECT_EQ(audio()->getCurrentMusic(), "BGM_002.mp3");
        for (int second = 1; second <= 20; ++second) {
            GameManager::AdvanceRealTime(1);
            Frames(60);
        }
        EXPECT_FALSE(gm()->GetIsFeverTime()) << "fever lasts 15 s";
        EXPECT_EQ(audio()->getCurrentMusic(), "BGM_001.mp3");
        EXPECT_TRUE(audio()->isCurrentMusicLooping());
        EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
        Shutdown();
    }
}

// While the guide is up the streets stand still, but the reward prompt and
// the fever still work; and a request and a watched video in one frame do both.
TEST_F(MainSceneTest, UnfinishedTutorialHoldsTheStreetsButNotThePromptOrTheFever) {
    BootToTitle();
    Touch(320, 568);
    for (int i = 0; i < 600 && !gm()->GetIsGameMain(); ++i) Frame();
    ASSERT_EQ(store()->getIntegerForKey("isStartHelp"), 0);
    MainSceneProbe p = Probe();
    gm()->SetScreenState(GameManager::SCREEN_PLAY1);
    gm()->showRewardPrompt = true;
    Java_jp_co_marlox_ondrel_TavinMainActivity_callC(nullptr, nullptr, 1);
    Frames(30);
    EXPECT_EQ(p.bg02()->getPosition(), eng::Vec2(320, 1904));
    EXPECT_NE(p.rewardPrompt(), nullptr);
    EXPECT_TRUE(gm()->GetIsFeverTime());
    EXPECT_EQ(p.lightTop(0)->getRotation(), 0.0f) << "the lanterns stand still too";

    store()->setIntegerForKey("isStartHelp", 1);
    Frame();
    EXPECT_GT(p.bg02()->getPositionY(), 1904.0f - 12.0f);
    EXPECT_LT(p.bg02()->getPositionY(), 1904.0f);
}

TEST_F(MainSceneTest, LanternsSwayAndFlickerOnlyDuringFever) {
    BootToStreets();
    MainSceneProbe p = Probe();
    gm()->SetFeverStartTime();  // a fever that has just begun: it lasts 15 s
    gm()->SetIsFeverTime(true);
    bool sawFever[2] = {false, false};  // a top and a bottom lantern in a fever picture
    for (int frame = 0; frame < 10; ++frame) {
        float t = p.lightSwingTimer();
        Frame();
        float swing = 0.5f - 9.0f * std::sin(16.0f * t);
        for (int i = 0; i < CGameMain::kLightsTopCount; ++i) {
            eng::Sprite* light = p.lightTop(i);
            EXPECT_FLOAT_EQ(light->getRotation(), swing) << i;
            bool fever = ShowsFrame(light, i <= 6 ? kNearFever : kFarFever);
            EXPECT_TRUE(fever || ShowsFrame(light, i <= 6 ? kNear : kFar)) << i;
            sawFever[0] = sawFever[0] || fever;
        }
        for (int i = 0; i < CGameMain::kLightsBottomCount; ++i) {
            eng::Sprite* light = p.lightBottom(i);
            EXPECT_FLOAT_EQ(light->getRotation(), swing) << i;
            bool fever = ShowsFrame(light, kNearFever);
            EXPECT_TRUE(fever || ShowsFrame(light, kNear)) << i;
            sawFever[1] = sawFever[1] || fever;
        }
    }
    EXPECT_TRUE(sawFever[0] && sawFever[1]);
    EXPECT_NEAR(p.lightSwingTimer(), 10 * kStep, 1e-5f);

    gm()->SetIsFeverTime(false);
    Frame();
    for (int i = 0; i < CGameMain::kLightsTopCount; ++i) {
        EXPECT_EQ(p.lightTop(i)->getRotation(), 0.0f) << i;
        EXPECT_TRUE(ShowsFrame(p.lightTop(i), i <= 6 ? kNear : kFar)) << i;
    }
    for (int i = 0; i < CGameMain::kLightsBottomCount; ++i) {
        EXPECT_EQ(p.lightBottom(i)->getRotation(), 0.0f) << i;
        EXPECT_TRUE(ShowsFrame(p.lightBottom(i), kNear)) << i;
    }
}

TEST_F(MainSceneTest, StallsAppearTheFrameAfterTheirLevelRises) {
    BootToStreets();
    MainSceneProbe p = Probe();
    for (int i = 1; i < 5; ++i) {
        ASSERT_FALSE(p.stall(i)->isVisible()) << i;
        gm()->AddShopLv(i);
        EXPECT_FALSE(p.stall(i)->isVisible()) << i;
        EXPECT_EQ(p.stall5Back()->isVisible(), false);
        Frame();
        EXPECT_TRUE(p.stall(i)->isVisible()) << i;
    }
    EXPECT_TRUE(p.stall5Back()->isVisible()) << "the back of stall 5 comes with it";
    // Everything on the street moves with bg02Sprite.
    float before = p.stall(1)->getPositionY() - p.bg02()->getPositionY();
    gm()->SetScreenState(GameManager::SCREEN_PLAY1);
    Frames(5);
    EXPECT_NE(p.bg02()->getPositionY(), 1904.0f);
    EXPECT_FLOAT_EQ(p.stall(1)->getPositionY() - p.bg02()->getPositionY(), before);
    EXPECT_FLOAT_EQ(p.lightBottom(0)->getPositionY() - p.lightTop(0)->getPositionY(),
                    (1132.0f - 1081.0f) - 1136.0f);
}

TEST_F(MainSceneTest, StateDumpHoldsTheLayerFieldsByName) {
    Boot();
    const DumpedState before;
    EXPECT_EQ(before.Text("mainScene.bg01Sprite"), "null");
    EXPECT_EQ(before.Text("mainScene.bg02Sprite"), "null");
    EXPECT_EQ(
        before.Text("mainScene.logo"),
        "{\"x\":320,\"y\":568,\"visible\":true,\"opacity\":255,\"rotation\":0,\"texture\":\"logobg.png\"}");
    Shutdown();
    OpenFreshState();
    BootToStreets();
    const DumpedState after;
    EXPECT_EQ(after.Text("mainScene.bg02Sprite.x"), "320");
    EXPECT_EQ(after.Text("mainScene.bg02Sprite.y"), "1904");
    EXPECT_EQ(after.Text("mainScene.logo"), "null");
    EXPECT_EQ(after.Text("mainScene.isTitleTapped"), "true");
    EXPECT_EQ(after.Text("mainScene.textureListCount"), "3");
}
