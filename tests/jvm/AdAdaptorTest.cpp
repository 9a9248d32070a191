// Every ad adaptor against the recording test host: which host class and
// method its prepare, show and hide reach, with which arguments (a wrong
// signature finds no method, so nothing would be recorded); the pixel
// conversions for several frames; the close callbacks and their handles.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AdTestFixture.h"
#include "ad/AdAdCropsInterstitial.h"
#include "ad/AdAdMobAdaptor.h"
#include "ad/AdAdMobInterstitial.h"
#include "ad/AdAdcropsTaskControll.h"
#include "ad/AdAdcropsWall.h"
#include "ad/AdAppliPromotionWall.h"
#include "ad/AdAppliPromotionWallDelegate.h"
#include "ad/AdBaseIntestitialAdaptorDelegate.h"
#include "ad/AdIMobileBannerBottom.h"
#include "ad/AdIMobileBannerTop.h"
#include "ad/AdIMobileIconMulti.h"
#include "ad/AdIMobileInterstitial.h"
#include "ad/AdImobileCommon.h"
#include "ad/AdNendBannerBottom.h"
#include "ad/AdNendBannerTop.h"
#include "ad/AdNendIconMulti.h"
#include "ad/AdNendIconSingle.h"
#include "ad/AdNendInterstitial.h"
#include "eng/NumberText.h"

using adtest::Calls;
using jvmtest::hostCalls;

namespace {

// Kept as a std::string rather than a char pointer so that the table below can join it with + into
// the expected createNADInterstitial call.
const std::string kNendKey = "00000000000000000000000000000000000000ab";

// Counts closes for the interstitial adaptors. The tests read the counter directly, so a second
// notification for one close shows up as 2 rather than passing unnoticed.
class CountingListener : public tavin::AdBaseIntestitialAdaptorDelegate {
public:
    void onAdClosed() override { ++closes; }
    int closes = 0;
};

// A separate kind of delegate with its own counter. Having both kinds alive at once lets the
// callback test offer the handle of one kind to the callback of the other.
class CountingWallDelegate : public AdAppliPromotionWallDelegate {
public:
    void onAdClosed() override { ++closes; }
    int closes = 0;
};

// "{self}" and "{listener}" stand for the handles the host is given.
std::string Fill(std::string call, int self, int listener) {
    // Each search starts again from the front of the string, which still ends because the inserted
    // decimal digits never form a mark. A call without marks comes back unchanged, so rows with
    // fixed arguments can go through the same path.
    for (auto& [mark, value] : {std::pair<std::string, int>{"{self}", self}, {"{listener}", listener}}) {
        for (size_t at = call.find(mark); at != std::string::npos; at = call.find(mark))
            call.replace(at, mark.size(), std::to_string(value));
    }
    return call;
}

// Fills a whole expected list in order. An empty list stays empty, which is how a table row says
// that the step must reach no host method at all.
Calls Fill(const Calls& calls, int self, int listener) {
    Calls out;
    for (const std::string& c : calls) out.push_back(Fill(c, self, listener));
    return out;
}

// Gives the form the callbacks use in their log lines: 0x and eight lower-case digits, so 255
// becomes 0x000000ff. The unsigned cast makes a negative handle print as its bit pattern. The text
// takes 10 characters and a terminator, so 16 bytes are enough.
std::string Hex(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08x", static_cast<unsigned>(value));
    return text;
}

class AdAdaptorTest : public adtest::AdHostTest {
protected:
    // Clears the record before the step, so calls made while building an adaptor or in an earlier
    // step don't count. The result holds just what this one step caused, in call order, and is
    // compared as a whole: an extra or missing call fails too.
    Calls Run(const std::function<void()>& step) {
        jvmtest::clearHost();
        step();
        return hostCalls();
    }
    // Owned by shared_ptrs, as every delegate handed to the host is.
    std::shared_ptr<CountingListener> listener = std::make_shared<CountingListener>();
    std::shared_ptr<CountingWallDelegate> wallDelegate = std::make_shared<CountingWallDelegate>();
};

}  // namespace

