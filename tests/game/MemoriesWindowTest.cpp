// The collection book through the real touch routing: turning pages by
// arrows, dots and flicks, the marks on the pages, the detail pop-up with
// its stars, hearts and share buttons, the letters and the ending.
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "eng/FileUtils.h"
#include "eng/Label.h"
#include "eng/Texture2D.h"
#include "eng/TextureCache.h"
#include "ui/CMemoriesWindow.h"
#include "util/LocalizeUtil.h"

namespace {

// Layout points, read off the book's tables.
const eng::Vec2 kBookIcon(543.5f, 148.0f);
const eng::Vec2 kLeftArrow(38.0f, 307.5f);
const eng::Vec2 kRightArrow(603.0f, 307.5f);
const eng::Vec2 kClose(155.5f, 219.5f);
const eng::Vec2 kLetterButton[2] = {{112.5f, 711.5f}, {112.5f, 602.5f}};
const eng::Vec2 kEndingButton(471.5f, 140.0f);
const eng::Vec2 kOnThePage(320.0f, 1000.0f);  // on the page and on the pop-up, off every control
const eng::Vec2 kOnThePaper(320.0f, 700.0f);  // on an open letter

// The centre of slot 0..5 of the current page.
eng::Vec2 Slot(int slot) {
    return eng::Vec2(slot < 3 ? 193.0f : 447.0f, slot % 3 == 0 ? 834.0f : slot % 3 == 1 ? 645.0f : 457.0f);
}

eng::Vec2 Dot(int page) {
    return eng::Vec2(120.0f + 40.0f * static_cast<float>(page), 302.5f);
}

std::string Text(const eng::Label* label) {
    return label ? label->getString() : "(no label)";
}

}  // namespace

class MemoriesWindowTest : public MainSceneTest {
protected:
    // A saved game part way through the book (entry: friend points):
    // page 0 holds 0: 0 (unseen), 1: 7.5, 2: 14.9, 3: 15 (seen), 4: 29.5
    // (seen, first letter read), 5: 29.6 (rare); then 6: 40 (unseen), 11:
    // 100, 28: 37, and the last visitor, 29, with her second letter. Not
    // collected: 7 (common) and 17 (rare). Memory items 30, 35 and 41
    // (rare) are owned, 53 (rare) is not.
    void SetUp() override {
        MainSceneTest::SetUp();
        store()->setIntegerForKey("save", 1);
        store()->setIntegerForKey("saveTime", kNow);
        const int owned[] = {0, 1, 2, 3, 4, 5, 6, 11, 28, 30, 35, 41};
        for (int entry : owned)
            store()->setBoolForKey(("isGetCollection" + std::to_string(entry + 1)).c_str(), true);
        const std::pair<int, float> points[] = {{0, 0.0f},   {1, 7.5f},  {2, 14.9f}, {3, 15.0f},
                                                {4, 29.5f},  {5, 29.6f}, {6, 40.0f}, {11, 100.0f},
                                                {28, 37.0f}, {29, 37.0f}};
        for (const auto& p : points)
            store()->setFloatForKey(("friendPoint" + std::to_string(p.first + 1)).c_str(), p.second);
        for (int seen : {3, 4})
            store()->setBoolForKey(("isNewMark" + std::to_string(seen + 1)).c_str(), true);
        store()->setBoolForKey("isLetterNewMark1_5", true);
        BootToStreets();
    }

