// The heads-up display: the calendar, the fades, the money label, the two
// gauges and the event caption, driven through CUI::Update at 1/60 s.
#include <climits>
#include <string>
#include <vector>

#include "GameStateFixture.h"
#include "actors/CNotice.h"
#include "debug/JsonReader.h"
#include "eng/Label.h"
#include "eng/Ref.h"
#include "eng/Sprite.h"
#include "state/StateDump.h"
#include "ui/CUI.h"
#include "util/LocalizeUtil.h"

namespace {

// At this step the fade of 120 per second moves the opacity by exactly 2 a frame, the unit behind
// the frame counts below.
const float kStep = 1.0f / 60.0f;

const char* const kStrings =
    "\"UI_YOBIKOMI\" = \"Calling\"; \"UI_EVENT\" = \"Event\";"
    "\"EVENT01_TITLE\" = \"E1\"; \"EVENT02_TITLE\" = \"E2\"; \"EVENT03_TITLE\" = \"E3\";"
    "\"EVENT04_TITLE\" = \"E4\"; \"EVENT05_TITLE\" = \"E5\";";

}  // namespace

class UITest : public GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        // The clock reads the member at each call, so a test moves time by assigning now. Running
        // frames alone leaves it where it is.
        GameManager::SetRealTimeSource([this] { return now; });
        LocalizedResetForTest();
        // The strings and the loaded state must be in place before the HUD is built, because its
        // constructor already fills the labels from them.
        LocalizedInitFromText(kStrings);
        gm()->DataLoad();
        ui = new CUI();
    }

    void TearDown() override {
        // The HUD goes first, while the game state it unregisters from is still there. Tests that
        // delete it themselves set ui to null, which makes this delete do nothing.
        delete ui;
        ui = nullptr;
        eng::drainAutoreleasePool();
        LocalizedResetForTest();
        GameStateTest::TearDown();
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) ui->Update(kStep);
    }

    std::vector<eng::Sprite*> Nodes() const {
        std::vector<eng::Sprite*> nodes = {ui->GetMoneyLabel(), ui->GetCreateLabel(), ui->GetEventLabel(),
                                           ui->GetMonthLabel(), ui->GetDayLabel()};
        for (int i = 0; i < CUI::SPRITE_COUNT; ++i) nodes.push_back(ui->GetSprite(i));
        return nodes;
    }

    // The opacity all thirteen nodes share, or -1 when they differ.
    int Opacity() const {
        // One node is the reference for all the others. As -1 is no opacity, a test that compares
        // the result with a number also checks that the nodes fade together.
        int value = ui->GetMoneyLabel()->getOpacity();
        for (const eng::Sprite* node : Nodes()) {
            if (node->getOpacity() != value)
                return -1;
        }
        return value;
    }

    std::string Date() const {
        return ui->GetMonthLabel()->getString() + "/" + ui->GetDayLabel()->getString();
    }

    int now = kNow;
    CUI* ui = nullptr;
};

TEST_F(UITest, StartsInvisibleAndRegisteredAndUnregistersWhenDeleted) {
    EXPECT_EQ(gm()->GetUIData(), ui);
    EXPECT_EQ(Opacity(), 0);
    EXPECT_TRUE(ui->GetIsFadeIn());
    EXPECT_EQ(ui->GetMoneyLabel()->getString(), std::to_string(gm()->GetMoney()));
    EXPECT_EQ(ui->GetCreateLabel()->getString(), "Calling");
    EXPECT_EQ(ui->GetEventLabel()->getString(), "Event");
    EXPECT_EQ(Date(), "8/23");
    delete ui;
    ui = nullptr;
    EXPECT_EQ(gm()->GetUIData(), nullptr);
}