TEST_F(AdAdaptorTest, EachAdaptorReachesItsHostMethodsWithItsArguments) {
    // The rows hold factories, not adaptors, so each adaptor is built, used and destroyed within
    // its own pass of the loop. The lambdas that capture this need the delegates of the fixture,
    // which outlive the table.
    const struct {
        const char* name;
        std::function<tavin::AdBaseAdaptor*()> make;
        Calls prepare, show, hide;
    } cases[] = {
        {"AdMob",
         [] { return new AdAdMobAdaptor("test-banner", AdAdMobAdaptor::POSITION_TOP); },
         {"AdAdMobAdaptor.prepareAdMobBannerTop|test-banner"},
         {"AdAdMobAdaptor.showTop"},
         {"AdAdMobAdaptor.hideTop"}},
        {"AdMob",
         [] { return new AdAdMobAdaptor("test-banner", 7); },  // any position but 0 is the bottom
         {"AdAdMobAdaptor.prepareAdMobBannerBottom|test-banner"},
         {"AdAdMobAdaptor.showBottom"},
         {"AdAdMobAdaptor.hideBottom"}},
        {"admob(interstitial)",
         [this] {
             auto* a = new AdAdMobInterstitial("test-interstitial");
             // The listener is attached after construction. Its handle first appears in the
             // expected show call, as the prepare row has no mark for it.
             a->setListener(listener.get());
             return a;
         },
         {"AdAdMobAdaptor.prepareInterstitial|test-interstitial"},
         {"AdAdMobAdaptor.showInterstitial|{self}|{listener}"},
         {}},
        {"imobile(top)",
         [] { return new AdIMobileBannerTop(11, 22, 33, false); },
         {"AdIMobileAdaptor.prepareAdIMobileBannerTop|11|22|33"},
         {"AdIMobileAdaptor.showAdIMobileBannerTop|11|22|33"},
         {"AdIMobileAdaptor.hideAdIMobileBannerTop|11|22|33"}},
        {"imobile(bottom)",
         [] { return new AdIMobileBannerBottom(11, 22, 33, true); },
         {"AdIMobileAdaptor.prepareAdIMobileBannerBottom|11|22|33"},
         {"AdIMobileAdaptor.showAdIMobileBannerBottom|11|22|33"},
         {"AdIMobileAdaptor.hideAdIMobileBannerBottom|11|22|33"}},
        {"imobile(icon multi)",
         [] { return new AdIMobileIconMulti(11, 22, 33, false, 100.0f, 4); },
         {"AdIMobileAdaptor.prepareAdIMobileIconMulti|11|22|33|1036|4"},
         {"AdIMobileAdaptor.showAdIMobileIconMulti|11|22|33"},
         {"AdIMobileAdaptor.hideAdIMobileIconMulti|11|22|33"}},
        {"imobile(interstitial)",
         [this] {
             auto* a = new AdIMobileInterstitial(11, 22, 44);
             a->setListener(listener.get());
             return a;
         },
         {"AdIMobileAdaptor.prepareAdIMobileInterstitial|11|22|44"},
         {"AdIMobileAdaptor.showAdIMobileInterstitial|44|{self}|{listener}"},
         {}},
        {"Adcrops (wall)", [] { return new AdAdcropsWall(); }, {}, {"AdAdcropsAdaptor.show"}, {}},
        {"adcrops(interstitial)",
         [] { return new AdAdCropsInterstitial(); },
         {},
         {"AdAdcropsAdaptor.showInterstitial"},
         {}},
        {"applipromotion (wall)",
         [this] { return new AdAppliPromotionWall("TESTMEDIA0000001", wallDelegate.get()); },
         {"AdAppliPromotionWallAdaptor.prepare|TESTMEDIA0000001"},
         {"AdAppliPromotionWallAdaptor.disp|TESTMEDIA0000001|{self}|{listener}"},
         {}},
        {"nend(top)",
         [] { return new AdNendBannerTop("key", "000003"); },
         {"NendModule.createNADView|key|000003|0", "NendModule.hideNADView|0"},
         {"NendModule.showNADView|0"},
         {"NendModule.hideNADView|0"}},
        {"nend(bottom)",
         [] { return new AdNendBannerBottom("key", "000003"); },
         {"NendModule.createNADView|key|000003|1", "NendModule.hideNADView|1"},
         {"NendModule.showNADView|1"},
         {"NendModule.hideNADView|1"}},
        {"nend(icon)",
         [] {
             auto* a = new AdNendIcon("key", "000004");
             a->addIconPos(eng::Vec2(320, 568));
             // The host counts rows from the top and the design from the bottom, so y is flipped:
             // 1136 - 568 = 568 for the first icon and 1136 - 1136 = 0 for this one. The single
             // icon below works the same way, 1136 - 1076 = 60.
             a->addIconPos(eng::Vec2(0, 1136));
             return a;
         },
         {"NendIconModule.createIconLoader|key|000004", "NendIconModule.createNADIconView|320.0|568.0",
          "NendIconModule.createNADIconView|0.0|0.0", "NendIconModule.loadNADIconView",
          "NendIconModule.hideNADIconView"},
         {"NendIconModule.showNADIconView"},
         {"NendIconModule.hideNADIconView"}},
        {"nend(icon single)",
         [] { return new AdNendIconSingle("key", "000004", 535, 1076); },
         {"NendIconModule.createIconLoader|key|000004", "NendIconModule.createNADIconViewSingle|535.0|60.0",
          "NendIconModule.loadNADIconView", "NendIconModule.hideNADIconView"},
         {"NendIconModule.showNADIconView"},
         {"NendIconModule.hideNADIconView"}},
        {"nend(icon multi)",
         [] { return new AdNendIconMulti("key", "000004", 100, 5); },
         {"NendIconModule.createIconLoader|key|000004", "NendIconModule.createNADIconViewMulti|1036.0|5",
          "NendIconModule.loadNADIconView", "NendIconModule.hideNADIconView"},
         {"NendIconModule.showNADIconView"},
         {"NendIconModule.hideNADIconView"}},
        {"",
         [] { return new AdNendInterstitial(kNendKey, "000002"); },
         {"NendInterstitialModule.createNADInterstitial|" + kNendKey + "|000002"},
         {"NendInterstitialModule.showNADInterstitialView"},
         {}},
    };
    // Handles are only known at run time, so they are read here and put into the expected calls.
    // The fixture keeps both delegates alive for the whole test, so one reading serves every row.
    const int listenerHandle = tavin::AdCloseDelegate::hostHandleOf(listener.get());
    const int wallHandle = tavin::AdCloseDelegate::hostHandleOf(wallDelegate.get());
    // 0 is what the host is given when there is no delegate, so a live one must have another
    // number. The next check keeps the two kinds apart; with equal handles a mix-up in the table
    // would go unseen.
    ASSERT_NE(listenerHandle, 0);
    ASSERT_NE(listenerHandle, wallHandle);
    for (const auto& c : cases) {
        std::unique_ptr<tavin::AdBaseAdaptor> adaptor(c.make());
        SCOPED_TRACE(adaptor->getName());
        EXPECT_EQ(adaptor->getName(), c.name);
        const int self = adaptor->getHostHandle();
        // Only the wall row is built with the wall delegate. For rows without a listener mark the
        // choice has no effect.
        const int other = adaptor->getName() == "applipromotion (wall)" ? wallHandle : listenerHandle;
        // The three steps run on the same adaptor in the order prepare, show, hide, each with a
        // fresh host record.
        EXPECT_EQ(Run([&] { adaptor->prepare(); }), Fill(c.prepare, self, other));
        EXPECT_EQ(Run([&] { adaptor->show(); }), Fill(c.show, self, other));
        EXPECT_EQ(Run([&] { adaptor->hide(); }), Fill(c.hide, self, other));
    }
    // These counts cover the whole loop, since Run empties the host record and the log keeps
    // growing. Only the i-mobile bottom banner is built with test mode on, hence 1; both nend
    // banners use spot 000003, hence 2.
    EXPECT_EQ(Logged("AdIMobile::AdIMobile pubId=11 mediaId=22 spotId=33 testMode=true"), 1);
    EXPECT_EQ(Logged("AdNend::AdNend apiKey=key spotId=000003"), 2);
    EXPECT_EQ(Logged("AdAdMobInterstitial::prepare in prepareInterstitial(test-interstitial)"), 1);
    EXPECT_EQ(Logged("AdAdMobInterstitial::prepare out"), 1);
}

