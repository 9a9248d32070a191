// The event window through the real touch routing: locks and their unlock
// by open stalls, the start of an event with its conditions, the level-ups
// with their prices, the running mark, saving, and touches that wander.
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "eng/Label.h"
#include "ui/CEventWindow.h"
#include "ui/CIconManager.h"
#include "ui/CUI.h"
#include "util/LocalizeUtil.h"

namespace {

// Layout points, read off the window's tables.
const eng::Vec2 kEventIconBar(395.5f, 148.0f);
// Touches go through the real routing by position, so these points must stay inside their buttons;
// if the layout moves, the taps miss and the tests fail for the wrong reason.
const eng::Vec2 kStart(458.5f, 589.0f);
const eng::Vec2 kClose(149.0f, 166.0f);
const eng::Vec2 kLevelUp(458.5f, 269.0f);
const eng::Vec2 kNowhere(320.0f, 1000.0f);  // on the pop-up's panel, off every button

// The event icons stand in one row, 127 units apart: icon 0 is at x 65.5 and icon 4 at 65.5 + 508
// = 573.5. The index is the same zero-based event number that the game state takes.
eng::Vec2 EventIcon(int i) {
    return eng::Vec2(65.5f + 127.0f * static_cast<float>(i), 581.5f);
}

}  // namespace

// Each test starts from a booted street scene, and the helpers drive the live game through taps or
// set its state directly. A window pointer they return belongs to the icon bar and must not be
// used once the window has closed.
class EventWindowTest : public MainSceneTest {
protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        BootToStreets();
    }

    static CIconManager* Bar() { return Probe().iconManager(); }

    // Taps the bar's event icon and lets the slide-in end, so that the
    // icons stand where the taps go.
    static CEventWindow* OpenEventWindow() {
        Touch(kEventIconBar);
        Frames(20);
        // The kind is checked before the cast below, which would otherwise treat another window,
        // or none, as the event window. Callers assert on the null.
        if (Bar()->GetOpenWindowKind() != CIconManager::WINDOW_EVENT)
            return nullptr;
        return static_cast<CEventWindow*>(Bar()->GetWindow());
    }

    // Money can only be changed by an amount here, so the difference is added; it is negative when
    // the balance drops, as in 5000 to 249, which adds -4751.
    static void SetMoney(int money) { gm()->AddMoney(money - gm()->GetMoney()); }

    // An hour of calling-in whose first visitor is far off.
    static void RunAttraction() {
        gm()->SetCreateStartTime();
        gm()->SetCreateTimeMax(3600);
        gm()->SetCreateTiming(600.0f);
        gm()->SetCanCreateCustomer(true);
        gm()->ResetCreateCustomerCount();
    }

    // Puts an event into the running state directly, with no window and no payment. Its start time
    // is the present clock, so tests age it by advancing the real time.
    static void RunEvent(int type) {
        gm()->SetEventStartTime();
        gm()->SetIsEventAction(true);
        gm()->SetEventType(type);
    }

    // Names come in the order played since the last clearHistory, so a comparison also proves that
    // nothing else sounded.
    static std::vector<std::string> Sounds() {
        std::vector<std::string> names;
        for (const auto& e : audio()->getEffectHistory()) names.push_back(e.name);
        return names;
    }

    // Opens the window and the pop-up of the event, then forgets the sounds.
    static CEventWindow* OpenDetail(int event) {
        CEventWindow* w = OpenEventWindow();
        if (!w)
            return nullptr;
        Touch(EventIcon(event));
        Frame();
        // The taps that lead here make sounds of their own; clearing them last leaves the history
        // to the button under test.
        audio()->clearHistory();
        return w->GetDetail().IsShown() ? w : nullptr;
    }

    // The tests tell a live button from a dimmed one by this value: 255 is live, 153 is dimmed.
    static uint8_t Opacity(const CEventWindow* w, int button) {
        return w->GetDetail().GetButton(button)->getOpacity();
    }
};

