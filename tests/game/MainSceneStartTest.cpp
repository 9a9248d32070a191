// The start of the main scene: the logo and the atlas loading, the frame in
// which the streets and the title are built, the logo's fade and the street
// music, the title blink, the taps on the logo and the title, the volumes.
#include <algorithm>
#include <cmath>

#include "MainSceneFixture.h"
#include "eng/Texture2D.h"

namespace {

bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

TEST_F(MainSceneTest, LaunchShowsTheLogoAndTheFirstFrameAfterLoadingBuildsEverything) {
    Boot();
    MainSceneProbe p = Probe();
    ASSERT_NE(p.m, nullptr);
    ASSERT_NE(p.logo(), nullptr);
    EXPECT_EQ(p.logo()->getPosition(), eng::Vec2(320, 568));
    EXPECT_EQ(p.logo()->getGlobalZOrder(), 800.0f);
    EXPECT_TRUE(p.isLogo());
    EXPECT_TRUE(Logged("C++ call java showucsp faild!")) << "the start-up placement is asked for";
    EXPECT_FALSE(p.isTextureLoaded());
    EXPECT_EQ(p.bg02(), nullptr);
    EXPECT_FALSE(gm()->GetIsLoadEnd()) << "saved progress is read only with the streets";
    eng::GLView* view = eng::Director::getInstance()->getOpenGLView();
    EXPECT_EQ(view->getDesignResolutionSize(), eng::Size(640, 1136));

    Frame();
    EXPECT_EQ(p.loadedTextureCount(), 3);
    EXPECT_TRUE(p.isObjInit());
    EXPECT_TRUE(gm()->GetIsLoadEnd());
    // The k-th completion is paired with the k-th plist.
    for (int k = 1; k <= 3; ++k) {
        const char* frameIn[] = {"", "BG02.png", "review_BG.png", "titlelogo.png"};
        eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameIn[k]);
        ASSERT_NE(frame, nullptr) << frameIn[k];
        EXPECT_TRUE(EndsWith(frame->getTexture()->getPath(), "textureList" + std::to_string(k) + ".png"));
    }
    ASSERT_EQ(audio()->getEffectHistory().size(), 1u);
    EXPECT_EQ(audio()->getEffectHistory()[0].name, "MarloxCI.mp3");
    // The engine records a name once; the game's list has "SYS_005_b.mp3" twice.
    std::vector<std::string> preloads = {"SYS_005_a.mp3", "SYS_005_c.mp3", "SYS_005_d.mp3", "SYS_005_e.mp3",
                                         "SYS_005_b.mp3", "SYS_005_i.mp3", "SYS_005_k.mp3", "SYS_005_j.mp3",
                                         "SYS_005q.mp3",  "SYS_005_m.mp3", "SYS_005p.mp3",  "SYS_005_f.mp3"};
    EXPECT_EQ(audio()->getPreloaded(), preloads);
    EXPECT_EQ(p.titleLogo()->getPosition(), eng::Vec2(320, 568));
    EXPECT_EQ(p.tapToStart()->getPosition(), eng::Vec2(320, 368));
    EXPECT_EQ(p.bg02()->getPosition(), eng::Vec2(320, 343));
    EXPECT_EQ(p.bg01()->getPosition(), eng::Vec2(320, 343 - 1361));
    EXPECT_EQ(gm()->GetScreenVectorY(), 343.0f - 1924.0f);
    EXPECT_EQ(store()->getIntegerForKey("revueCount"), 1);
    EXPECT_EQ(p.logo()->getOpacity(), 255);
    EXPECT_EQ(audio()->getCurrentMusic(), "");
    // A new game has only the first stall.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(p.stall(i)->isVisible(), i == 0) << i;
    EXPECT_FALSE(p.stall5Back()->isVisible());
}