    static CIconManager* Bar() { return Probe().iconManager(); }
    static CMemoriesWindow* Book() {
        if (Bar()->GetOpenWindowKind() != CIconManager::WINDOW_MEMORIES)
            return nullptr;
        return static_cast<CMemoriesWindow*>(Bar()->GetWindow());
    }
    // Opens the book on a page and lets the pages settle.
    static CMemoriesWindow* Open(int page) {
        gm()->SaveZukanPage(page - gm()->GetNowZukanPage());
        OpenWindowByIcon(CIconManager::WINDOW_MEMORIES);
        Frames(40);
        return Book();
    }
    // Clears the detail flag with a harmless touch, then the icon closes the book.
    static void CloseBook() {
        Tap(kOnThePage);
        Tap(kBookIcon);
    }
    static void Tap(const eng::Vec2& p) {
        Touch(p);
        Frame();
    }
    // A touch from x0 through the moves to the end, one move event a frame.
    static void Gesture(float x0, const std::vector<float>& moves, float end) {
        const float y = 640.0f;
        Dispatcher()->dispatchTouchBegan(eng::Vec2(x0, y));
        for (float x : moves) {
            Dispatcher()->dispatchTouchMoved(eng::Vec2(x, y));
            Frame();
        }
        Dispatcher()->dispatchTouchEnded(eng::Vec2(end, y));
        Frame();
    }
    static int Page() { return gm()->GetNowZukanPage(); }
    static const CMemoriesDetail& Detail() { return Book()->GetDetail(); }
    static const CMemoriesLetter& Letter() { return Book()->GetLetter(); }
    // Five icons as '*' filled and '-' empty, left to right.
    template <typename Get>
    static std::string Row(Get icon, const char* filled) {
        std::string row;
        for (int s = 0; s < CMemoriesDetail::kIcons; ++s) row += ShowsFrame(icon(s), filled) ? '*' : '-';
        return row;
    }
    static std::string Stars() {
        return Row([](int s) { return Detail().GetStar(s); }, "UI_zukan_info05.png");
    }
    static std::string Hearts() {
        return Row([](int s) { return Detail().GetHeart(s); }, "UI_zukan_info03.png");
    }
    // The sprite shows the named picture, an atlas frame or a file of its own.
    static bool ShowsPicture(const eng::Sprite* sprite, const std::string& name) {
        if (ShowsFrame(sprite, name))
            return true;
        const eng::Texture2D* texture = eng::TextureCache::getInstance()->addImage(name);
        return sprite && texture && sprite->getTexture() == texture;
    }
    static bool IsBlack(const eng::Sprite* s) { return s->getColor() == eng::Color3B(0, 0, 0); }
};