TEST_F(EventWindowTest, LockedEventRefusesAndOpensNothing) {
    CEventWindow* w = OpenEventWindow();
    ASSERT_NE(w, nullptr);
    // Events 0 and 1 are open from the start of a new game, so the locked ones begin at 2.
    for (int event = 2; event <= 4; ++event) {
        SCOPED_TRACE(event);
        ASSERT_FALSE(gm()->GetIsEventRelease(event));
        EXPECT_NE(w->GetLock(event), nullptr);
        EXPECT_FALSE(w->GetLevelIcon(event)->isVisible());
        audio()->clearHistory();
        Touch(EventIcon(event));
        Frame();
        EXPECT_EQ(Sounds(), std::vector<std::string>{"SYS_002.mp3"});
        EXPECT_FALSE(w->GetDetail().IsShown());
        EXPECT_FALSE(w->GetIsDetailWindow());
    }
}

// A new game has one open stall; each further stall unlocks the next event.
TEST_F(EventWindowTest, EventsUnlockByOpenStalls) {
    const int unlockedWith[] = {2, 3, 4, 5, 5};  // by 1..5 open stalls
    for (int open = 1; open <= 5; ++open) {
        SCOPED_TRACE(open);
        // Stalls opened in earlier passes stay open, so each pass adds just one: with open at 3,
        // the stall of index 2 goes up from level 0.
        if (open > 1)
            gm()->AddShopLv(open - 1);
        // The unlocks are brought up to date before the window opens, so that the locks it shows
        // match the stalls just added.
        gm()->SaveEventIsRelease();
        CEventWindow* w = OpenEventWindow();
        ASSERT_NE(w, nullptr);
        for (int event = 0; event < 5; ++event) {
            const bool unlocked = event < unlockedWith[open - 1];
            EXPECT_EQ(gm()->GetIsEventRelease(event), unlocked) << event;
            if (event >= 2) {
                EXPECT_EQ(w->GetLock(event) == nullptr, unlocked) << event;
            }
        }
        // The highest unlocked event is the one tried: three open stalls unlock four events, so
        // event 3 must open its pop-up. The fifth stall adds no event, and the last two passes
        // both try event 4.
        const int newest = unlockedWith[open - 1] - 1;
        Touch(EventIcon(newest));
        EXPECT_TRUE(w->GetDetail().IsShown());
        Touch(kClose);
        Touch(kEventIconBar);  // closes the window
        Frame();
        // The bar icon is a toggle, so a window left open here would be closed, not opened, by the
        // next pass.
        ASSERT_EQ(Bar()->GetWindow(), nullptr);
    }
}

// A start needs a running attraction (refused aloud) and the price (refused
// in silence); either way the button is dimmed and nothing is paid.
TEST_F(EventWindowTest, StartWithoutAttractionOrMoneyIsDimmedAndPaysNothing) {
    struct Case {
        bool attraction;
        int money;
        std::vector<std::string> sounds;
    };
    // The order matters: nothing stops an attraction once it runs, so the case without one must
    // come first. In the second case 249 is one short of the price of 250.
    const Case cases[] = {{false, 5000, {"SYS_002.mp3"}}, {true, 249, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money);
        if (c.attraction)
            RunAttraction();
        SetMoney(c.money);
        CEventWindow* w = OpenDetail(0);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(Opacity(w, CEventDetail::BUTTON_START), 153);
        Touch(kStart);
        Frame();
        EXPECT_EQ(Sounds(), c.sounds);
        EXPECT_EQ(gm()->GetMoney(), c.money);
        EXPECT_FALSE(gm()->GetIsEventAction());
        ASSERT_EQ(Bar()->GetWindow(), w);
        Touch(kClose);
        Touch(kEventIconBar);
        Frame();
    }
}