// However long the loading takes, the logo clock follows it; a loading of
// more than 3 s fades the logo in the very frame that builds the streets.
TEST_F(MainSceneTest, SlowLoadingFadesTheLogoAsSoonAsTheStreetsAreBuilt) {
    Boot(false);
    Frame(3.5f);
    MainSceneProbe p = Probe();
    if (!p.isObjInit()) {
        EXPECT_EQ(p.loadTimer(), 3.5f);
        EXPECT_EQ(p.logoTimer(), 3.5f);
        EXPECT_EQ(p.logo()->getOpacity(), 255);
        eng::TextureCache::getInstance()->waitForQuit();
        Frame();
    }
    ASSERT_TRUE(p.isObjInit());
    EXPECT_EQ(p.logo()->getOpacity(), 225);
    EXPECT_TRUE(Played("MarloxCI.mp3"));
    EXPECT_EQ(audio()->getCurrentMusic(), "BGM_001.mp3");
}

TEST_F(MainSceneTest, LogoFadesInThirtyStepsAfterThreeSecondsAndTheMusicStartsWithIt) {
    const struct {
        bool savedFever;
        const char* music;
        bool loop;
    } cases[] = {{false, "BGM_001.mp3", true}, {true, "BGM_002.mp3", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.music);
        OpenFreshState();
        if (c.savedFever) {
            store()->setIntegerForKey("save", 1);
            store()->setBoolForKey("isFeverTime", true);
            store()->setIntegerForKey("feverStartTime", kNow);
        }
        Boot();
        int frames = 0;
        for (; Probe().logo()->getOpacity() == 255 && frames < 400; ++frames) {
            EXPECT_EQ(audio()->getCurrentMusic(), "");
            Frame();
        }
        EXPECT_NEAR(frames, 181, 1) << "three seconds after the logo appeared";
        EXPECT_EQ(audio()->getCurrentMusic(), c.music);
        EXPECT_EQ(audio()->isCurrentMusicLooping(), c.loop);
        for (int a = 225; a > 0; a -= 30) {
            ASSERT_NE(Probe().logo(), nullptr);
            EXPECT_EQ(Probe().logo()->getOpacity(), a);
            Frame();
        }
        EXPECT_FALSE(Probe().isLogo());
        EXPECT_EQ(Probe().logo(), nullptr);
        Shutdown();
    }
}

// Shown for 1.7 s, hidden for 0.3 s (and the frame that restarts the
// cycle), from the frame after the streets were built.
TEST_F(MainSceneTest, TapToStartBlinks) {
    Boot();
    Frame();
    std::vector<int> runs;  // lengths of runs of equal opacity, starting with a shown run
    int last = 255, run = 0;
    for (int i = 0; i < 400; ++i) {
        Frame();
        int opacity = Probe().tapToStart()->getOpacity();
        if (opacity != last) {
            runs.push_back(run);
            run = 0;
            last = opacity;
        }
        ++run;
    }
    ASSERT_GE(runs.size(), 4u);
    EXPECT_NEAR(runs[0], 102, 1);
    EXPECT_NEAR(runs[1], 19, 1);
    EXPECT_NEAR(runs[2], 102, 1);
    EXPECT_NEAR(runs[3], 19, 1);
}

