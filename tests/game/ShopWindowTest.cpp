// The stall window through the real touch routing: opening and upgrading
// stalls in the pop-up, the prices and the dimmed buy button, what a
// purchase unlocks and saves, and taps that must change nothing.
#include <string>

#include "DumpedState.h"
#include "MainSceneFixture.h"
#include "eng/Label.h"
#include "state/JsonWriter.h"
#include "ui/CShopDetail.h"
#include "ui/CShopWindow.h"

namespace {

// Touches are dispatched at these fixed points, so a change to the layout of the bar, the list or
// the pop-up has to be carried over here.
const eng::Vec2 kBuy(458.5f, 269.0f);
const eng::Vec2 kClose(149.0f, 166.0f);
const eng::Vec2 kShopBarIcon(247.5f, 148.0f);
const eng::Vec2 kEventBarIcon(395.5f, 148.0f);  // clear of the pop-up's buttons
const eng::Vec2 kNothing(320.0f, 900.0f);       // the street above the list

// Stalls count from 0 and their icons sit 127 apart: stall 0 is tapped at x 65.5, stall 2 at
// 319.5.
eng::Vec2 StallIcon(int stall) {
    return eng::Vec2(65.5f + 127.0f * static_cast<float>(stall), 581.5f);
}

// A missing label yields a text that no expectation matches, so the check fails readably where a
// null pointer would have crashed the run.
std::string Text(const eng::Label* label) {
    return label ? label->getString() : "(no label)";
}

}  // namespace

// The helpers reach the window through the icon bar and read it back from there each time, so they
// see whatever the last touch left open. Touches and money changes act on the running game; the
// getters only look.
class ShopWindowTest : public MainSceneTest {
protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        BootToStreets();  // a new game: 1500 money, the first stall at level 1
    }

    // Returns null when the tap on the icon did not leave the shop window open. Tests assert on
    // that first, because Detail() and Dump() dereference the window unchecked.
    static CShopWindow* Open() {
        OpenWindowByIcon(CIconManager::WINDOW_SHOP);
        return Shop();
    }
    static CShopWindow* Shop() {
        CIconManager* bar = Probe().iconManager();
        // The kind is checked before the cast because static_cast would accept another kind of
        // window without complaint.
        if (bar->GetOpenWindowKind() != CIconManager::WINDOW_SHOP)
            return nullptr;
        return static_cast<CShopWindow*>(bar->GetWindow());
    }
    static const CShopDetail& Detail() { return Shop()->GetDetail(); }
    // AddMoney takes a difference, so the target is turned into one: from 1500 to 999 it adds
    // -501.
    static void SetMoney(int money) { gm()->AddMoney(money - gm()->GetMoney()); }
    static void Tap(const eng::Vec2& p) {
        Touch(p);
        Frame();
    }
    // Began, moved and ended go out with no frame between them; the one frame at the end lets the
    // window settle before the test looks.
    static void Drag(const eng::Vec2& from, const eng::Vec2& to) {
        Dispatcher()->dispatchTouchBegan(from);
        Dispatcher()->dispatchTouchMoved(to);
        Dispatcher()->dispatchTouchEnded(to);
        Frame();
    }
    // Taps the buy button; the answer it sounded.
    static std::string BuySound() {
        // Sounds of earlier taps must go first: the pop-up's close button plays SYS_002.mp3 too,
        // and would pass for a refusal.
        audio()->clearHistory();
        Tap(kBuy);
        if (Played("SYS_007.mp3"))
            return "SYS_007.mp3";
        return Played("SYS_002.mp3") ? "SYS_002.mp3" : "(silence)";
    }
    // The level marks as '*' filled and '-' empty, left to right.
    static std::string Marks() {
        std::string marks;
        // A mark showing any other picture, or none, counts as empty, so a stall at level 1 reads
        // "*----".
        for (int i = 0; i < CLevelMarks::kMarkCount; ++i)
            marks += ShowsFrame(Detail().GetMarks().GetMark(i), "UI_zukan_info05.png") ? '*' : '-';
        return marks;
    }
    // DumpFields writes only the members, so the enclosing object is opened and closed here to
    // give DumpedState a whole JSON text.
    static std::string Dump() {
        JsonWriter w;
        w.BeginObject();
        Shop()->DumpFields(w);
        return w.EndObject().Text();
    }
};