TEST_F(EventWindowTest, StartRunsTheEventAndClosesAfterTheNextUpdate) {
    RunAttraction();
    // Exactly the price, so the test also shows that a balance equal to it is enough and leaves 0.
    SetMoney(250);
    CEventWindow* w = OpenDetail(1);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Opacity(w, CEventDetail::BUTTON_START), 255);
    Touch(kStart);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"EVT_002.mp3", "SYS_001.mp3"}));
    EXPECT_EQ(gm()->GetMoney(), 0);
    EXPECT_TRUE(gm()->GetIsEventAction());
    EXPECT_EQ(gm()->GetEventType(), 1);
    EXPECT_EQ(gm()->GetEventStartTime(), GameManager::GetRealTime());
    // The touch starts the event but leaves the window standing; the next update removes it. After
    // that frame w must not be followed.
    EXPECT_EQ(Bar()->GetWindow(), w);
    Frame();
    EXPECT_EQ(Bar()->GetWindow(), nullptr);
    EXPECT_EQ(Bar()->GetOpenWindowKind(), CIconManager::WINDOW_NONE);
    // The text keys count from 1, so event type 1 has the title of EVENT02.
    EXPECT_EQ(gm()->GetUIData()->GetEventLabel()->getString(), LocalizedCString("EVENT02_TITLE"));
}

// Two taps before the frame that closes the window pay once.
TEST_F(EventWindowTest, SecondStartBeforeTheWindowClosesIsIgnored) {
    RunAttraction();
    // Enough for two starts, so a second payment would show as 0 instead of 250; lack of money
    // cannot be what stops it.
    SetMoney(500);
    ASSERT_NE(OpenDetail(0), nullptr);
    Touch(kStart);
    Touch(kStart);
    EXPECT_EQ(gm()->GetMoney(), 250);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"EVT_001.mp3", "SYS_001.mp3"}));
}

TEST_F(EventWindowTest, StartReplacesTheRunningEventForItsFullTime) {
    RunAttraction();
    RunEvent(0);
    GameManager::AdvanceRealTime(1000);
    SetMoney(250);
    CEventWindow* w = OpenDetail(1);
    ASSERT_NE(w, nullptr);
    Touch(kStart);
    Frame();
    EXPECT_EQ(gm()->GetEventType(), 1);
    EXPECT_EQ(gm()->GetEventElapsedTime(), 0);
    // An event still runs at 1800 seconds. Counted from the replaced event's start this would be
    // 2800, so the event would be over if the new one had kept the old start time.
    GameManager::AdvanceRealTime(1800);
    Frames(2);
    EXPECT_TRUE(gm()->GetIsEventAction());
    EXPECT_EQ(gm()->GetUIData()->GetEventLabel()->getString(), LocalizedCString("EVENT02_TITLE"));
}

TEST_F(EventWindowTest, RunningMarkStandsOverTheEventUntilItEnds) {
    RunAttraction();
    RunEvent(1);
    CEventWindow* w = OpenEventWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->GetRunningMark(), nullptr);
    EXPECT_EQ(w->GetRunningMark()->getPosition(), EventIcon(1));
    GameManager::AdvanceRealTime(1800);
    Frames(2);
    // The limit is inclusive: at 1800 seconds the event still runs, and one second more ends it.
    // The window stays open throughout and must drop the mark by itself.
    EXPECT_NE(w->GetRunningMark(), nullptr);
    GameManager::AdvanceRealTime(1);
    Frames(2);
    EXPECT_FALSE(gm()->GetIsEventAction());
    EXPECT_EQ(w->GetRunningMark(), nullptr);
}

TEST_F(EventWindowTest, NoRunningMarkWithoutAnEvent) {
    CEventWindow* w = OpenEventWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetRunningMark(), nullptr);
}

