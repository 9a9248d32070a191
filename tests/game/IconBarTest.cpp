// The icon bar over the real main loop: windows toggled and swapped by the
// main icons, the option and move buttons, taps that begin on one control
// and end on another, the day change, the bar's fade, and the attraction
// window it opens.
#include <functional>
#include <string>

#include "MainSceneFixture.h"
#include "eng/Label.h"
#include "ui/CAttractionWindow.h"
#include "ui/CEventDetail.h"
#include "ui/CEventWindow.h"
#include "ui/CIconManager.h"
#include "ui/CShopDetail.h"
#include "ui/CShopWindow.h"

namespace {

// Main icons sit 148 apart in one row: attraction, stall, event, memories. The index doubles as
// the window kind: the last test compares GetOpenWindowKind() with the icon's index, so the order
// here must follow the kinds.
const eng::Vec2 kMainIcon[4] = {{99.5f, 148}, {247.5f, 148}, {395.5f, 148}, {543.5f, 148}};
const eng::Vec2 kOption(54, 944.5f);
const eng::Vec2 kMove(104.5f, 1023.5f);

class IconBarTest : public MainSceneTest {
protected:
    // The wait has to outlast the fade: at 120 a second, opacity 255 takes 2.125 s, about 128
    // frames of 1/60 s, and 150 leaves some over. BarFadesInOverTwoSecondsAndOutWithTheDayChange
    // relies on starting at full opacity.
    void SetUp() override {
        MainSceneTest::SetUp();
        BootToStreets();
        Frames(150);  // the bar has faded in
    }
    CIconManager* Bar() { return Probe().iconManager(); }
    int Kind() { return Bar()->GetOpenWindowKind(); }
    // The effects played since the last call.
    std::vector<std::string> Heard() {
        std::vector<std::string> out;
        const auto& history = audio()->getEffectHistory();
        for (size_t i = heard; i < history.size(); ++i) out.push_back(history[i].name);
        // Moves the mark to the end of the history, so asking twice in a row gives an empty list
        // the second time.
        heard = history.size();
        return out;
    }
    // Drops the sounds heard so far before touching, so a Heard() after a Tap reports that tap and
    // its one frame alone. After several taps in a row it covers just the last one.
    void Tap(const eng::Vec2& p) {
        Heard();
        Touch(p);
        Frame();
    }
    // Sends no move between the two points, so the controls see just where the touch began and
    // where it ended. Unlike Tap it leaves the sounds heard before in place.
    static void Drag(const eng::Vec2& from, const eng::Vec2& to) {
        Dispatcher()->dispatchTouchBegan(from);
        Dispatcher()->dispatchTouchEnded(to);
        Frame();
    }
    // Index of the first effect in the audio history that Heard() has not yet returned; it stays
    // right as long as the history only grows.
    size_t heard = 0;
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(IconBarTest, MainIconsToggleAndSwapWindowsInOneTap) {
    EXPECT_EQ(Kind(), CIconManager::WINDOW_NONE);
    Tap(kMainIcon[0]);
    EXPECT_EQ(Kind(), CIconManager::WINDOW_ATTRACTION);
    EXPECT_TRUE(gm()->GetIsOpenMenu());
    EXPECT_EQ(Heard(), Names{"SYS_004.mp3"});
    // An open window's icon wears UI_Top_MainIcon05.png, whichever icon it is; on closing or
    // swapping it goes back to its own numbered image, 01 for the first and 02 for the second.
    EXPECT_TRUE(ShowsFrame(Bar()->GetMainIcon(0), "UI_Top_MainIcon05.png"));

    Tap(kMainIcon[1]);  // another icon: closes and opens in the same tap
    EXPECT_EQ(Kind(), CIconManager::WINDOW_SHOP);
    // A swap sounds like an opening: SYS_002.mp3, the sound of closing by the icon, must not be
    // heard as well.
    EXPECT_EQ(Heard(), Names{"SYS_004.mp3"});
    EXPECT_TRUE(ShowsFrame(Bar()->GetMainIcon(0), "UI_Top_MainIcon01.png"));
    EXPECT_TRUE(ShowsFrame(Bar()->GetMainIcon(1), "UI_Top_MainIcon05.png"));

    Tap(kMainIcon[1]);  // its own icon closes it
    EXPECT_EQ(Kind(), CIconManager::WINDOW_NONE);
    EXPECT_FALSE(gm()->GetIsOpenMenu());
    EXPECT_EQ(Heard(), Names{"SYS_002.mp3"});
    EXPECT_TRUE(ShowsFrame(Bar()->GetMainIcon(1), "UI_Top_MainIcon02.png"));
}

TEST_F(IconBarTest, TouchesThatEndOnAnotherControlOrStartInADayChangeDoNothing) {
    // Neither the icon where the touch began nor the one where it ended may open its window; the
    // second drag ends over no icon at all.
    Drag(kMainIcon[2], kMainIcon[1]);
    EXPECT_EQ(Kind(), CIconManager::WINDOW_NONE);
    Drag(kMainIcon[0], eng::Vec2(320, 600));
    EXPECT_EQ(Kind(), CIconManager::WINDOW_NONE);

    // The flag is up only while the finger goes down and is off again at the release, so the bar
    // has to remember how the touch began. Looking at the flag on release alone would open the
    // window.
    gm()->SetIsDayChange(true);
    Dispatcher()->dispatchTouchBegan(kMainIcon[0]);
    gm()->SetIsDayChange(false);
    Dispatcher()->dispatchTouchEnded(kMainIcon[0]);
    Frame();
    EXPECT_EQ(Kind(), CIconManager::WINDOW_NONE) << "the touch began during the day change";
}

// A drag that goes down on a control, crosses a visitor whose tap starts
// the day change and comes back up on the control: the street is on its way
// to the fireworks, and the bar neither opens a window nor plays a sound.
TEST_F(IconBarTest, ATouchThatADayChangeInterruptsOpensNothingOnItsEnd) {
    const struct {
        const char* name;
        eng::Vec2 control;
    } cases[] = {
        {"attraction icon", kMainIcon[0]}, {"stall icon", kMainIcon[1]}, {"event icon", kMainIcon[2]},
        {"memories icon", kMainIcon[3]},   {"option button", kOption},   {"move button", kMove},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The dispatcher is called directly below, without Tap, so earlier sounds have to be
        // dropped here for the check that nothing was heard.
        Heard();
        Dispatcher()->dispatchTouchBegan(c.control);
        Dispatcher()->dispatchTouchMoved(eng::Vec2(320, 600));
        gm()->SetIsDayChange(true);  // what the visitor under the finger starts
        gm()->SetScreenState(GameManager::SCREEN_OVERVIEW);
        Dispatcher()->dispatchTouchMoved(c.control);
        Dispatcher()->dispatchTouchEnded(c.control);
        Frame();
        EXPECT_EQ(Kind(), CIconManager::WINDOW_NONE);
        EXPECT_FALSE(gm()->GetIsOpenMenu());
        EXPECT_EQ(gm()->GetScreenState(), GameManager::SCREEN_OVERVIEW);
        EXPECT_TRUE(Heard().empty());
        EXPECT_TRUE(ShowsFrame(Bar()->GetOptionButton(), "UI_Top_Button_Option.png"));
        if (Bar()->GetWindow())
            Bar()->DeleteWindow();  // keeps the next case clean when this one failed
        // Both have to be put back before the next case: with the day change still on, its touch
        // would be refused from the start and the interruption would not be tested.
        gm()->SetIsDayChange(false);
        gm()->SetScreenState(GameManager::SCREEN_PLAY2);
        Frames(300);  // back on the street, the bar faded in
    }
}

TEST_F(IconBarTest, OptionAndMoveButtonsActOnlyWithNoWindowOpen) {
    ASSERT_EQ(gm()->GetScreenState(), GameManager::SCREEN_PLAY2);
    Tap(kMove);
    EXPECT_EQ(gm()->GetScreenState(), GameManager::SCREEN_PLAY1);
    EXPECT_EQ(Heard(), Names{"SYS_001.mp3"});
    EXPECT_TRUE(ShowsFrame(Bar()->GetMoveButton(), "UI_Top_Button_Move01.png"));
    Frames(200);  // the scroll to the upper street

    Tap(kMainIcon[0]);
    // With the attraction window open, the move tap must leave the street at SCREEN_PLAY1 and the
    // option tap must leave the window as it is. The silence checked below is that of the option
    // tap, the last one.
    Tap(kMove);
    Tap(kOption);
    EXPECT_EQ(gm()->GetScreenState(), GameManager::SCREEN_PLAY1);
    EXPECT_EQ(Kind(), CIconManager::WINDOW_ATTRACTION) << "the option button never swaps a window";
    EXPECT_TRUE(Heard().empty());

    // The attraction icon closes its own window first, since the option button answers only when
    // none is open.
    Tap(kMainIcon[0]);
    Tap(kOption);
    EXPECT_EQ(Kind(), CIconManager::WINDOW_OPTION);
    // The option button keeps its image while its window is open, unlike the main icons.
    EXPECT_TRUE(ShowsFrame(Bar()->GetOptionButton(), "UI_Top_Button_Option.png"));
}

// Each step looks at a different control, as the whole bar shares one fade. The tolerance of 2 is
// one frame's change, 120 / 60.
TEST_F(IconBarTest, BarFadesInOverTwoSecondsAndOutWithTheDayChange) {
    EXPECT_EQ(Bar()->GetMainIcon(0)->getOpacity(), 255);
    gm()->SetIsDayChange(true);
    Frames(30);  // 120 a second: 60 down
    EXPECT_NEAR(Bar()->GetMainIcon(3)->getOpacity(), 195, 2);
    // With the 30 frames before, 150 frames would take off 300, more than 255, so the opacity must
    // stop at 0 and not wrap round.
    Frames(120);
    EXPECT_EQ(Bar()->GetOptionButton()->getOpacity(), 0);
    gm()->SetIsDayChange(false);
    Frames(60);
    EXPECT_NEAR(Bar()->GetMoveButton()->getOpacity(), 120, 2);
    // 140 frames up make 280, so the fade must stop at 255 as well.
    Frames(80);
    EXPECT_EQ(Bar()->GetMainIcon(0)->getOpacity(), 255);
}

TEST_F(IconBarTest, AttractionPurchaseRestartsTheAttractionAndClosesTheWindow) {
    const struct {
        int option;
        float timing;
        int duration;
    } cases[] = {{0, 8, 900}, {3, 15, 14400}, {4, 20, 28800}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        // Lifts the count well above 1, so that finding 1 after the purchase shows it was started
        // afresh and not added to.
        gm()->AddCreateCustomerCount(7);
        // Moves the clock on between purchases. From the second case on, an attraction bought 100
        // earlier is still running, and an elapsed time of 0 shows that its start time was
        // replaced.
        GameManager::AdvanceRealTime(100);
        Tap(kMainIcon[0]);
        auto* w = static_cast<CAttractionWindow*>(Bar()->GetWindow());
        // The button's position is read only once the window has come to rest; read earlier, the
        // tap could land beside it.
        Frames(20);  // slid in
        Tap(w->GetButton(c.option)->getPosition());
        // The purchase closes the window without the SYS_002.mp3 that a closing tap on the icon
        // plays.
        EXPECT_EQ(Heard(), (Names{"SE_001.mp3", "SYS_001.mp3"}));
        EXPECT_EQ(Kind(), CIconManager::WINDOW_NONE) << "closed after the update that followed";
        EXPECT_TRUE(gm()->GetCanCreateCustomer());
        EXPECT_EQ(gm()->GetCreateTiming(), int(c.timing));
        EXPECT_EQ(gm()->GetCreateTimeMax(), c.duration);
        EXPECT_EQ(gm()->GetCreateElapsedTime(), 0);
        EXPECT_EQ(gm()->GetCreateCustomerCount(), 1);
        EXPECT_EQ(gm()->GetCreateButton(), c.option);
        EXPECT_TRUE(store()->getBoolForKey("canCreateCustomer")) << "saved at once";
        EXPECT_EQ(store()->getIntegerForKey("createTimeMax"), c.duration);
        EXPECT_EQ(store()->getIntegerForKey("createStartTime"), GameManager::GetRealTime());
    }
}

TEST_F(IconBarTest, AttractionWindowShowsTheMoneyAtOpeningAndTheRunningMarkWhileItRuns) {
    Tap(kMainIcon[0]);
    auto* w = static_cast<CAttractionWindow*>(Bar()->GetWindow());
    EXPECT_EQ(w->GetRunningMark(), nullptr) << "no attraction runs in a new game";
    EXPECT_EQ(w->GetMoneyLabel()->getString(), "1500");
    gm()->AddMoney(500);
    Frames(20);
    // The label keeps the amount from the opening although the player now has 2000; the running
    // mark, by contrast, follows the game while the window is open.
    EXPECT_EQ(w->GetMoneyLabel()->getString(), "1500");
    Tap(w->GetButton(1)->getPosition());

    Tap(kMainIcon[0]);
    // Buying closed the first window, so the old pointer must not be used again; the new window is
    // fetched here.
    w = static_cast<CAttractionWindow*>(Bar()->GetWindow());
    ASSERT_NE(w->GetRunningMark(), nullptr);
    Frames(20);
    // The mark rests on the option bought, number 1, one step of 127 to the right of the first:
    // 65.5 + 127 = 192.5.
    EXPECT_EQ(w->GetRunningMark()->getPosition(), eng::Vec2(65.5f + 127, 581.5f));
    gm()->SetCanCreateCustomer(false);
    Frame();
    EXPECT_EQ(w->GetRunningMark(), nullptr);
}

TEST_F(IconBarTest, AButtonActsOnlyWhenTheTouchBeginsAndEndsOnIt) {
    Tap(kMainIcon[0]);
    auto* w = static_cast<CAttractionWindow*>(Bar()->GetWindow());
    Frames(20);
    // One release falls on another button and one on no button; neither may buy, and neither may
    // close the window.
    Drag(w->GetButton(1)->getPosition(), w->GetButton(2)->getPosition());
    Drag(w->GetButton(1)->getPosition(), eng::Vec2(320, 900));
    EXPECT_FALSE(gm()->GetCanCreateCustomer());
    EXPECT_EQ(Kind(), CIconManager::WINDOW_ATTRACTION);
}

// In every window and pop-up, a touch that begins on one button and ends on
// another, with money enough for anything, buys, starts and opens nothing.
TEST_F(IconBarTest, ATouchFromOneButtonToAnotherDoesNothingInAnyWindow) {
    using W = CWindowBase*;
    auto shop = [](W w) { return static_cast<CShopWindow*>(w); };
    auto event = [](W w) { return static_cast<CEventWindow*>(w); };
    // The ends of each drag are functions, not points, because the buttons exist only once the
    // window or pop-up is open; they are called just before the drag.
    const struct {
        const char* name;
        int icon;
        eng::Vec2 popup;  // a tap that opens a pop-up first, or (0, 0)
        std::function<eng::Vec2(W)> from, to;
    } cases[] = {
        {"attraction buttons",
         0,
         {},
         [](W w) { return static_cast<CAttractionWindow*>(w)->GetButton(1)->getPosition(); },
         [](W w) { return static_cast<CAttractionWindow*>(w)->GetButton(2)->getPosition(); }},
        {"stall icons",
         1,
         {},
         [&](W w) { return shop(w)->GetShopIcon(1)->getPosition(); },
         [&](W w) { return shop(w)->GetShopIcon(2)->getPosition(); }},
        {"stall buy to close",
         1,
         {192.5f, 581.5f},
         [&](W w) { return shop(w)->GetDetail().GetButton(0)->getPosition(); },
         [&](W w) { return shop(w)->GetDetail().GetButton(1)->getPosition(); }},
        {"event icons",
         2,
         {},
         [&](W w) { return event(w)->GetEventIcon(0)->getPosition(); },
         [&](W w) { return event(w)->GetEventIcon(1)->getPosition(); }},
        {"event start to level up",
         2,
         {65.5f, 581.5f},
         [&](W w) { return event(w)->GetDetail().GetButton(0)->getPosition(); },
         [&](W w) { return event(w)->GetDetail().GetButton(2)->getPosition(); }},
    };
    // Without this a purchase could fail for lack of money, and the unchanged state would say
    // nothing about the touch.
    gm()->AddMoney(20000);
    // Starts an attraction by direct calls, without a window or a payment; 1800 is the duration
    // that must still be there after each drag.
    gm()->SetCreateTimeMax(1800);
    gm()->SetCreateTiming(10.0f);
    gm()->SetCreateStartTime();
    gm()->SetCanCreateCustomer(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tap(kMainIcon[c.icon]);
        Frames(20);
        if (c.popup != eng::Vec2())
            Tap(c.popup);
        W w = Bar()->GetWindow();
        // Read after the pop-up's tap, so the comparison covers the drag alone.
        const int money = gm()->GetMoney();
        Drag(c.from(w), c.to(w));
        EXPECT_EQ(gm()->GetMoney(), money);
        // Each sum takes in both the item where a drag begins and the one where it ends, so a
        // level gained by either shows.
        EXPECT_EQ(gm()->GetShopLv(1) + gm()->GetShopLv(2), 0);
        EXPECT_EQ(gm()->GetEventLv(0) + gm()->GetEventLv(1), 0);
        EXPECT_FALSE(gm()->GetIsEventAction());
        EXPECT_EQ(gm()->GetCreateTimeMax(), 1800) << "no new attraction";
        EXPECT_EQ(Kind(), c.icon) << "the window stays open";
        if (c.popup == eng::Vec2()) {
            // For a window of another kind the expression falls back to the expected value, so
            // each check counts only for its own window. A selected event of 5 means that none is
            // chosen.
            EXPECT_EQ(c.icon == 1 ? shop(w)->GetDetail().GetPanel() != nullptr : false, false) << "no pop-up";
            EXPECT_EQ(c.icon == 2 ? event(w)->GetSelectedEvent() : 5, 5) << "no pop-up";
        }
        if (c.popup != eng::Vec2())
            Tap(c.icon == 1 ? shop(w)->GetDetail().GetButton(1)->getPosition()
                            : event(w)->GetDetail().GetButton(1)->getPosition());
        Tap(eng::Vec2(320, 1000));  // clears the detail flag before the icon closes the window
        Tap(kMainIcon[c.icon]);
        // Stops here if a window is left open: the two stall cases follow each other on the same
        // icon, and the second one's tap would then close the window instead of opening it.
        ASSERT_EQ(Kind(), CIconManager::WINDOW_NONE);
    }
}