TEST_F(ShopWindowTest, OpeningAClosedStallTakesItsWholePrice) {
    struct Case {
        int money;
        const char* sound;
        int level, moneyLeft;
        const char *levelText, *priceText, *marks, *listIcon, *buyButton;
    };
    // The failing case first: it must leave the second stall closed.
    const Case cases[] = {
        {999, "SYS_002.mp3", 0, 999, "-----", "1000", "-----", "UI_Yomise_IconClose.png",
         "UI_com_PopWindow_Button03.png"},
        {1000, "SYS_007.mp3", 1, 0, "LV.1", "2000", "*----", "UI_Yomise_IconLV01.png",
         "UI_com_PopWindow_Button02.png"},
    };
    // 999 is one short of the opening price and 1000 meets it exactly. The button's picture tells
    // a closed stall (Button03) from an open one (Button02), not whether the money suffices; that
    // shows in its opacity.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money);
        SetMoney(c.money);
        ASSERT_NE(Open(), nullptr);
        Tap(StallIcon(1));
        ASSERT_TRUE(Detail().IsShown());
        EXPECT_EQ(BuySound(), c.sound);
        EXPECT_EQ(gm()->GetShopLv(1), c.level);
        EXPECT_EQ(gm()->GetMoney(), c.moneyLeft);
        EXPECT_EQ(Text(Detail().GetLevelLabel()), c.levelText);
        EXPECT_EQ(Text(Detail().GetPriceLabel()), c.priceText);
        EXPECT_TRUE(ShowsFrame(Shop()->GetLevelIcon(1), c.listIcon));
        EXPECT_TRUE(ShowsFrame(Detail().GetButton(CShopDetail::BUTTON_BUY), c.buyButton));
        EXPECT_EQ(Marks(), c.marks);
        EXPECT_NE(Detail().GetClosedPlate(), nullptr) << "kept until the pop-up closes";
        // The pop-up has to go first, as the bar ignores taps while it is up. The window must then
        // really be closed, so that the next case starts by opening it afresh.
        Tap(kClose);
        Tap(kShopBarIcon);
        ASSERT_EQ(Shop(), nullptr);
    }
}

TEST_F(ShopWindowTest, RaisingAStallFromClosedToTheTopCostsTwentyOneThousand) {
    struct Step {
        const char *levelText, *priceText, *listIcon;
        int moneyLeft;
    };
    // From 30000: 1000, 2000, 3000, 5000 and 10000 paid in turn.
    // clang-format off
    const Step steps[] = {
        {"LV.1", "2000",  "UI_Yomise_IconLV01.png", 29000},
        {"LV.2", "3000",  "UI_Yomise_IconLV02.png", 27000},
        {"LV.3", "5000",  "UI_Yomise_IconLV03.png", 24000},
        {"LV.4", "10000", "UI_Yomise_IconLV04.png", 19000},
        {"LV.5", "-----", "UI_Yomise_IconLV05.png",  9000},
    };
    // clang-format on
    SetMoney(30000);
    ASSERT_NE(Open(), nullptr);
    Tap(StallIcon(2));
    // The pop-up stays open throughout, so one tap on the stall serves all five purchases. Each
    // row holds the state after its purchase, with the price of the next: LV.4 shows 10000, which
    // takes 19000 down to 9000.
    for (int level = 1; level <= 5; ++level) {
        const Step& s = steps[level - 1];
        SCOPED_TRACE(s.levelText);
        EXPECT_EQ(BuySound(), "SYS_007.mp3");
        EXPECT_EQ(gm()->GetShopLv(2), level);
        EXPECT_EQ(gm()->GetMoney(), s.moneyLeft);
        EXPECT_EQ(Text(Detail().GetLevelLabel()), s.levelText);
        EXPECT_EQ(Text(Detail().GetPriceLabel()), s.priceText);
        EXPECT_TRUE(ShowsFrame(Shop()->GetLevelIcon(2), s.listIcon));
        // At level 3 this expects "***--".
        EXPECT_EQ(Marks(), std::string(level, '*') + std::string(5 - level, '-'));
    }
    EXPECT_EQ(BuySound(), "SYS_002.mp3") << "nothing above the top";
    EXPECT_EQ(gm()->GetShopLv(2), 5);
    EXPECT_EQ(30000 - gm()->GetMoney(), 21000);
}

