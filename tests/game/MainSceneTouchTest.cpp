// Input of the main scene: the reward prompt's buttons, the confirmed quit
// at the next touch end, the Back key, and the review prompt.
#include "MainSceneFixture.h"

namespace {

// The JNI entry point is called directly, so both Java arguments are null. The call only records
// the value; a later frame or touch end acts on it, which is why the tests below step the scene
// before checking.
void CallC(int value) {
    Java_jp_co_marlox_ondrel_TavinMainActivity_callC(nullptr, nullptr, value);
}

}  // namespace

// The request flag and the prompt are separate states: a frame turns the flag into a prompt and
// clears it, but only when no prompt is up. A request raised meanwhile stays pending until the
// answer drops it.
TEST_F(MainSceneTest, RewardPromptButtonsAnswerItAndOtherTouchesLeaveItUp) {
    BootToStreets();
    MainSceneProbe p = Probe();
    gm()->showRewardPrompt = true;
    Frame();
    ASSERT_NE(p.rewardPrompt(), nullptr);
    EXPECT_FALSE(gm()->showRewardPrompt);
    EXPECT_EQ(p.rewardPrompt()->getPosition(), eng::Vec2(320, 568));
    EXPECT_EQ(p.rewardPrompt()->getGlobalZOrder(), 895.0f);
    EXPECT_EQ(p.rewardAccept()->getPosition(), eng::Vec2(200, 268));
    EXPECT_EQ(p.rewardDecline()->getPosition(), eng::Vec2(440, 268));
    EXPECT_EQ(p.rewardDecline()->getGlobalZOrder(), 899.0f);

    gm()->showRewardPrompt = true;  // asked again while it is up: waits
    Frame();
    EXPECT_TRUE(gm()->showRewardPrompt);

    // The decline button's hit box starts at its x minus half its truncated width.
    float left = 440.0f - float(int(p.rewardDecline()->getContentSize().width) / 2);
    Touch(320, 268);
    // This probes the edge from outside, and the touch at exactly left must count as a hit. The
    // width is truncated before the integer halving, so a width of 101.5 would give 101, then 50,
    // and a left edge of 390.
    Touch(left - 1.0f, 268);
    EXPECT_NE(p.rewardPrompt(), nullptr) << "touches beside the buttons leave it";
    EXPECT_FALSE(gm()->feverCharaLeave);
    // The pointer is taken before the touch because the probe returns null once the prompt is
    // answered, and the child check needs the old node.
    eng::Sprite* prompt = p.rewardPrompt();
    Touch(left, 268);
    EXPECT_EQ(p.rewardPrompt(), nullptr);
    EXPECT_EQ(p.rewardAccept(), nullptr);
    EXPECT_EQ(p.rewardDecline(), nullptr);
    EXPECT_FALSE(IsChild(prompt));
    EXPECT_TRUE(gm()->feverCharaLeave) << "declining still sends the fever character away";
    EXPECT_FALSE(gm()->showRewardPrompt) << "answering clears a waiting request";
    EXPECT_FALSE(Logged("showucjl")) << "no video when declined";

    // Declining left this flag set, so without the reset the accepting half would pass on the old
    // value.
    gm()->feverCharaLeave = false;
    gm()->showRewardPrompt = true;
    Frame();
    Touch(200, 268);
    EXPECT_EQ(p.rewardPrompt(), nullptr);
    EXPECT_TRUE(gm()->feverCharaLeave);
    EXPECT_TRUE(Logged("C++ call java showucjl faild!")) << "accepting asks the host for the video";
}

// The fever character asks for the prompt at a touch's start, and the prompt
// shows in the next frame, often under the same finger: only a touch that
// began and ended on one of its buttons answers it.
TEST_F(MainSceneTest, RewardPromptAnswersOnlyATouchThatBeganAndEndedOnTheButton) {
    const eng::Vec2 accept(200, 268), decline(440, 268), beside(320, 700);
    const struct {
        const char* name;
        bool promptFirst;  // up before the touch begins; else asked for between its start and end
        eng::Vec2 from, to;
        bool answered, video;
    } cases[] = {
        {"began before the prompt, ended on accept", false, accept, accept, false, false},
        {"began before the prompt, ended on decline", false, decline, decline, false, false},
        {"from accept to decline", true, accept, decline, false, false},
        {"from decline to accept", true, decline, accept, false, false},
        {"from beside to accept", true, beside, accept, false, false},
        {"on decline", true, decline, decline, true, false},
        {"on accept", true, accept, accept, true, true},
    };
    BootToStreets();
    MainSceneProbe p = Probe();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        logs.clear();
        gm()->feverCharaLeave = false;
        if (c.promptFirst) {
            gm()->showRewardPrompt = true;
            Frame();
        }
        Dispatcher()->dispatchTouchBegan(c.from);
        if (!c.promptFirst) {
            gm()->showRewardPrompt = true;  // as the fever character under the finger does
            Frame();
        }
        ASSERT_NE(p.rewardPrompt(), nullptr);
        Dispatcher()->dispatchTouchEnded(c.to);
        EXPECT_EQ(p.rewardPrompt() == nullptr, c.answered);
        EXPECT_EQ(gm()->feverCharaLeave, c.answered);
        EXPECT_EQ(Logged("showucjl"), c.video);
        if (c.answered)
            continue;
        Touch(decline);  // a whole tap still answers it
        EXPECT_EQ(p.rewardPrompt(), nullptr);
        EXPECT_TRUE(gm()->feverCharaLeave);
    }
}