TEST_F(AdAdaptorTest, TheNetworkWideCallsAndTheWallTriggers) {
    // Must be declared before the table, whose lambdas hold it by reference.
    AdAppliPromotionWall wall("TESTMEDIA0000001", nullptr);
    const struct {
        std::function<void()> call;
        const char* expected;
    } cases[] = {
        {[] { AdImobileCommon::pause(); }, "AdIMobileAdaptor.pause"},
        {[] { AdImobileCommon::resume(); }, "AdIMobileAdaptor.resume"},
        {[] { AdAdcropsTaskControll::startTask(); }, "AdAdcropsAdaptor.startTask"},
        {[] { AdAdcropsTaskControll::stopTask(); }, "AdAdcropsAdaptor.stopTask"},
        {[&] { wall.showTrigger("TESTTRIGGER1"); },
         "AdAppliPromotionWallAdaptor.showTrigger|TESTMEDIA0000001|TESTTRIGGER1"},
        {[&] { wall.hideTrigger("TESTTRIGGER1"); },
         "AdAppliPromotionWallAdaptor.hideTrigger|TESTMEDIA0000001|TESTTRIGGER1"},
        {[&] { wall.show(); }, "AdAppliPromotionWallAdaptor.disp|TESTMEDIA0000001|{self}|0"},  // no delegate
    };
    // The expected value is a list of one call, so a second call from the same step would fail.
    // The last row spells out 0 for the missing delegate.
    for (const auto& c : cases) EXPECT_EQ(Run(c.call), Calls{Fill(c.expected, wall.getHostHandle(), 0)});
}