// Level 6 cannot come from this window; it stands for a level that went
// wrong elsewhere, shown as the top and never bought past.
TEST_F(ShopWindowTest, AtTheTopThePriceIsGoneAndTheDimmedButtonRefusesEveryTap) {
    // With the wallet full, the dimming and the refusals below can only come from the level, not
    // from a lack of money.
    SetMoney(GameManager::kMoneyMax);
    // The levels must rise from case to case, since the loop below only adds: the second case
    // needs one step more from the 5 the first one left.
    for (int level : {5, 6}) {
        SCOPED_TRACE(level);
        while (gm()->GetShopLv(0) < level) gm()->AddShopLv(0);
        // The complaint about level 6 is expected from opening the window, so the log is emptied
        // just before; level 5 must not cause it.
        logs.clear();
        ASSERT_NE(Open(), nullptr);
        EXPECT_EQ(Logged("stall 0 has level 6"), level == 6);
        EXPECT_TRUE(ShowsFrame(Shop()->GetLevelIcon(0), "UI_Yomise_IconLV05.png"));
        Tap(StallIcon(0));
        EXPECT_EQ(Text(Detail().GetLevelLabel()), "LV.5");
        EXPECT_EQ(Text(Detail().GetPriceLabel()), "-----");
        // 153 of 255 is 60 percent opacity; a button that can be used has the full 255.
        EXPECT_EQ(Detail().GetButton(CShopDetail::BUTTON_BUY)->getOpacity(), 153);
        Dispatcher()->dispatchTouchBegan(kBuy);
        EXPECT_TRUE(ShowsFrame(Detail().GetButton(CShopDetail::BUTTON_BUY), "UI_com_PopWindow_Button02.png"))
            << "a dimmed button does not look pressed";
        Dispatcher()->dispatchTouchEnded(kBuy);
        for (int tap = 0; tap < 3; ++tap) EXPECT_EQ(BuySound(), "SYS_002.mp3");
        // A level of 6 is only displayed as 5; neither the window nor the taps correct the stored
        // value.
        EXPECT_EQ(gm()->GetShopLv(0), level);
        EXPECT_EQ(gm()->GetMoney(), GameManager::kMoneyMax);
        Tap(kClose);
        Tap(kShopBarIcon);
    }
}

TEST_F(ShopWindowTest, TheBuyButtonsDimmingFollowsTheMoneyEveryFrame) {
    SetMoney(999);
    ASSERT_NE(Open(), nullptr);
    Tap(StallIcon(1));  // closed: 1000 to open
    const eng::Sprite* buy = Detail().GetButton(CShopDetail::BUTTON_BUY);
    EXPECT_EQ(buy->getOpacity(), 153);
    // One coin takes 999 to exactly 1000, the least that lights the button. The opacity is read
    // after a frame, with no touch in between.
    gm()->AddMoney(1);  // a coin lands while the pop-up is open
    Frame();
    EXPECT_EQ(buy->getOpacity(), 255);
    gm()->AddMoney(-1);
    Frame();
    EXPECT_EQ(buy->getOpacity(), 153);
}

TEST_F(ShopWindowTest, OpenStallsUnlockTheLaterEventsAndTheUnlockIsSavedAtOnce) {
    struct Step {
        int stall;
        bool events[3];  // events 3, 4 and 5 unlocked; 1 and 2 are from the start
    };
    // Events 3, 4 and 5 need 2, 3 and 4 open stalls; an upgrade opens none.
    const Step steps[] = {
        {1, {true, false, false}},
        {1, {true, false, false}},
        {2, {true, true, false}},
        {3, {true, true, true}},
    };
    // The four purchases cost 1000, 2000, 1000 and 1000, so money never decides the outcome here.
    SetMoney(50000);
    ASSERT_NE(Open(), nullptr);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.stall);
        Tap(StallIcon(s.stall));
        Tap(kBuy);
        Tap(kClose);
        // Events count from 0 in the game and from 1 in the store: e = 2 is event 3, its
        // expectation is s.events[0] and its key isEventAction3.
        for (int e = 2; e < GameManager::kEventCount; ++e) {
            EXPECT_EQ(gm()->GetIsEventRelease(e), s.events[e - 2]) << "event " << e + 1;
            EXPECT_EQ(store()->getBoolForKey(("isEventAction" + std::to_string(e + 1)).c_str()),
                      s.events[e - 2]);
        }
    }
}

TEST_F(ShopWindowTest, APurchaseIsSavedAtOnceAndSurvivesARestart) {
    SetMoney(1000);
    ASSERT_NE(Open(), nullptr);
    Tap(StallIcon(1));
    Tap(kBuy);
    // What a kill right now would leave behind.
    EXPECT_EQ(store()->getIntegerForKey("shopLv2"), 1);
    // Store keys number the stalls from 1, so shopLv2 belongs to the stall that GetShopLv(1)
    // reads.
    EXPECT_EQ(store()->getIntegerForKey("money"), 0);

    Shutdown();  // the store stays, as on the phone
    // The clock is set before the boot, so the restarted game also runs on the test's fixed time.
    GameManager::SetRealTimeSource([] { return kNow; });
    setanumnnn();
    BootToStreets();
    EXPECT_EQ(gm()->GetShopLv(1), 1);
    EXPECT_EQ(gm()->GetMoney(), 0);
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(ShowsFrame(Shop()->GetLevelIcon(1), "UI_Yomise_IconLV01.png"));
}