TEST_F(MainSceneTest, TapsCutTheLogoShortThenStartTheScrollToTheStreet) {
    Boot();
    Touch(320, 568);  // the streets are not built: dropped
    Frame();
    MainSceneProbe p = Probe();
    EXPECT_EQ(p.logoTimer(), kStep);

    Touch(320, 568);
    EXPECT_EQ(p.logoTimer(), 3.0f);
    EXPECT_FALSE(p.isTitleTapped());
    Frame();
    EXPECT_EQ(p.logo()->getOpacity(), 225) << "the fade starts at the next frame";
    Touch(320, 568);  // the logo is still fading: still no start
    EXPECT_FALSE(p.isTitleTapped());
    for (int i = 0; i < 20 && p.isLogo(); ++i) Frame();
    ASSERT_FALSE(p.isLogo());

    eng::Sprite* title = p.titleLogo();
    eng::Sprite* tap = p.tapToStart();
    Touch(320, 568);
    EXPECT_TRUE(p.isTitleTapped());
    EXPECT_EQ(gm()->GetScreenState(), GameManager::SCREEN_PLAY2);
    EXPECT_TRUE(gm()->GetIsMoveScreen());
    EXPECT_TRUE(p.hasIconManager());
    EXPECT_TRUE(p.hasUi());
    EXPECT_NE(gm()->GetUIData(), nullptr);
    EXPECT_FALSE(IsChild(title));
    EXPECT_FALSE(IsChild(tap));
    EXPECT_EQ(p.tapToStart(), nullptr);
    ASSERT_FALSE(audio()->getEffectHistory().empty());
    const auto& se = audio()->getEffectHistory().back();
    EXPECT_EQ(se.name, "SYS_001.mp3");
    EXPECT_FALSE(se.loop);
    EXPECT_EQ(se.pitch, 1.0f);
    EXPECT_EQ(se.pan, 0.0f);
    EXPECT_EQ(se.gain, 1.0f);

    size_t sounds = audio()->getEffectHistory().size();
    Touch(320, 568);  // later taps on the title do nothing
    EXPECT_EQ(audio()->getEffectHistory().size(), sounds);
}

// The street moves 700 units a second toward its target, a long frame no
// more than 0.018 s of it; the published offset is the previous frame's
// position, and the player is in the street from the frame after the scroll.
TEST_F(MainSceneTest, TitleTapScrollsToThePlayStreetAndEntersItAfterTheScroll) {
    BootToTitle();
    MainSceneProbe p = Probe();
    Touch(320, 568);
    Frame(0.1f);
    EXPECT_FLOAT_EQ(p.bg02()->getPositionY(), 343.0f + 12.6f);
    EXPECT_EQ(gm()->GetScreenVectorY(), 343.0f - 1924.0f);

    float previous = p.bg02()->getPositionY();
    int frames = 0;
    while (gm()->GetIsMoveScreen() && frames < 400) {
        Frame();
        ++frames;
        EXPECT_EQ(gm()->GetScreenVectorY(), previous - 1924.0f);
        EXPECT_FALSE(gm()->GetIsGameMain());
        if (gm()->GetIsMoveScreen()) {
            EXPECT_NEAR(p.bg02()->getPositionY() - previous, 700.0f / 60.0f, 1e-3f);
        }
        previous = p.bg02()->getPositionY();
    }
    EXPECT_EQ(p.bg02()->getPosition(), eng::Vec2(320, 1904)) << "snapped onto the target";
    EXPECT_NEAR(frames, (1904.0f - 355.6f - 10.0f) / (700.0f / 60.0f) + 1, 1);
    Frame();
    EXPECT_TRUE(gm()->GetIsGameMain());
    EXPECT_NE(gm()->GetHelpPtr(), nullptr) << "a new game starts the tutorial";
    EXPECT_EQ(gm()->GetScreenVectorY(), 1904.0f - 1924.0f);
    Frame();
    EXPECT_EQ(gm()->GetScreenVectorY(), -20.0f);
}

TEST_F(MainSceneTest, VolumesFollowTheStoredOptions) {
    const struct {
        int save;
        bool bgm, se;
        float music, effects;
    } cases[] = {
        {0, false, false, 0.45f, 0.405f},  // a first start has no options yet
        {1, true, false, 0.45f, 0.0f},
        {1, false, true, 0.0f, 0.405f},
        {1, false, false, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        OpenFreshState();
        store()->setIntegerForKey("save", c.save);
        store()->setBoolForKey("Bgm", c.bgm);
        store()->setBoolForKey("Se", c.se);
        Boot();
        EXPECT_EQ(audio()->getBackgroundMusicVolume(), c.music) << c.save << c.bgm << c.se;
        EXPECT_EQ(audio()->getEffectsVolume(), c.effects) << c.save << c.bgm << c.se;
        Shutdown();
    }
}