// Design units to pixels, worked out by hand for each frame on the 640 x 1136
// design: the trigger rectangle (460, 750, 128 x 128), with the left band
// skipped and the design area centred; the icon row at y 100, over the whole
// frame height. The i-mobile row is a truncated int, the nend row a float.
TEST_F(AdAdaptorTest, PixelPositionsForEachFrame) {
    // Worked for 1080 x 1920: the scale is 1080 / 640 = 1.6875, so x is 460 x 1.6875 = 776.25, cut
    // to 776. The row is (1136 - 750) x 1.6875 + 1.5 = 652.875, cut to 652. The icon rows use the
    // height ratio instead: (1136 - 100) x 1920 / 1136 = 1750.986.
    const struct {
        float width, height;
        int x, y, side;
        int iMobileRow;
        float nendRow;
    } cases[] = {
        {640, 1136, 460, 386, 128, 1036, 1036.0f},       // the design's own shape
        {1080, 1920, 776, 652, 216, 1750, 1750.986f},    // scale 1.6875, bands of 1.5 above and below
        {1440, 2960, 1035, 1070, 288, 2699, 2699.437f},  // scale 2.25, bands of 202
        {768, 1024, 510, 347, 115, 933, 933.859f},       // wider: bands of 95.55 left and right, scale 0.9014
    };
    // One set of adaptors serves all the frames, so the expected pixels only come out if the
    // conversion happens at each call. Values worked out once at construction would fail from one
    // frame to the next.
    AdAppliPromotionWall wall("TESTMEDIA0000001", nullptr);
    AdIMobileIconMulti iMobileRow(11, 22, 33, false, 100.0f, 4);
    AdNendIconMulti nendRow("key", "000004", 100.0f, 5);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        // Has to come before the calls below, which convert with the frame size current at that
        // moment.
        Frame(c.width, c.height);
        char trigger[160];
        std::snprintf(trigger, sizeof trigger,
                      "AdAppliPromotionWallAdaptor.dispTrigger|TESTMEDIA0000001|TESTTRIGGER1|%d|%d|%d|%d",
                      c.x, c.y, c.side, c.side);
        EXPECT_EQ(Run([&] { wall.dispTrigger("TESTTRIGGER1", 460, 750, 128, 128); }), Calls{trigger});
        EXPECT_EQ(Run([&] { iMobileRow.prepare(); }),
                  Calls{"AdIMobileAdaptor.prepareAdIMobileIconMulti|11|22|33|" +
                        std::to_string(c.iMobileRow) + "|4"});
        Calls nend = Run([&] { nendRow.prepare(); });
        // Loader, view, load and hide, in that order. The check stops the test on a wrong count,
        // because the next line reads the second call by index.
        ASSERT_EQ(nend.size(), 4u);
        std::vector<std::string> fields = adtest::Fields(nend[1]);
        ASSERT_EQ(fields.size(), 3u);
        EXPECT_EQ(fields[0], "NendIconModule.createNADIconViewMulti");
        float y = 0.0f;
        // Compared as a number, not as text, so the test doesn't depend on how many digits the
        // float is written with. The table gives three decimals, which the tolerance of 0.001
        // allows for.
        EXPECT_TRUE(eng::parseDecimal(fields[1], y)) << fields[1];
        EXPECT_NEAR(y, c.nendRow, 1e-3f);
        EXPECT_EQ(fields[2], "5");
    }
    EXPECT_EQ(
        Logged("AdAppliPromotionWall::dispTrigger triggerId=TESTTRIGGER1 x=460 y=750 width=128 height=128"),
        4)
        << "the log gives the design values";
}