TEST_F(ShopWindowTest, ATouchThatBeginsOnOneButtonAndEndsOnAnotherDoesNothing) {
    SetMoney(5000);
    ASSERT_NE(Open(), nullptr);
    Drag(StallIcon(1), StallIcon(2));
    EXPECT_FALSE(Detail().IsShown());
    // 5 stands for no stall selected; closing the pop-up leaves the same value.
    EXPECT_EQ(Shop()->GetSelectedShop(), 5);
    // This flag can be true with no pop-up on screen, so Detail().IsShown() is the one to ask
    // whether it is up.
    EXPECT_TRUE(Shop()->GetIsDetailWindow()) << "set at the end of a touch on a stall, wherever it ends";
    Dispatcher()->dispatchTouchBegan(kNothing);
    EXPECT_FALSE(Shop()->GetIsDetailWindow()) << "cleared when the next touch begins";
    Dispatcher()->dispatchTouchEnded(kNothing);

    Tap(StallIcon(1));
    ASSERT_TRUE(Detail().IsShown());
    const eng::Sprite* buy = Detail().GetButton(CShopDetail::BUTTON_BUY);
    // The touch is sent in steps, since the pressed picture can only be seen while the finger is
    // down.
    Dispatcher()->dispatchTouchBegan(kBuy);
    EXPECT_TRUE(ShowsFrame(buy, "UI_com_PopWindow_Button03_on.png"));
    Dispatcher()->dispatchTouchMoved(kClose);
    EXPECT_TRUE(ShowsFrame(buy, "UI_com_PopWindow_Button03.png")) << "the finger left the button";
    Dispatcher()->dispatchTouchEnded(kClose);
    Frame();
    // The other direction: neither button may act. The 5000 would pay for the stall, so an
    // unchanged level and balance show that no purchase was tried.
    Drag(kClose, kBuy);
    EXPECT_TRUE(Detail().IsShown());
    EXPECT_EQ(gm()->GetShopLv(1), 0);
    EXPECT_EQ(gm()->GetMoney(), 5000);
    EXPECT_TRUE(ShowsFrame(Detail().GetButton(CShopDetail::BUTTON_CLOSE), "UI_com_PopWindow_Button01.png"));
}

// The close button lies over the bar's attraction icon: closing the pop-up
// must not open the attraction window in the same tap.
TEST_F(ShopWindowTest, ThePopUpHoldsTheWindowOpenUntilItsCloseButtonIsTapped) {
    CShopWindow* shop = Open();
    ASSERT_NE(shop, nullptr);
    // Makes sure the two buttons still overlap; if the layout moved them apart, the rest of the
    // test would prove nothing.
    ASSERT_TRUE(
        GameManager::GetSpriteRect(Probe().iconManager()->GetMainIcon(0), 0.9f, 0.6f).containsPoint(kClose));
    // Counted before the pop-up opens, to be compared once it has closed.
    const size_t nodes = gm()->GetMainScene()->getChildren().size();
    Tap(StallIcon(0));
    const DumpedState dump(Dump());
    // With the finger up, touchDownIndex reads 5, no button held, while selectedShop keeps stall 0
    // for as long as the pop-up is open.
    const std::pair<const char*, const char*> fields[] = {{"touchDownIndex", "5"},
                                                          {"selectedShop", "0"},
                                                          {"isDetailWindow", "true"},
                                                          {"isDetailShown", "true"}};
    for (const auto& f : fields) EXPECT_EQ(dump.Text(f.first), f.second) << f.first;

    Tap(kEventBarIcon);
    ASSERT_EQ(Shop(), shop) << "the bar leaves a window with its pop-up alone";
    EXPECT_TRUE(Detail().IsShown());
    audio()->clearHistory();
    Tap(kClose);
    EXPECT_TRUE(Played("SYS_002.mp3"));
    // The same pointer shows that the tap closed the pop-up only. It takes the second tap, on the
    // bar's shop icon, to close the window itself.
    ASSERT_EQ(Shop(), shop);
    EXPECT_FALSE(Detail().IsShown());
    EXPECT_EQ(Shop()->GetSelectedShop(), 5);
    EXPECT_EQ(gm()->GetMainScene()->getChildren().size(), nodes) << "every node of the pop-up is gone";
    Tap(kShopBarIcon);
    EXPECT_EQ(Probe().iconManager()->GetOpenWindowKind(), CIconManager::WINDOW_NONE);
}