TEST_F(MainSceneTest, ConfirmedQuitSavesAndEndsAtTheNextTouchEndEvenOnAButton) {
    BootToStreets();
    MainSceneProbe p = Probe();
    gm()->showRewardPrompt = true;
    Frame();
    // Any other amount found after the touch proves that a save ran.
    store()->setIntegerForKey("money", -4242);  // a value no save writes
    CallC(HOST_REWARD_QUIT);
    // Unlike a watched or declined video, a quit is not acted on by frames, however many pass.
    Frames(3);
    EXPECT_FALSE(eng::Director::getInstance()->isEnded());
    // Began and ended are sent separately to show that the finger going down on the accept button
    // does not end the game; only lifting it does.
    Dispatcher()->dispatchTouchBegan(eng::Vec2(200, 268));
    EXPECT_FALSE(eng::Director::getInstance()->isEnded());
    Dispatcher()->dispatchTouchEnded(eng::Vec2(200, 268));
    EXPECT_TRUE(eng::Director::getInstance()->isEnded());
    EXPECT_NE(store()->getIntegerForKey("money"), -4242) << "saved on the way out";
    EXPECT_TRUE(app->GetIsInBackground());
    EXPECT_FALSE(Logged("showucjl")) << "the button under the finger is not pressed";
    EXPECT_NE(p.rewardPrompt(), nullptr);
    // An ended director no longer counts frames, so the total must stay the same after one more
    // step.
    unsigned long frames = eng::Director::getInstance()->getTotalFrames();
    Frame();
    EXPECT_EQ(eng::Director::getInstance()->getTotalFrames(), frames);
}

TEST_F(MainSceneTest, OnlyReleasingBackAsksTheHostToQuit) {
    Boot();
    Frame();
    const eng::KeyCode others[] = {eng::KeyCode::KEY_NONE,      eng::KeyCode::KEY_MENU,
                                   eng::KeyCode::KEY_ENTER,     eng::KeyCode::KEY_SPACE,
                                   eng::KeyCode::KEY_BACKSPACE, eng::KeyCode::KEY_OTHER};
    for (eng::KeyCode key : others) {
        Dispatcher()->dispatchKeyPressed(key);
        Dispatcher()->dispatchKeyReleased(key);
    }
    Dispatcher()->dispatchKeyPressed(eng::KeyCode::KEY_BACK);
    // Logs accumulate, so this one check covers the press and release of the other keys as well as
    // the press of Back.
    EXPECT_FALSE(Logged("doquit"));
    Dispatcher()->dispatchKeyReleased(eng::KeyCode::KEY_BACK);
    EXPECT_TRUE(Logged("C++ call java doquit faild!"));
    EXPECT_FALSE(eng::Director::getInstance()->isEnded()) << "the host answers through callC";
}