TEST_F(MemoriesWindowTest, ArrowsHideWhereTheBookEndsAndNothingTurnsPastEitherEnd) {
    struct Case {
        int page;
        bool leftShown, rightShown;
    };
    const Case cases[] = {{0, false, true}, {10, true, false}, {5, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        ASSERT_NE(Open(c.page), nullptr);
        EXPECT_EQ(Book()->GetArrows().GetArrow(0)->isVisible(), c.leftShown);
        EXPECT_EQ(Book()->GetArrows().GetArrow(1)->isVisible(), c.rightShown);
        if (c.page == 0 || c.page == 10) {
            audio()->clearHistory();
            const bool first = c.page == 0;
            Tap(first ? kLeftArrow : kRightArrow);
            Gesture(320.0f, {first ? 360.0f : 280.0f}, first ? 360.0f : 280.0f);
            Frames(30);
            EXPECT_EQ(Page(), c.page);
            EXPECT_FALSE(Played("SYS_009.mp3")) << "refused silently";
        }
        CloseBook();
        ASSERT_EQ(Book(), nullptr);
    }
}

TEST_F(MemoriesWindowTest, AnArrowTurnsThePageSwingsTheLanternsAndRestsInwardAfterItsNudge) {
    ASSERT_NE(Open(3), nullptr);
    audio()->clearHistory();
    Tap(kRightArrow);
    EXPECT_EQ(Page(), 4);
    EXPECT_EQ(store()->getIntegerForKey("nowZukanPage"), 4) << "saved at once";
    EXPECT_TRUE(Played("SYS_009.mp3"));
    EXPECT_GT(Book()->GetLanterns().GetAmplitude(), 49.0f) << "a turn to the right swings them to the right";
    EXPECT_TRUE(ShowsFrame(Book()->GetPages().GetDot(4), "UI_zukan_info07.png"));
    EXPECT_TRUE(ShowsFrame(Book()->GetPages().GetDot(3), "UI_zukan_info08.png"));
    Frames(60);
    EXPECT_EQ(Book()->GetArrows().GetArrow(1)->getPositionX(), 593.0f);
    EXPECT_EQ(Book()->GetPages().GetPage(4)->getPositionX(), 320.0f);
    EXPECT_EQ(Book()->GetPages().GetPage(3)->getPositionX(), -320.0f);
    EXPECT_EQ(Book()->GetPages().GetEntry(24)->getPosition(), Slot(0)) << "the entries come with their page";

    Tap(kLeftArrow);
    Frames(60);
    EXPECT_EQ(Page(), 3);
    EXPECT_LT(Book()->GetLanterns().GetAmplitude(), -40.0f);
    EXPECT_EQ(Book()->GetArrows().GetArrow(0)->getPositionX(), 48.0f);
    // The arrow stays remembered: a touch from anywhere that ends on it turns again.
    Touch(kOnThePage, eng::Vec2(48.0f, 307.5f));
    Frame();
    EXPECT_EQ(Page(), 2);
}

TEST_F(MemoriesWindowTest, TheDotOfTheCurrentPageDoesNothingAnotherDotJumpsToItsPage) {
    ASSERT_NE(Open(6), nullptr);
    const float amplitude = Book()->GetLanterns().GetAmplitude();
    audio()->clearHistory();
    Tap(Dot(6));
    EXPECT_EQ(Page(), 6);
    EXPECT_FALSE(Played("SYS_009.mp3"));
    EXPECT_LT(std::abs(Book()->GetLanterns().GetAmplitude()), std::abs(amplitude))
        << "the swing goes on dying";

    struct Jump {
        int to;
        bool right;  // the lanterns' swing
    };
    // Jumping back swings them to the right, forward to the left.
    for (const Jump& j : {Jump{2, true}, Jump{9, false}}) {
        SCOPED_TRACE(j.to);
        Tap(Dot(j.to));
        EXPECT_EQ(Page(), j.to);
        EXPECT_EQ(Book()->GetLanterns().GetAmplitude() > 0.0f, j.right);
        for (int i = 0; i < CMemoriesPages::kPages; ++i)
            EXPECT_EQ(ShowsFrame(Book()->GetPages().GetDot(i), "UI_zukan_info07.png"), i == j.to) << i;
    }
    CloseBook();
    ASSERT_NE(Open(Page()), nullptr);
    EXPECT_EQ(Page(), 9) << "the book opens where it was left";
    EXPECT_EQ(Book()->GetPages().GetPage(9)->getPositionX(), 320.0f);
}

TEST_F(MemoriesWindowTest, SlowDragsNeverTurnAPageFlicksDo) {
    struct Case {
        const char* name;
        float x0;
        std::vector<float> moves;
        float end;
        int turn;
    };
    std::vector<float> slow;
    for (float x = 490.0f; x >= 190.0f; x -= 10.0f) slow.push_back(x);
    const Case cases[] = {
        {"a slow drag of 310", 500.0f, slow, 190.0f, 0},
        {"a flick to the left", 400.0f, {370.0f}, 370.0f, 1},
        {"a flick to the right", 300.0f, {330.0f}, 330.0f, -1},
        {"a flick that ends near its anchor", 400.0f, {370.0f}, 385.0f, 0},
        {"a flick that comes back slowly", 400.0f, {370.0f, 390.0f}, 390.0f, 0},
        {"a flick from an entry", 193.0f, {150.0f}, 150.0f, 1},
    };
    ASSERT_NE(Open(5), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int page = Page();
        Gesture(c.x0, c.moves, c.end);
        EXPECT_EQ(Page(), page + c.turn);
        EXPECT_FALSE(Detail().IsShown());
        Frames(40);
    }
}

TEST_F(MemoriesWindowTest, ThePopUpShowsTheStarRankAndTheHeartsOfTheFriendPoints) {
    struct Case {
        int entry;
        const char *stars, *hearts;  // hearts: "" for a memory item, which has none
    };
    // Hearts: one, and one more for every 7.4 friend points, to five at 29.6.
    // clang-format off
    const Case cases[] = {
        { 0, "*----", "*----"},  // rank 0, 0 points
        { 1, "*----", "**---"},  // 7.5
        { 3, "***--", "***--"},  // rank 2, 15
        { 4, "**---", "****-"},  // rank 1, 29.5
        { 5, "****-", "*****"},  // rank 3, 29.6
        {11, "*****", "*****"},  // rank 4, 100
        {35, "****-", ""},       // an item of rank 3
        {41, "*****", ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        ASSERT_NE(Open(c.entry / 6), nullptr);
        Tap(Slot(c.entry % 6));
        ASSERT_TRUE(Detail().IsShown());
        EXPECT_EQ(Stars(), c.stars);
        EXPECT_EQ(Hearts(), std::string(c.hearts) == "" ? "-----" : c.hearts);
        EXPECT_EQ(Detail().GetHeart(0) != nullptr, std::string(c.hearts) != "");
        EXPECT_EQ(Detail().GetStar(0)->getPositionY(), c.entry < 30 ? 319.5f : 315.5f);
        // Over a pulse cycle the filled icons swell and come back; the empty ones rest.
        float largest[5] = {};
        for (int f = 0; f < 130; ++f) {
            Frame();
            for (int s = 0; s < 5; ++s) largest[s] = std::max(largest[s], Detail().GetStar(s)->getScale());
        }
        for (int s = 0; s < 5; ++s) EXPECT_EQ(largest[s] > 1.1f, c.stars[s] == '*') << "star " << s;
        Tap(kClose);
        CloseBook();
    }
}

TEST_F(MemoriesWindowTest, LettersOpenFromTheirFriendPointsAndAreMarkedReadOnce) {
    ASSERT_NE(Open(0), nullptr);
    Tap(Slot(2));  // 14.9 points: both letters locked
    EXPECT_TRUE(IsBlack(Detail().GetLetterButton(0)));
    audio()->clearHistory();
    Tap(kLetterButton[0]);
    EXPECT_FALSE(Letter().IsOpen());
    EXPECT_TRUE(Played("SYS_002.mp3"));
    Tap(kClose);

    Tap(Slot(3));  // 15 points: the first letter, not yet read
    EXPECT_FALSE(IsBlack(Detail().GetLetterButton(0)));
    EXPECT_TRUE(IsBlack(Detail().GetLetterButton(1)));
    ASSERT_NE(Detail().GetLetterMark(0), nullptr);
    EXPECT_EQ(Detail().GetLetterMark(1), nullptr);
    const ZukanData record = gm()->GetCollectionInfo(0, 3);
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        audio()->clearHistory();
        Tap(kLetterButton[0]);
        ASSERT_TRUE(Letter().IsOpen());
        EXPECT_TRUE(Played("SYS_001.mp3"));
        EXPECT_TRUE(ShowsPicture(Letter().GetPaper(), record.letterImage));
        EXPECT_EQ(Text(Letter().GetTextLabel()), LocalizedCString("LETTER_TEXT04_01"));
        EXPECT_EQ(Text(Letter().GetSenderLabel()),
                  std::string(record.title) + " " + LocalizedCString("LETTER_FROM"));
        audio()->clearHistory();
        Tap(kOnThePaper);  // any touch closes it
        EXPECT_FALSE(Letter().IsOpen());
        EXPECT_EQ(Letter().GetTextLabel(), nullptr);
        EXPECT_EQ(Played("SYS_002.mp3"), time == 0) << "only the first reading marks it read";
        EXPECT_TRUE(store()->getBoolForKey("isLetterNewMark1_4"));
        EXPECT_EQ(Detail().GetLetterMark(0), nullptr);
        EXPECT_TRUE(Detail().IsShown());
    }
    audio()->clearHistory();
    Tap(kLetterButton[1]);
    EXPECT_FALSE(Letter().IsOpen());
    EXPECT_TRUE(Played("SYS_002.mp3"));
    EXPECT_FALSE(store()->getBoolForKey("isLetterNewMark2_4"));

    // A touch on the close button while a letter shows only closes the
    // letter; it does not arm the button for the next touch.
    Tap(kLetterButton[0]);
    Tap(kClose);
    EXPECT_FALSE(Letter().IsOpen());
    Touch(kOnThePage, kClose);
    Frame();
    EXPECT_TRUE(Detail().IsShown());
}

TEST_F(MemoriesWindowTest, ThePageKeepsAnEntrysMarksWhileOneOfItsLettersIsUnread) {
    ASSERT_NE(Open(0), nullptr);
    const CMemoriesPages& pages = Book()->GetPages();
    struct Marks {
        int entry;
        bool newMark, letterMark;
    };
    // Unseen, or a letter to read, makes an entry new; reading an old letter does not.
    const Marks before[] = {
        {0, true, false}, {1, true, false}, {3, true, true}, {4, false, false}, {6, true, true}};
    for (const Marks& m : before) {
        EXPECT_EQ(pages.GetNewMark(m.entry) != nullptr, m.newMark) << m.entry;
        EXPECT_EQ(pages.GetLetterMark(m.entry) != nullptr, m.letterMark) << m.entry;
    }
    EXPECT_FALSE(pages.GetLetterMark(3)->isFlippedX()) << "slot 3, in the right column";
    EXPECT_TRUE(pages.GetLetterMark(6)->isFlippedX()) << "slot 0, in the left column";

    Tap(Slot(0));  // unseen: marked seen at once, its mark goes with the pop-up
    EXPECT_TRUE(store()->getBoolForKey("isNewMark1"));
    Tap(kClose);
    EXPECT_EQ(pages.GetNewMark(0), nullptr);

    Tap(Dot(1));
    Frames(40);
    Tap(Slot(0));  // entry 6: two letters; the first one read
    Tap(kLetterButton[0]);
    Tap(kOnThePaper);
    Tap(kClose);
    EXPECT_NE(pages.GetNewMark(6), nullptr) << "the second letter is still unread";
    EXPECT_NE(pages.GetLetterMark(6), nullptr);
    Tap(Slot(0));
    Tap(kLetterButton[1]);
    Tap(kOnThePaper);
    Tap(kClose);
    EXPECT_EQ(pages.GetNewMark(6), nullptr);
    EXPECT_EQ(pages.GetLetterMark(6), nullptr);
}

TEST_F(MemoriesWindowTest, SilhouettesTurnATapAwayAndAnEntryCollectedMeanwhileStaysUnseen) {
    ASSERT_NE(Open(1), nullptr);
    const CMemoriesPages& pages = Book()->GetPages();
    EXPECT_TRUE(IsBlack(pages.GetEntry(7)));
    EXPECT_EQ(pages.GetRareMark(7), nullptr);
    EXPECT_FALSE(IsBlack(pages.GetEntry(11)));
    for (int rare : {5, 11, 17, 41, 53})
        EXPECT_NE(pages.GetRareMark(rare), nullptr) << rare << ", collected or not";
    EXPECT_TRUE(IsBlack(pages.GetEntry(17)));

    audio()->clearHistory();
    Tap(Slot(1));
    EXPECT_FALSE(Detail().IsShown());
    EXPECT_TRUE(Played("SYS_002.mp3"));
    Touch(Slot(0), Slot(1));  // from one entry to another
    Frame();
    EXPECT_FALSE(Detail().IsShown());

    gm()->SaveIsGetCollection(1, 1);  // met while the book is open
    audio()->clearHistory();
    Tap(Slot(1));
    ASSERT_TRUE(Detail().IsShown());
    EXPECT_TRUE(Played("SYS_001.mp3"));
    EXPECT_TRUE(IsBlack(pages.GetEntry(7))) << "until the book opens again";
    EXPECT_FALSE(gm()->GetSaveIsNewMark(7));
    Tap(kClose);
    CloseBook();
    ASSERT_NE(Open(1), nullptr);
    EXPECT_FALSE(IsBlack(Book()->GetPages().GetEntry(7)));
    EXPECT_NE(Book()->GetPages().GetNewMark(7), nullptr);
}

TEST_F(MemoriesWindowTest, TheLastVisitorsSecondLetterLeadsToTheEndingAndItsMusic) {
    ASSERT_NE(Open(4), nullptr);
    Tap(Slot(5));
    ASSERT_TRUE(Detail().IsShown());
    EXPECT_EQ(Detail().GetEventIcon()->getOpacity(), 0) << "her favourite event is not told";

    Tap(kLetterButton[0]);
    EXPECT_TRUE(ShowsPicture(Letter().GetPaper(), "UI_zukan_letter_bg08.png"));
    EXPECT_EQ(Letter().GetTextLabel(), nullptr) << "written on the paper";
    Tap(kOnThePaper);
    EXPECT_FALSE(Letter().IsOpen());
    EXPECT_TRUE(store()->getBoolForKey("isLetterNewMark1_30"));

    Tap(kLetterButton[1]);
    EXPECT_EQ(audio()->getCurrentMusic(), "BGM_003.mp3");
    EXPECT_FALSE(audio()->isCurrentMusicLooping());
    EXPECT_TRUE(ShowsPicture(Letter().GetPaper(), "UI_zukan_letter_bg09.png"));
    EXPECT_TRUE(ShowsPicture(Letter().GetEnding(), "UI_zukan_letter_ending_button.png"));
    Tap(kOnThePaper);
    // The button acts only on a touch that began on it, not on the one
    // after a touch that began there and wandered off.
    Touch(kEndingButton, kOnThePaper);
    Frame();
    Touch(kOnThePaper, kEndingButton);
    Frame();
    EXPECT_TRUE(ShowsPicture(Letter().GetEnding(), "UI_zukan_letter_ending_button.png"));
    EXPECT_FALSE(store()->getBoolForKey("isLetterNewMark2_30"));

    audio()->clearHistory();
    Tap(kEndingButton);
    EXPECT_TRUE(ShowsPicture(Letter().GetEnding(), "ending.png"));
    EXPECT_EQ(Letter().GetDim(), nullptr);
    EXPECT_TRUE(store()->getBoolForKey("isLetterNewMark2_30"));
    EXPECT_TRUE(Played("SYS_002.mp3"));
    EXPECT_EQ(audio()->getCurrentMusic(), "BGM_003.mp3");

    Tap(eng::Vec2(320.0f, 900.0f));  // anywhere on the picture
    EXPECT_EQ(Letter().GetEnding(), nullptr);
    EXPECT_FALSE(Letter().IsOpen());
    EXPECT_TRUE(Detail().IsShown());
    EXPECT_EQ(audio()->getCurrentMusic(), "BGM_001.mp3");
    EXPECT_TRUE(audio()->isCurrentMusicLooping());
    EXPECT_TRUE(Book()->GetIsDetailWindow());
}

TEST_F(MemoriesWindowTest, ShareButtonsOnlyInJapaneseAndKoreanWhichAlsoHasSmallerTexts) {
    struct Case {
        int language;
        std::vector<const char*> icons;
        std::vector<float> xs;
        float description, letter;
    };
    const Case cases[] = {
        {0, {"facebook.png", "twitter.png", "line.png"}, {414.0f, 489.0f, 564.0f}, 35.0f, 30.0f},
        {3,
         {"facebook.png", "twitter.png", "line.png", "kakaotalk.png"},
         {339.0f, 414.0f, 489.0f, 564.0f},
         30.0f,
         26.0f},
        {1, {}, {}, 35.0f, 30.0f},
        {2, {}, {}, 35.0f, 30.0f},
        {4, {}, {}, 35.0f, 30.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        store()->setIntegerForKey("LocalizeType", c.language);
        ASSERT_NE(Open(0), nullptr);
        Tap(Slot(3));
        const std::vector<eng::Sprite*>& buttons = Detail().GetShareButtons();
        ASSERT_EQ(buttons.size(), c.icons.size());
        for (size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_TRUE(ShowsFrame(buttons[i], c.icons[i])) << i;
            EXPECT_EQ(buttons[i]->getPosition(), eng::Vec2(c.xs[i], 217.0f)) << i;
        }
        EXPECT_EQ(Detail().GetDescriptionLabel()->getSystemFontSize(), c.description);
        Tap(kLetterButton[0]);
        EXPECT_EQ(Letter().GetTextLabel()->getSystemFontSize(), c.letter);
        Tap(kOnThePaper);
        if (!buttons.empty()) {
            logs.clear();
            Touch(eng::Vec2(c.xs.back(), 217.0f), eng::Vec2(c.xs.back(), 217.0f));
            Frame();
            const char* last = c.language == 0 ? "share to LINE" : "share to KakaoTalk";
            EXPECT_TRUE(Logged(last));
            EXPECT_TRUE(Logged(eng::FileUtils::getInstance()->getWritablePath() + "screenshot.png"));
            EXPECT_TRUE(Detail().IsShown()) << "sharing leaves the pop-up open";
        }
        Tap(kClose);
        CloseBook();
    }
}

TEST_F(MemoriesWindowTest, TheIconBarLeavesTheBookAloneWhileThePopUpShows) {
    const size_t nodes = gm()->GetMainScene()->getChildren().size();
    ASSERT_NE(Open(0), nullptr);
    Tap(Slot(0));
    ASSERT_TRUE(Book()->GetIsDetailWindow());
    Tap(kBookIcon);
    Tap(eng::Vec2(395.5f, 148.0f));  // the event icon
    ASSERT_NE(Book(), nullptr);
    EXPECT_TRUE(Detail().IsShown());
    Tap(kClose);
    EXPECT_TRUE(Book()->GetIsDetailWindow()) << "until the next touch begins";
    Tap(kBookIcon);  // its start clears the flag, so its end closes the book
    EXPECT_EQ(Book(), nullptr);
    EXPECT_EQ(gm()->GetMainScene()->getChildren().size(), nodes) << "every node of the book is gone";
}