// Level 0 to 4 costs 2000 + 3000 + 5000 + 10000 = 20000.
TEST_F(EventWindowTest, LevelUpsCostTheirPricesUpToTheTop) {
    // One short of the first price, so the tap is refused with the dimmed button's sound and the
    // level stays at 0.
    SetMoney(1999);
    CEventWindow* w = OpenDetail(0);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Opacity(w, CEventDetail::BUTTON_LEVEL_UP), 153);
    Touch(kLevelUp);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"SYS_002.mp3"});
    EXPECT_EQ(gm()->GetEventLv(0), 0);
    SetMoney(20000);
    // Shown levels are one above the stored ones: the first purchase stores 1 and shows LV.2. The
    // price label then gives the cost of the next step, or dashes at the top.
    struct Step {
        int money;
        const char *level, *nextPrice, *icon;
    };
    const Step steps[] = {
        {18000, "LV.2", "3000", "UI_Yomise_IconLV02.png"},
        {15000, "LV.3", "5000", "UI_Yomise_IconLV03.png"},
        {10000, "LV.4", "10000", "UI_Yomise_IconLV04.png"},
        {0, "LV.5", "-----", "UI_Yomise_IconLV05.png"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.level);
        // The money was changed behind the open pop-up, so a frame must pass before the button's
        // opacity reflects it.
        Frame();
        EXPECT_EQ(Opacity(w, CEventDetail::BUTTON_LEVEL_UP), 255);
        audio()->clearHistory();
        Touch(kLevelUp);
        EXPECT_EQ(Sounds(), std::vector<std::string>{"SYS_007.mp3"});
        EXPECT_EQ(gm()->GetMoney(), step.money);
        EXPECT_EQ(w->GetDetail().GetLevelLabel()->getString(), step.level);
        EXPECT_EQ(w->GetDetail().GetLevelUpPriceLabel()->getString(), step.nextPrice);
        // Raising the level leaves the price of a start unchanged.
        EXPECT_EQ(w->GetDetail().GetStartPriceLabel()->getString(), "250");
        EXPECT_TRUE(ShowsFrame(w->GetLevelIcon(0), step.icon));
    }
    EXPECT_EQ(gm()->GetEventLv(0), 4);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(ShowsFrame(w->GetDetail().GetMarks().GetMark(i), "UI_zukan_info05.png"));
}

TEST_F(EventWindowTest, TopLevelCannotBeRaisedWhateverTheMoney) {
    // Four free raises take the event from level 0 to its top, level 4, without touching the
    // money.
    for (int i = 0; i < 4; ++i) gm()->AddEventLv(0);
    SetMoney(100000);
    CEventWindow* w = OpenDetail(0);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetDetail().GetLevelUpPriceLabel()->getString(), "-----");
    EXPECT_EQ(Opacity(w, CEventDetail::BUTTON_LEVEL_UP), 153);
    Touch(kLevelUp);
    Touch(kLevelUp);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"SYS_002.mp3", "SYS_002.mp3"}));
    EXPECT_EQ(gm()->GetEventLv(0), 4);
    EXPECT_EQ(gm()->GetMoney(), 100000);
}

// The store holds each purchase the moment it is made: no frame, no
// background save in between.
TEST_F(EventWindowTest, PurchasesAreSavedAtOnceAndSurviveARestart) {
    RunAttraction();
    // Covers one level-up and one start exactly: 2250 - 2000 = 250, then 250 - 250 = 0.
    SetMoney(2250);
    ASSERT_NE(OpenDetail(0), nullptr);
    Touch(kLevelUp);
    // The stored keys count from 1 as well, so event 0 is kept under eventLv1.
    EXPECT_EQ(store()->getIntegerForKey("eventLv1"), 1);
    EXPECT_EQ(store()->getIntegerForKey("money"), 250);
    Touch(kStart);
    EXPECT_EQ(store()->getIntegerForKey("money"), 0);
    EXPECT_TRUE(store()->getBoolForKey("isEventAction"));
    EXPECT_EQ(store()->getIntegerForKey("eventStartTime"), kNow);

    Shutdown();
    // The clock is set to the same moment again before the boot, so no event time has passed and
    // the saved event must come back still running.
    GameManager::SetRealTimeSource([] { return kNow; });
    BootToStreets();
    EXPECT_EQ(gm()->GetEventLv(0), 1);
    EXPECT_EQ(gm()->GetMoney(), 0);
    EXPECT_TRUE(gm()->GetIsEventAction());
    EXPECT_EQ(gm()->GetEventType(), 0);
}