TEST_F(UITest, EveryLabelTakesTheLanguagesHeightCorrection) {
    const struct {
        int language;
        float d;
    } cases[] = {{0, 0.0f}, {1, 4.0f}, {3, -8.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The correction is applied when the labels are placed, so each language needs a new HUD.
        // The old one is deleted first, so that two are never registered at once. For language 1
        // the money label stands at 1084.5 + 4 = 1088.5.
        Write({{"LocalizeType", I(c.language)}});
        delete ui;
        ui = new CUI();
        const eng::Label* labels[] = {ui->GetMoneyLabel(), ui->GetCreateLabel(), ui->GetEventLabel(),
                                      ui->GetMonthLabel(), ui->GetDayLabel()};
        const float baseY[] = {1084.5f, 1101.0f, 1030.0f, 1079.0f, 1029.0f};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(labels[i]->getPositionY(), baseY[i] + c.d) << i;
    }
}

TEST_F(UITest, CalendarFollowsTheLetterCount) {
    struct Case {
        int fullTypes;  // types with both letters
        int halfTypes;  // types with the first letter only
        int letters;
        const char* date;
    };
    // Letters are twice the full types plus the half ones: 29 * 2 + 1 = 59. The cases sit on both
    // sides of a change of date: 6 letters still give 8/23 and 7 give 8/24, 59 give 8/31 and 60
    // give 9/1.
    const Case cases[] = {
        {0, 0, 0, "8/23"},  {3, 0, 6, "8/23"},   {3, 1, 7, "8/24"},
        {6, 1, 13, "8/24"}, {29, 1, 59, "8/31"}, {30, 0, 60, "9/1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letters);
        Write({{"save", I(1)}});
        for (int t = 0; t < GameManager::kCustomerTypes; ++t) {
            // 37 points earn a type both letters and 15 only the first. The types after the full
            // and half ones get 0, which also clears what the previous case stored.
            const float points = t < c.fullTypes ? 37.0f : t < c.fullTypes + c.halfTypes ? 15.0f : 0.0f;
            Write({{N("friendPoint", t + 1), F(points)}});
        }
        gm()->DataLoad();
        ui->SetDayText();
        EXPECT_EQ(Date(), c.date);
    }
    // More letters than the last date covers keep the date shown.
    EXPECT_EQ(CUI::GetCalendarDay(61), nullptr);
    EXPECT_EQ(CUI::GetCalendarDay(INT_MAX), nullptr);
}

TEST_F(UITest, FadesInAtOneHundredTwentyPerSecondAndOutDuringADayChange) {
    // The rows continue from one another. After 1 + 59 + 68 = 128 frames the opacity would be 256
    // and is capped at 255, which ends the fade-in. One frame out gives 253, and 127 more would
    // give -1, held at 0. When the day change ends, the first frame only turns the fade-in back
    // on; the opacity rises from the second.
    const struct {
        int frames;
        bool dayChange;
        int opacity;
        bool fadeIn;
    } steps[] = {
        {1, false, 2, true},   {59, false, 120, true}, {68, false, 255, false},  // 128 frames in
        {1, true, 253, false}, {127, true, 0, false},  {30, true, 0, false},     // out, then held
        {1, false, 0, true},   {1, false, 2, true},                              // back in
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.opacity);
        gm()->SetIsDayChange(s.dayChange);
        Run(s.frames);
        EXPECT_EQ(Opacity(), s.opacity);
        EXPECT_EQ(ui->GetIsFadeIn(), s.fadeIn);
    }
}

TEST_F(UITest, ADayChangeDuringTheFadeInHoldsTheOpacity) {
    Run(50);
    ASSERT_EQ(Opacity(), 100);
    gm()->SetIsDayChange(true);
    // 300 frames would be enough to finish a fade in either direction, so 100 means that the
    // opacity really stands still. Afterwards the fade-in resumes from there instead of starting
    // over.
    Run(300);
    EXPECT_EQ(Opacity(), 100);
    gm()->SetIsDayChange(false);
    Run(1);
    EXPECT_EQ(Opacity(), 102);
}

TEST_F(UITest, MoneyLabelFollowsTheWallet) {
    Write({{"save", I(1)}, {"money", I(0)}});
    gm()->DataLoad();
    // The cap applies to the wallet and not just to its label: 1234 + 1000000 is held at 999999,
    // and taking 999992 away leaves 7. With a cap on the label alone, 1242 would show.
    const struct {
        int add;
        const char* text;
    } steps[] = {{25, "25"}, {1209, "1234"}, {1000000, "999999"}, {-999992, "7"}};
    for (const auto& s : steps) {
        gm()->AddMoney(s.add);
        Run(1);
        EXPECT_EQ(ui->GetMoneyLabel()->getString(), s.text);
    }
}

TEST_F(UITest, GaugesShowTheRemainingTimes) {
    struct Bar {
        float scaleX, scaleY, x, y;
    };
    // A bar is placed by its centre, so x moves with the width to keep the left end at 291.5: the
    // full one is at 291.5 + 230 / 2 = 406.5, the half one at 291.5 + 115 / 2 = 349. An empty bar
    // keeps scaleY 1, whereas one that is switched off has both scales at 0.
    const Bar full{230.0f, 1.0f, 406.5f, 1066.0f}, half{115.0f, 1.0f, 349.0f, 1066.0f};
    const Bar emptyRun{0.0f, 1.0f, 291.5f, 1066.0f}, hidden{0.0f, 0.0f, 292.5f, 1066.0f};
    const Bar eventFull{230.0f, 1.0f, 406.5f, 1004.0f}, eventHalf{115.0f, 1.0f, 349.0f, 1004.0f};
    const Bar eventEmpty{0.0f, 1.0f, 291.5f, 1004.0f}, eventOff{0.0f, 0.0f, 291.5f, 1004.0f};
    const int farBack = -2147483000;  // elapsed times saturate at INT_MIN
    struct Case {
        const char* name;
        bool attraction;
        int createMax;
        bool event;
        int now;  // seconds after both were started; both start at kNow
        Bar create, eventBar;
    };
    // Width is 230 times the share of time left. At 900 s an attraction of 3600 s has 2700 / 3600
    // = 0.75 left, so 172.5, and the event of 1800 s has half. A clock before the start gives more
    // time left than the total, which is capped at a full bar.
    const Case cases[] = {
        {"just bought", true, 600, false, kNow, full, eventOff},
        {"half way", true, 600, false, kNow + 300, half, eventOff},
        {"run out, no event", true, 600, false, kNow + 601, emptyRun, eventOff},
        {"event just started", true, 3600, true, kNow, full, eventFull},
        {"event at 900 s", true, 3600, true, kNow + 900, Bar{172.5f, 1.0f, 377.75f, 1066.0f}, eventHalf},
        {"event at 1800 s", true, 3600, true, kNow + 1800, half, eventEmpty},
        {"event over, attraction run out", true, 600, true, kNow + 2500, hidden, eventEmpty},
        {"no attraction", false, 600, false, kNow, hidden, eventOff},
        {"clock far behind the start", true, 600, true, farBack, full, eventFull},
        {"attraction of no length", true, 0, false, kNow, emptyRun, eventOff},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The setters below take the start times from the clock, so it has to be back at kNow
        // before them and may move to the time of the case only after them.
        now = kNow;
        gm()->SetCreateStartTime();
        gm()->SetEventStartTime();
        gm()->SetCanCreateCustomer(c.attraction);
        gm()->SetCreateTimeMax(c.createMax);
        gm()->SetIsEventAction(c.event);
        now = c.now;
        // One frame is enough, as the gauges are set from the times directly and do not glide from
        // the previous case.
        Run(1);
        const Bar expected[] = {c.create, c.eventBar};
        const eng::Sprite* bars[] = {ui->GetSprite(CUI::SPRITE_CREATE_BAR),
                                     ui->GetSprite(CUI::SPRITE_EVENT_BAR)};
        for (int i = 0; i < 2; ++i) {
            EXPECT_FLOAT_EQ(bars[i]->getScaleX(), expected[i].scaleX) << i;
            EXPECT_FLOAT_EQ(bars[i]->getScaleY(), expected[i].scaleY) << i;
            EXPECT_FLOAT_EQ(bars[i]->getPositionX(), expected[i].x) << i;
            EXPECT_FLOAT_EQ(bars[i]->getPositionY(), expected[i].y) << i;
        }
    }
}

TEST_F(UITest, GraphProgressIsClampedAndSafeForEmptyTotals) {
    // The quotient is held between 0 and 1, and a total of zero or less gives 0 before any
    // division counts: -5 / -1 would otherwise be 5 and show a full bar.
    const struct {
        float remaining, total, fraction;
    } cases[] = {
        {450.0f, 1800.0f, 0.25f}, {2.0f, 1.0f, 1.0f}, {-1.0f, 1.0f, 0.0f},
        {0.0f, 0.0f, 0.0f},       {5.0f, 0.0f, 0.0f}, {-5.0f, -1.0f, 0.0f},
    };
    for (const auto& c : cases) EXPECT_EQ(ui->GetGraphProgress(c.remaining, c.total), c.fraction);
}

TEST_F(UITest, EventCaptionShowsTheRunningEventsTitle) {
    const struct {
        bool running;
        int type;
        const char* caption;
    } steps[] = {
        {true, 0, "E1"}, {true, 4, "E5"},     {true, 5, "E5"}, {true, -1, "E5"},  // unknown types keep it
        {true, 2, "E3"}, {false, 2, "Event"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.type);
        gm()->SetCanCreateCustomer(true);
        gm()->SetIsEventAction(s.running);
        gm()->SetEventType(s.type);
        Run(1);
        EXPECT_EQ(ui->GetEventLabel()->getString(), s.caption);
    }
}

TEST_F(UITest, UpdateRetiresTheNotices) {
    gm()->NoticeCreate(CNotice::TYPE_COLLECTION);
    ASSERT_NE(gm()->GetNoticePtr(CNotice::TYPE_COLLECTION), nullptr);
    // The notice is retired by HUD updates alone. The five extra frames allow for rounding in the
    // summed steps.
    Run(int(CNotice::kShowSeconds * 60) + 5);
    EXPECT_EQ(gm()->GetNoticePtr(CNotice::TYPE_COLLECTION), nullptr);
}

// From 59 letters on, counting them for the calendar makes the letter notice,
// and its constructor saves: a dump at that save (the monkey's save hook)
// must not read the HUD, which is still being built. The game state points
// at the HUD only once it is whole, so that dump holds none.
TEST_F(UITest, ASaveWhileTheHudIsBuiltSeesNoHud) {
    delete ui;
    ui = nullptr;
    Write({{"save", I(1)}});
    // All types but the last get both letters and the last gets one, 29 * 2 + 1 = 59, the count at
    // which the notice is made.
    for (int t = 0; t < GameManager::kCustomerTypes; ++t)
        Write({{N("friendPoint", t + 1), F(t + 1 < GameManager::kCustomerTypes ? 37.0f : 15.0f)}});
    gm()->DataLoad();
    std::vector<std::string> dumps;
    // The listener is set after the load, so it records just the saves made while the HUD is
    // built. It holds a reference to the local list and is removed before the first ASSERT, which
    // could leave the function early.
    GameManager::SetSaveListener([&dumps] { dumps.push_back(DumpStateJson()); });
    ui = new CUI();
    GameManager::SetSaveListener(nullptr);
    // Without a recorded dump the loop below would check nothing and the test would pass for no
    // reason.
    ASSERT_FALSE(dumps.empty()) << "building the HUD made no letter notice";
    for (const std::string& text : dumps) {
        JsonValue dump;
        std::string error;
        ASSERT_TRUE(JsonValue::Parse(text, dump, error)) << error;
        // The member has to be present and null; a dump that leaves it out fails as well.
        ASSERT_NE(dump.Find("ui"), nullptr);
        EXPECT_TRUE(dump.Find("ui")->IsNull());
    }
    EXPECT_EQ(gm()->GetUIData(), ui);
    EXPECT_EQ(Date(), "8/31");
}
