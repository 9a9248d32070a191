// A window that has asked to close is deleted only after its next update,
// so more touches can come in the same frame: none of them may reach it, in
// any window or pop-up.
#include <functional>
#include <string>

#include "MainSceneFixture.h"
#include "state/StateDump.h"
#include "ui/CWindowBase.h"

namespace {

const eng::Vec2 kBarIcon[4] = {{99.5f, 148}, {247.5f, 148}, {395.5f, 148}, {543.5f, 148}};
const eng::Vec2 kOptionButton(54, 944.5f);
const eng::Vec2 kAttractionOption[2] = {{64.5f, 376.5f}, {572.5f, 376.5f}};  // options 0 and 4
const eng::Vec2 kOptionClose(155.5f, 311.5f), kMusicSwitch(503, 721);
const eng::Vec2 kFirstColumn(65.5f, 581.5f);  // the first stall, the first event
const eng::Vec2 kStallBuy(458.5f, 269), kEventStart(458.5f, 589), kEventLevelUp(458.5f, 269);
const eng::Vec2 kBookEntry(193, 834), kBookLetter(112.5f, 711.5f), kBookPaper(320, 700);

class ClosingWindowTest : public MainSceneTest {
protected:
    // Money for anything, a running attraction, and the first visitor
    // collected with both letters open.
    void BootWithEverythingAffordable() {
        OpenFreshState();
        store()->setIntegerForKey("save", 1);
        store()->setIntegerForKey("saveTime", kNow);
        store()->setIntegerForKey("money", 20000);
        store()->setBoolForKey("isGetCollection1", true);
        store()->setFloatForKey("friendPoint1", 40.0f);
        BootToStreets();
        gm()->SaveEventIsRelease();  // the first events
        gm()->SetCreateTimeMax(1800);
        gm()->SetCreateTiming(10.0f);
        gm()->SetCreateStartTime();
        gm()->SetCanCreateCustomer(true);
        Frames(150);  // the bar has faded in
    }
    static CWindowBase* Window() { return Probe().iconManager()->GetWindow(); }
    // What the windows without a close of their own are open to: the bar
    // reads the flag after their next update.
    static void AskToClose() { Window()->OnIsCanDelete(); }
};

}  // namespace

TEST_F(ClosingWindowTest, ASecondTouchInTheFrameOfTheCloseChangesNothing) {
    const struct {
        const char* name;
        eng::Vec2 opener;               // the bar control that opens the window
        std::vector<eng::Vec2> before;  // taps, a frame each, before the close
        std::function<void()> close;    // the close, in the frame of the second touch
        eng::Vec2 second;
    } cases[] = {
        {"attraction: bought, then another option",
         kBarIcon[0],
         {},
         [] { Touch(kAttractionOption[0]); },
         kAttractionOption[1]},
        {"option: closed, then the music switch",
         kOptionButton,
         {},
         [] { Touch(kOptionClose); },
         kMusicSwitch},
        {"stall list: asked to close, then a stall", kBarIcon[1], {}, AskToClose, kFirstColumn},
        {"stall pop-up: asked to close, then buy", kBarIcon[1], {kFirstColumn}, AskToClose, kStallBuy},
        {"event list: asked to close, then an event", kBarIcon[2], {}, AskToClose, kFirstColumn},
        {"event pop-up: started, then level up",
         kBarIcon[2],
         {kFirstColumn},
         [] { Touch(kEventStart); },
         kEventLevelUp},
        {"book: asked to close, then an entry", kBarIcon[3], {}, AskToClose, kBookEntry},
        {"book pop-up: asked to close, then a letter", kBarIcon[3], {kBookEntry}, AskToClose, kBookLetter},
        {"book letter: asked to close, then a touch",
         kBarIcon[3],
         {kBookEntry, kBookLetter},
         AskToClose,
         kBookPaper},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BootWithEverythingAffordable();
        Touch(c.opener);
        Frames(40);  // slid in
        ASSERT_NE(Window(), nullptr);
        for (const eng::Vec2& p : c.before) {
            Touch(p);
            Frame();
        }
        c.close();
        EXPECT_TRUE(Window()->GetIsCanDelete());
        const std::string closed = DumpStateJson();
        Touch(c.second);
        EXPECT_EQ(DumpStateJson(), closed) << "the second touch reached the closing window";
        Frame();
        EXPECT_EQ(Window(), nullptr);
        Shutdown();
    }
}