// The three close callbacks: the live delegate behind the handle is told
// once per close; a close without a delegate, with a handle never given, with
// the handle of a delegate of the other kind or of one that has gone tells
// nobody.
TEST_F(AdAdaptorTest, CloseCallbacksReachOnlyLiveDelegatesOfTheirKind) {
    using Make = std::function<tavin::AdBaseAdaptor*(CountingListener&, CountingWallDelegate&)>;
    // Each row builds its adaptor with one of the two delegates and ignores the other. The wall
    // flag tells the loop which one that was.
    const struct {
        const char* hostClass;
        const char* callback;
        Make make;
        bool wall;
    } cases[] = {
        {"jp/co/marlox/ondrel/adaptors/AdAdMobAdaptor",
         "Java_jp_co_marlox_ondrel_adaptors_AdAdMobAdaptor_onClosedInterstitial",
         [](CountingListener& l, CountingWallDelegate&) {
             auto* a = new AdAdMobInterstitial("test-interstitial");
             a->setListener(&l);
             return a;
         },
         false},
        {"jp/co/marlox/ondrel/adaptors/AdIMobileAdaptor",
         "Java_jp_co_marlox_ondrel_adaptors_AdIMobileAdaptor_onClosedInterstitial",
         [](CountingListener& l, CountingWallDelegate&) {
             auto* a = new AdIMobileInterstitial(11, 22, 44);
             a->setListener(&l);
             return a;
         },
         false},
        {"jp/co/marlox/ondrel/adaptors/AdAppliPromotionWallAdaptor",
         "Java_jp_co_marlox_ondrel_adaptors_AdAppliPromotionWallAdaptor_onClosedAdAppliPromotionWall",
         [](CountingListener&, CountingWallDelegate& d) {
             return new AdAppliPromotionWall("TESTMEDIA0000001", &d);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.callback);
        const std::string callback = c.callback;
        // Made afresh for each row instead of taken from the fixture, because the end of the loop
        // has to destroy them.
        auto interstitialListener = std::make_shared<CountingListener>();
        auto wall = std::make_shared<CountingWallDelegate>();
        std::unique_ptr<tavin::AdBaseAdaptor> adaptor(c.make(*interstitialListener, *wall));
        // Both arms of the conditional need a common type and the two delegate classes are
        // different, so one arm is cast to the shared base and the other converts by itself.
        tavin::AdCloseDelegate* mine =
            c.wall ? static_cast<tavin::AdCloseDelegate*>(wall.get()) : interstitialListener.get();
        tavin::AdCloseDelegate* otherKind =
            c.wall ? static_cast<tavin::AdCloseDelegate*>(interstitialListener.get()) : wall.get();
        // Refers into the delegate itself, so it must not be read once the delegates are released
        // below.
        int& closes = c.wall ? wall->closes : interstitialListener->closes;
        const int self = adaptor->getHostHandle();
        // Plain numbers, like those the host keeps. They stay usable for the last part, after the
        // objects they belonged to are gone.
        const int handle = tavin::AdCloseDelegate::hostHandleOf(mine);

        // Showing hands the host both handles, and closeLast then sends them back through the
        // callback, as the logged line confirms.
        adaptor->show();
        jvmtest::callStatic(c.hostClass, "closeLast", "()V");
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(Logged(callback + " in self=" + Hex(self) + " delegate=" + Hex(handle)), 1);
        EXPECT_EQ(Logged(callback + ": " + adaptor->getName() + " closed"), 1);
        EXPECT_EQ(Logged(callback + " out"), 1);

        // Starts the log again, so the three "out" lines counted below come from the three bad
        // handles alone.
        logs.clear();
        // No delegate, a number never given out, and a live delegate of the wrong kind. The last
        // shows that being alive isn't enough to be told.
        for (int forged : {0, 0x7fff1234, tavin::AdCloseDelegate::hostHandleOf(otherKind)})
            jvmtest::callStatic(c.hostClass, "closeWith", "(II)V", jint(self), jint(forged));
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(interstitialListener->closes + wall->closes, 1)
            << "the delegate of the other kind is not told";
        EXPECT_EQ(Logged(callback + ": close for an unknown delegate ignored (delegate=0x7fff1234)"), 1);
        // One line for each bad handle: the callback runs to its end even when it tells nobody.
        EXPECT_EQ(Logged(callback + " out"), 3);

        // Adaptor and delegate go; a late close from the host finds neither.
        adaptor.reset();
        // The adaptor goes first, as it was given a plain pointer to its delegate. These are the
        // last owners, so the delegates are destroyed here.
        interstitialListener.reset();
        wall.reset();
        EXPECT_EQ(tavin::AdCloseDelegate::findByHostHandle(handle), nullptr);
        logs.clear();
        jvmtest::callStatic(c.hostClass, "closeLast", "()V");
        // The whole log is compared, so the order counts and a "closed" line would fail. The dead
        // adaptor and the dead delegate are each reported, with the same numbers as while they
        // lived.
        EXPECT_EQ(logs,
                  (Calls{callback + " in self=" + Hex(self) + " delegate=" + Hex(handle),
                         callback + ": self=" + Hex(self) + " is no live adaptor",
                         callback + ": close for an unknown delegate ignored (delegate=" + Hex(handle) + ")",
                         callback + " out"}));
    }
}
