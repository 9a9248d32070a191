// The option window over the real main loop: what each switch changes and
// stores, touches that wander between controls, the guide replayed over the
// window, and the one way to close it.
#include <string>

#include "MainSceneFixture.h"
#include "ui/CHelp.h"
#include "ui/CIconManager.h"
#include "ui/COptionWindow.h"

namespace {

const eng::Vec2 kOption(54, 944.5f);
const eng::Vec2 kAttractionIcon(99.5f, 148);
const eng::Vec2 kMove(104.5f, 1023.5f);
const eng::Vec2 kMusic(503, 721);
const eng::Vec2 kSound(503, 615);
const eng::Vec2 kPush(503, 519);
const eng::Vec2 kGuide(504, 423);
const eng::Vec2 kClose(155.5f, 311.5f);
const char* const kOn = "UI_button_09_option_on.png";
const char* const kOff = "UI_button_09_option_off.png";

class OptionWindowTest : public MainSceneTest {
protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        BootToStreets();
        Frames(150);  // the bar has faded in
        Tap(kOption);
        ASSERT_EQ(Kind(), CIconManager::WINDOW_OPTION);
    }
    static CIconManager* Bar() { return Probe().iconManager(); }
    static int Kind() { return Bar()->GetOpenWindowKind(); }
    static COptionWindow* Window() { return static_cast<COptionWindow*>(Bar()->GetWindow()); }
    static void Tap(const eng::Vec2& p) { Drag(p, p); }
    static void Drag(const eng::Vec2& from, const eng::Vec2& to) {
        Touch(from, to);
        Frame();
    }
    static bool Settings(bool music, bool sound, bool push) {
        return gm()->GetBgm() == music && gm()->GetSe() == sound && gm()->GetPush() == push;
    }
};

}  // namespace

// Each switch turns its own setting off and on again, with the volumes the
// main scene also applies at start-up, and the store has it at once.
TEST_F(OptionWindowTest, SwitchesSetTheVolumesAndAreStoredAtOnce) {
    const struct {
        const char* key;
        eng::Vec2 at;
        int button;
        float musicWhenOff, effectsWhenOff;
    } cases[] = {
        {"Bgm", kMusic, COptionWindow::CONTROL_MUSIC, 0.0f, 0.405f},
        {"Se", kSound, COptionWindow::CONTROL_SOUND, 0.45f, 0.0f},
        {"Push", kPush, COptionWindow::CONTROL_PUSH, 0.45f, 0.405f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(ShowsFrame(Window()->GetButton(c.button), kOn));
        Tap(c.at);
        EXPECT_FALSE(store()->getBoolForKey(c.key, true));
        EXPECT_TRUE(ShowsFrame(Window()->GetButton(c.button), kOff));
        EXPECT_EQ(audio()->getBackgroundMusicVolume(), c.musicWhenOff);
        EXPECT_EQ(audio()->getEffectsVolume(), c.effectsWhenOff);
        Tap(c.at);
        EXPECT_TRUE(store()->getBoolForKey(c.key, false));
        EXPECT_TRUE(ShowsFrame(Window()->GetButton(c.button), kOn));
        EXPECT_EQ(audio()->getBackgroundMusicVolume(), 0.45f);
        EXPECT_EQ(audio()->getEffectsVolume(), 0.405f);
    }
    EXPECT_TRUE(Settings(true, true, true));

    Tap(kSound);  // a window opened later shows what is set
    Tap(kClose);
    Tap(kOption);
    EXPECT_TRUE(ShowsFrame(Window()->GetButton(COptionWindow::CONTROL_MUSIC), kOn));
    EXPECT_TRUE(ShowsFrame(Window()->GetButton(COptionWindow::CONTROL_SOUND), kOff));
}

TEST_F(OptionWindowTest, ATouchThatDoesNotBeginAndEndOnOneControlDoesNothing) {
    Drag(kMusic, kSound);
    Drag(kSound, kMusic);
    Drag(kPush, eng::Vec2(320, 900));
    Drag(eng::Vec2(320, 900), kPush);
    Drag(kClose, kMusic);
    Drag(kGuide, kClose);
    EXPECT_TRUE(Settings(true, true, true));
    EXPECT_EQ(Kind(), CIconManager::WINDOW_OPTION);
    EXPECT_EQ(gm()->GetHelpPtr(), nullptr);
    EXPECT_EQ(PlayCount("SYS_002.mp3"), 0);
}

// The guide slides over the open window; until it is gone, taps turn its
// pages and nothing else: no switch, no close, no other window.
TEST_F(OptionWindowTest, GuideReplaysOverTheWindowWhichIgnoresTouchesMeanwhile) {
    Tap(kGuide);
    ASSERT_NE(gm()->GetHelpPtr(), nullptr);
    EXPECT_EQ(PlayCount("SYS_003.mp3"), 1);
    Frames(60);
    Tap(kMusic);
    Tap(kSound);
    Tap(kClose);
    EXPECT_EQ(gm()->GetHelpPtr()->GetPage(), 4);
    Window()->OnTouchBegan(kPush);  // the window's own guard, past the routing
    Window()->OnTouchEnded(kPush);
    EXPECT_TRUE(Settings(true, true, true));
    EXPECT_EQ(Kind(), CIconManager::WINDOW_OPTION);

    Tap(kAttractionIcon);  // the last page
    for (int i = 0; i < 100 && gm()->GetHelpPtr(); ++i) Frame();
    EXPECT_EQ(gm()->GetHelpPtr(), nullptr);
    EXPECT_EQ(Kind(), CIconManager::WINDOW_OPTION);
    EXPECT_EQ(store()->getIntegerForKey("isStartHelp"), 1);
    Tap(kMusic);
    EXPECT_TRUE(Settings(false, true, true)) << "the window answers again";
}

TEST_F(OptionWindowTest, OnlyTheCloseButtonClosesTheWindow) {
    const GameManager::SCREEN_STATE street = gm()->GetScreenState();
    Tap(kOption);
    Tap(eng::Vec2(320, 1000));
    Tap(kAttractionIcon);
    Tap(kMove);
    EXPECT_EQ(Kind(), CIconManager::WINDOW_OPTION);
    EXPECT_EQ(gm()->GetScreenState(), street);
    EXPECT_EQ(PlayCount("SYS_002.mp3"), 0);

    Tap(kClose);
    EXPECT_EQ(Kind(), CIconManager::WINDOW_NONE);
    EXPECT_FALSE(gm()->GetIsOpenMenu());
    EXPECT_EQ(PlayCount("SYS_002.mp3"), 1);
}
