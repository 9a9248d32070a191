// The tutorial guide over the real main loop: the pages' slide, which
// gestures turn them, the mark that it was seen, and what a restart shows.
#include <vector>

#include "MainSceneFixture.h"
#include "ui/CHelp.h"

namespace {

const float kMidY = 568.0f;

class HelpTest : public MainSceneTest {
protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        BootToTitle();
        EnterStreets();
        ASSERT_NE(Help(), nullptr);
    }
    void EnterStreets() {
        Touch(320, 568);
        for (int i = 0; i < 600 && !gm()->GetIsGameMain(); ++i) Frame();
        ASSERT_TRUE(gm()->GetIsGameMain());
    }
    // A new process on the same store, back in the streets.
    void Restart() {
        Shutdown();
        GameManager::SetRealTimeSource([] { return kNow; });
        BootToTitle();
        EnterStreets();
    }
    static CHelp* Help() { return gm()->GetHelpPtr(); }
    static float PageX(int i) { return Help()->GetPageSprite(i)->getPositionX(); }
    // Frames until the page shown rests at the screen centre.
    static void Settle() {
        const int shown = Help()->GetPage() - 1;
        for (int i = 0; i < 200 && PageX(shown) != 320.0f; ++i) Frame();
        ASSERT_EQ(PageX(shown), 320.0f);
    }
    // A touch that goes down at the first x, moves through the others and
    // ends at the last, along the middle of the screen.
    static void Gesture(const std::vector<float>& xs) {
        Dispatcher()->dispatchTouchBegan({xs.front(), kMidY});
        for (size_t i = 1; i < xs.size(); ++i) Dispatcher()->dispatchTouchMoved({xs[i], kMidY});
        Dispatcher()->dispatchTouchEnded({xs.back(), kMidY});
    }
    // A fresh guide on the given page, at rest.
    static void GuideOnPage(int page) {
        gm()->DelHelp();
        gm()->CreateHelp();
        Settle();
        for (int p = 1; p < page; ++p) Touch(320, kMidY);
        Settle();
        ASSERT_EQ(Help()->GetPage(), page);
    }
};

}  // namespace

// Created off the right edge one screen apart; the first frame moves every
// page 80 x 640 / |(640, 568)| = 59.83 to the left, and the prologue comes to
// rest at the centre with the lessons in a row after it.
TEST_F(HelpTest, PagesSlideInFromTheRightAndTheShownPageRestsAtTheCentre) {
    const float starts[CHelp::kPageCount] = {960.0f, 1600.0f, 2240.0f, 2880.0f};
    for (int i = 0; i < CHelp::kPageCount; ++i) {
        EXPECT_EQ(Help()->GetPageSprite(i)->getPosition(), eng::Vec2(starts[i], kMidY)) << i;
        EXPECT_EQ(Help()->GetPageSprite(i)->getGlobalZOrder(), 500.0f);
    }
    EXPECT_TRUE(ShowsFrame(Help()->GetPageSprite(0), "prologue.png"));
    EXPECT_TRUE(ShowsFrame(Help()->GetPageSprite(3), "Tutorial03.png"));
    EXPECT_EQ(PlayCount("SYS_003.mp3"), 1) << "the guide opens with the page sound";
    Frame();
    for (int i = 0; i < CHelp::kPageCount; ++i) EXPECT_NEAR(PageX(i), starts[i] - 59.83f, 0.01f) << i;
    Settle();
    const float rest[CHelp::kPageCount] = {320.0f, 960.0f, 1600.0f, 2240.0f};
    for (int i = 0; i < CHelp::kPageCount; ++i) EXPECT_EQ(PageX(i), rest[i]) << i;

    Touch(320, kMidY);
    Settle();
    const float second[CHelp::kPageCount] = {-320.0f, 320.0f, 960.0f, 1600.0f};
    for (int i = 0; i < CHelp::kPageCount; ++i) EXPECT_EQ(PageX(i), second[i]) << i;
}

TEST_F(HelpTest, TouchesWhileThePrologueSlidesInDoNothing) {
    int ignored = 0;
    while (PageX(0) > 450.0f && ignored < 100) {
        Touch(320, kMidY);
        EXPECT_EQ(Help()->GetPage(), 1);
        ++ignored;
        Frame();
    }
    EXPECT_GT(ignored, 5);
    EXPECT_EQ(PlayCount("SYS_003.mp3"), 1) << "only the opening sound";
    Touch(320, kMidY);  // the first touch once it is close enough
    EXPECT_EQ(Help()->GetPage(), 2);
    EXPECT_EQ(PlayCount("SYS_003.mp3"), 2);
}

// A quick swipe keeps the point where it began; a slow drag drags that point
// along (each move within 20 of it), so it ends as a tap whatever its length.
TEST_F(HelpTest, SwipesAndTapsTurnThePages) {
    const std::vector<float> swipeRight = {200, 300, 400};
    const std::vector<float> swipeLeft = {400, 300, 200};
    const std::vector<float> slowDragRight = {200, 215, 230, 245, 260, 275, 290, 300};
    const struct {
        const char* name;
        int page;
        std::vector<float> xs;
        int expected;
    } cases[] = {
        {"swipe back on the prologue", 1, swipeRight, 1},
        {"swipe back on the first lesson", 2, swipeRight, 1},
        {"swipe forward", 1, swipeLeft, 2},
        {"tap", 2, {320}, 3},
        {"slow drag right of 100 units", 2, slowDragRight, 3},
        {"swipe forward on the last lesson", 4, swipeLeft, 5},
        {"tap on the last lesson", 4, {320}, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GuideOnPage(c.page);
        const int sounds = PlayCount("SYS_003.mp3");
        Gesture(c.xs);
        EXPECT_EQ(Help()->GetPage(), c.expected);
        EXPECT_EQ(PlayCount("SYS_003.mp3"), sounds + (c.expected != c.page ? 1 : 0));
    }
}

// The guide slides out, writes its mark, and the street is the player's: a
// tap on the attraction icon opens its window. A restart shows no guide.
TEST_F(HelpTest, FinishedGuideIsMarkedSeenAndNotShownAgain) {
    Settle();
    for (int i = 0; i < CHelp::kPageCount; ++i) Touch(320, kMidY);
    EXPECT_EQ(Help()->GetPage(), 5);
    EXPECT_EQ(store()->getIntegerForKey("isStartHelp"), 0) << "not before the pages are gone";
    const size_t children = gm()->GetMainScene()->getChildren().size();
    int frames = 0;
    while (Help() && frames < 200) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(Help(), nullptr);
    EXPECT_LT(frames, 60);
    EXPECT_EQ(store()->getIntegerForKey("isStartHelp"), 1);
    EXPECT_EQ(gm()->GetMainScene()->getChildren().size(), children - CHelp::kPageCount);

    Frames(150);  // the icon bar fades in
    Touch(99.5f, 148);
    Frame();
    EXPECT_TRUE(gm()->GetIsOpenMenu()) << "the icon bar opened a window";

    Restart();
    EXPECT_EQ(Help(), nullptr);
    EXPECT_EQ(PlayCount("SYS_003.mp3"), 0);
}

TEST_F(HelpTest, GuideClosedMidwayShowsAgainFromThePrologue) {
    GuideOnPage(3);
    Restart();
    ASSERT_NE(Help(), nullptr);
    EXPECT_EQ(Help()->GetPage(), 1);
    EXPECT_EQ(PageX(0), 960.0f);
    EXPECT_EQ(store()->getIntegerForKey("isStartHelp"), 0);
}