// The prompt comes once the count reaches 5; whichever way it is answered
// (or a touch beside the buttons dismisses it) it goes, and it does not
// come back in the same run.
TEST_F(MainSceneTest, ReviewPromptShowsAtTheThresholdAndEachButtonAnswersIt) {
    const struct {
        const char* name;
        eng::Vec2 point;
        const char* sound;  // nullptr: none
        bool isRevue;
        int count;
    } cases[] = {
        {"review", {145, 537}, "SYS_001.mp3", true, 5},
        {"later", {145, 435}, "SYS_002.mp3", false, 0},
        {"never", {145, 333}, "SYS_002.mp3", true, 5},
        {"beside", {600, 1000}, nullptr, false, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenFreshState();
        // The review case logs the store address, and a leftover line would make the later cases
        // fail.
        logs.clear();
        BootToStreets();
        MainSceneProbe p = Probe();
        // The count is set after the boot because building the streets raises it too. 4 is the
        // last value that shows nothing.
        store()->setIntegerForKey("revueCount", 4);
        Frame();
        EXPECT_EQ(p.reviewNotice(0), nullptr);
        store()->setIntegerForKey("revueCount", 5);
        Frame();
        ASSERT_NE(p.reviewNotice(0), nullptr);
        EXPECT_EQ(p.reviewNotice(0)->getPosition(), eng::Vec2(320, 568));
        EXPECT_EQ(p.reviewNotice(0)->getGlobalZOrder(), 900.0f);
        EXPECT_EQ(p.reviewNotice(1)->getPosition(), eng::Vec2(145, 537));
        EXPECT_EQ(p.reviewNotice(2)->getPosition(), eng::Vec2(145, 435));
        EXPECT_EQ(p.reviewNotice(3)->getPosition(), eng::Vec2(145, 333));
        EXPECT_EQ(p.reviewNotice(3)->getGlobalZOrder(), 905.0f);

        // Booting has already played sounds, so the answer's sound is measured as growth of the
        // history.
        size_t sounds = audio()->getEffectHistory().size();
        Touch(c.point);
        for (int i = 0; i < CGameMain::kReviewNoticeCount; ++i) EXPECT_EQ(p.reviewNotice(i), nullptr) << i;
        if (c.sound) {
            ASSERT_EQ(audio()->getEffectHistory().size(), sounds + 1);
            EXPECT_EQ(audio()->getEffectHistory().back().name, c.sound);
        } else {
            EXPECT_EQ(audio()->getEffectHistory().size(), sounds);
        }
        EXPECT_EQ(store()->getBoolForKey("isRevue"), c.isRevue);
        EXPECT_EQ(store()->getIntegerForKey("revueCount"), c.count);
        EXPECT_EQ(Logged("UtilImpl::execByUrl in url=https://example.com/yomise/android"),
                  std::string(c.name) == "review");
        // After "later" and "beside" isRevue is still false and 9 is past the threshold, so only
        // the once-per-run rule keeps the prompt away in those two cases.
        store()->setIntegerForKey("revueCount", 9);
        Frames(2);
        EXPECT_EQ(p.reviewNotice(0), nullptr) << "once per run";
        Shutdown();
    }
}

// The buttons' rule holds for the review prompt too: a touch that began
// before the prompt showed leaves it up, and a button acts only for a touch
// that began and ended on it (one that began on the prompt still sends it
// away wherever it ends).
TEST_F(MainSceneTest, ReviewPromptAnswersOnlyATouchThatBeganOnIt) {
    const eng::Vec2 review(145, 537), later(145, 435), beside(600, 1000);
    const struct {
        const char* name;
        bool promptFirst;  // up before the touch begins; else shown between its start and end
        eng::Vec2 from, to;
        bool gone, storeLink;
    } cases[] = {
        {"began before the prompt, ended on review", false, review, review, false, false},
        {"from later to review", true, later, review, true, false},
        {"from beside to review", true, beside, review, true, false},
        {"on review", true, review, review, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenFreshState();
        logs.clear();
        BootToStreets();
        MainSceneProbe p = Probe();
        if (c.promptFirst) {
            store()->setIntegerForKey("revueCount", 5);
            Frame();
        }
        Dispatcher()->dispatchTouchBegan(c.from);
        if (!c.promptFirst) {
            store()->setIntegerForKey("revueCount", 5);
            Frame();
        }
        ASSERT_NE(p.reviewNotice(0), nullptr);
        Dispatcher()->dispatchTouchEnded(c.to);
        EXPECT_EQ(p.reviewNotice(0) == nullptr, c.gone);
        EXPECT_EQ(Logged("UtilImpl::execByUrl"), c.storeLink);
        EXPECT_EQ(store()->getBoolForKey("isRevue"), c.storeLink);
        Shutdown();
    }
}

TEST_F(MainSceneTest, ReviewPromptStaysAwayOnceAnsweredForGoodOrWhileAWindowIsOpen) {
    BootToStreets();
    MainSceneProbe p = Probe();
    store()->setIntegerForKey("revueCount", 5);
    gm()->SetIsOpenMenu(true);
    Frames(2);
    EXPECT_EQ(p.reviewNotice(0), nullptr);
    gm()->SetIsOpenMenu(false);
    // No frame may run between closing the menu and this line: with the count at 5 the prompt
    // would appear, and the checks below would fail.
    store()->setBoolForKey("isRevue", true);
    Frames(2);
    EXPECT_EQ(p.reviewNotice(0), nullptr);
    // The direct call bypasses the per-frame check, showing that the creating method itself
    // refuses once isRevue is stored.
    gm()->GetMainScene()->CreateRevueNotice();
    EXPECT_EQ(p.reviewNotice(0), nullptr);
}