// Each pair begins on the first button and ends on the second.
TEST_F(EventWindowTest, TouchEndingOnAnotherButtonDoesNothing) {
    RunAttraction();
    // With this money and a running attraction both purchases would succeed, so an unchanged
    // balance can only mean that the stray touches were ignored.
    SetMoney(5000);
    CEventWindow* w = OpenDetail(0);
    ASSERT_NE(w, nullptr);
    const eng::Vec2 pairs[][2] = {
        {kLevelUp, kStart}, {kStart, kClose}, {kClose, kLevelUp}, {kNowhere, kStart}};
    for (const auto& pair : pairs) {
        Dispatcher()->dispatchTouchBegan(pair[0]);
        Dispatcher()->dispatchTouchEnded(pair[1]);
        Frame();
    }
    EXPECT_TRUE(Sounds().empty());
    EXPECT_EQ(gm()->GetMoney(), 5000);
    EXPECT_EQ(gm()->GetEventLv(0), 0);
    EXPECT_FALSE(gm()->GetIsEventAction());
    EXPECT_TRUE(w->GetDetail().IsShown());

    Touch(kClose);
    // The same rule is tried on the window's own icons, which take touches again now that the
    // pop-up is closed.
    Dispatcher()->dispatchTouchBegan(EventIcon(0));
    Dispatcher()->dispatchTouchEnded(EventIcon(1));
    EXPECT_FALSE(w->GetDetail().IsShown());
    EXPECT_EQ(Sounds(), std::vector<std::string>{"SYS_002.mp3"});  // the close only
}

TEST_F(EventWindowTest, PressedImageFollowsTheFingerOnlyOnALiveButton) {
    SetMoney(5000);  // no attraction: the start button is dimmed
    CEventWindow* w = OpenDetail(0);
    ASSERT_NE(w, nullptr);
    eng::Sprite* levelUp = w->GetDetail().GetButton(CEventDetail::BUTTON_LEVEL_UP);
    Dispatcher()->dispatchTouchBegan(kLevelUp);
    EXPECT_TRUE(ShowsFrame(levelUp, "UI_com_PopWindow_Button02_on.png"));
    Dispatcher()->dispatchTouchMoved(kNowhere);
    EXPECT_TRUE(ShowsFrame(levelUp, "UI_com_PopWindow_Button02.png"));
    // The finger lifts off the button, so the press ends without a purchase.
    Dispatcher()->dispatchTouchEnded(kNowhere);

    eng::Sprite* start = w->GetDetail().GetButton(CEventDetail::BUTTON_START);
    Dispatcher()->dispatchTouchBegan(kStart);
    // A dimmed button keeps its plain picture under the finger.
    EXPECT_TRUE(ShowsFrame(start, "UI_com_PopWindow_Button04.png"));
    Dispatcher()->dispatchTouchEnded(kStart);
}

TEST_F(EventWindowTest, IconBarCannotCloseTheWindowWhileThePopUpShows) {
    CEventWindow* w = OpenDetail(0);
    ASSERT_NE(w, nullptr);
    // Neither bar icon may act under the pop-up: the first would close this window, and the second
    // would put another in its place.
    Touch(kEventIconBar);
    Touch(eng::Vec2(543.5f, 148.0f));  // the memories icon
    Frame();
    EXPECT_EQ(Bar()->GetWindow(), w);
    EXPECT_TRUE(w->GetDetail().IsShown());
    Touch(kClose);
    EXPECT_TRUE(w->GetIsDetailWindow());  // until the next touch begins
    Touch(kEventIconBar);
    Frame();
    EXPECT_EQ(Bar()->GetWindow(), nullptr);
}

TEST_F(EventWindowTest, OutOfRangeLevelIsLoggedAndShownAsTheTop) {
    // Seven raises pass the top level of 4, since adding a level does not clamp it.
    for (int i = 0; i < 7; ++i) gm()->AddEventLv(1);
    SetMoney(100000);
    CEventWindow* w = OpenDetail(1);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Logged("event 1 has level 7"));
    EXPECT_TRUE(ShowsFrame(w->GetLevelIcon(1), "UI_Yomise_IconLV05.png"));
    EXPECT_EQ(w->GetDetail().GetLevelUpPriceLabel()->getString(), "-----");
    Touch(kLevelUp);
    // The display falls back to the top level, but the stored 7 is left as it is, and the level-up
    // is refused as at the top.
    EXPECT_EQ(gm()->GetEventLv(1), 7);
    EXPECT_EQ(gm()->GetMoney(), 100000);
}
