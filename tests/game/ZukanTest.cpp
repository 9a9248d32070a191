// The collection catalogue, friend points, letters, the book's new mark and
// the notices they raise.
#include <cstring>

#include "GameStateFixture.h"
#include "actors/CNotice.h"
#include "util/LocalizeUtil.h"

namespace {

// Plays out taps, saved games and clock steps against the game manager and reads the outcome back
// through its getters, its notices and the key-value store. Most cases follow one path: write keys
// to the store, call DataLoad so the manager picks them up, act, then check. Types count from 0 in
// calls but from 1 in store keys, so type 29 is friendPoint30. Tests that run a table call SetUp
// and TearDown around each row, so no row sees the points or notices of the one before.
const int kLetter = CNotice::TYPE_LETTER;

}  // namespace

class ZukanTest : public GameStateTest {
protected:
    // A saved game with the given friend points, and optionally every
    // memory item owned.
    void LoadWithPoints(const std::vector<float>& points, bool allItems) {
        // The save key goes in with the rest before DataLoad, as the manager learns the values
        // only by loading. The point at index 0 is stored as friendPoint1.
        Write({{"save", I(1)}});
        for (size_t t = 0; t < points.size(); ++t) Write({{N("friendPoint", int(t) + 1), F(points[t])}});
        // The flag sits in the loop condition, so without allItems nothing is written. Otherwise
        // the keys 31 to 66 are set, 36 memory items.
        for (int k = 31; allItems && k <= 66; ++k) Write({{N("isGetCollection", k), B(true)}});
        gm()->DataLoad();
    }

    // Removes the notices on screen, as their owner does after 3 s.
    void ExpireNotices() {
        // 200 steps of 1/60 s come to about 3.33 s, comfortably past the 3 s limit whatever the
        // rounding of the sum.
        for (int i = 0; i < 200; ++i) gm()->UpdateNotice(1.0f / 60.0f);
    }
};

TEST_F(ZukanTest, FirstLetterNeedsOneHundredCommonTapsInSinglePrecision) {
    gm()->DataLoad();
    const int type = 2;  // rarity 0, no event running
    // The two sides of the threshold are checked one tap apart: 99 taps stay under 15 points, the
    // 100th reaches them. The total is a float built up by repeated addition, so changing how the
    // gain is added can shift the letter by a tap.
    for (int i = 0; i < 99; ++i) gm()->SaveCustomerDedeat(type);
    EXPECT_LT(gm()->GetNowFriendPoint(type), 15.0f);
    EXPECT_EQ(gm()->GetNoticePtr(kLetter), nullptr);

    gm()->SaveCustomerDedeat(type);
    EXPECT_GE(gm()->GetNowFriendPoint(type), 15.0f);
    EXPECT_NE(gm()->GetNoticePtr(kLetter), nullptr);
    // Every tap also counted toward the first memory item that lists the type.
    EXPECT_EQ(gm()->GetIsCustomerTapNum(type), 100);
}

// The multipliers in the table fit 1.5 plus 0.25 per event level: 1.5 at level 0, 2.0 at level 2,
// 2.5 at level 4. Without the favourite event running the plain gain of the rarity applies.
TEST_F(ZukanTest, GainDependsOnRarityAndTheFavouriteEvent) {
    struct Case {
        int type;
        bool eventRunning;
        int runningEvent;
        int eventLevel;
        float gain;
    };
    const Case cases[] = {
        {5, true, 0, 4, 1.287f * 2.5f},                            // rarity 2, favourite event 0 at level 4
        {5, true, 0, 2, 1.287f * 2.0f}, {5, false, 0, 4, 1.287f},  // event not running
        {5, true, 1, 4, 1.287f},                                   // another event running
        {0, true, 1, 0, 0.858f * 1.5f},                            // rarity 1, favourite event 1 at level 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The framework also runs SetUp before the test body and TearDown after it, so both have
        // to bear being called again.
        SetUp();
        gm()->DataLoad();
        gm()->SetIsEventAction(c.eventRunning);
        gm()->SetEventType(c.runningEvent);
        // The level goes to the running event, so the row with event 1 at level 4 shows that a
        // high level of another event gives type 5 nothing.
        for (int i = 0; i < c.eventLevel; ++i) gm()->AddEventLv(c.runningEvent);
        gm()->SaveCustomerDedeat(c.type);
        // Exact comparison works because a single tap adds one product to zero. With several taps
        // the rounding of the sum would come in.
        EXPECT_EQ(gm()->GetNowFriendPoint(c.type), c.gain);
        TearDown();
    }
}

TEST_F(ZukanTest, TapCountsTowardAMemoryItemOnlyWhenItsEventIsLevelled) {
    gm()->DataLoad();
    const int type = 19;  // listed only by items of events 1 and 3 that need a level
    gm()->SaveCustomerDedeat(type);
    // The tap made before the event has a level is not credited later: after the level rises, two
    // more taps give 2, not 3.
    EXPECT_EQ(gm()->GetIsCustomerTapNum(type), 0);
    gm()->AddEventLv(1);
    gm()->SaveCustomerDedeat(type);
    gm()->SaveCustomerDedeat(type);
    EXPECT_EQ(gm()->GetIsCustomerTapNum(type), 2);
}

TEST_F(ZukanTest, LetterCountAndTheLastCustomersLetters) {
    // 37 points are worth two letters and 15 points one, so the lists are built from pairs plus
    // single letters to land just on or beside the limits of 30 and 59.
    std::vector<float> thirty(15, 37.0f);      // 15 types x 2 letters
    std::vector<float> fiftyEight(28, 37.0f);  // 56 letters
    fiftyEight.push_back(15.0f);               // 57
    fiftyEight.push_back(15.0f);               // type 29: 58
    std::vector<float> fiftyNine(29, 37.0f);   // 58
    fiftyNine.push_back(15.0f);                // type 29: 59
    std::vector<float> twentyNine(14, 37.0f);
    twentyNine.push_back(15.0f);
    struct Case {
        const char* name;
        std::vector<float> points;
        bool allItems;
        int count;
        float girlAfter;
        bool notice;
    };
    const Case cases[] = {
        {"30 letters open her first", thirty, false, 30, 15.0f, true},
        {"29 letters do not", twentyNine, false, 29, 0.0f, false},
        {"58 letters and every item: not yet", fiftyEight, true, 58, 15.0f, false},
        {"59 letters and every item: complete", fiftyNine, true, 59, 37.0f, true},
        {"59 letters, items missing: asked again", fiftyNine, false, 59, 15.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        LoadWithPoints(c.points, c.allItems);
        // GetLetterCount has to run before the next two checks, since it is the call that may
        // raise type 29's points and create the notice. It returns the count from before that
        // change.
        EXPECT_EQ(gm()->GetLetterCount(), c.count);
        EXPECT_EQ(gm()->GetNowFriendPoint(29), c.girlAfter);
        EXPECT_EQ(gm()->GetNoticePtr(kLetter) != nullptr, c.notice);
        TearDown();
    }
}

// With 30 letters the first call moves type 29 from 0 to 15 points, which is one letter more, so
// the second call returns 31.
TEST_F(ZukanTest, HerFirstLetterCountsFromTheNextCall) {
    LoadWithPoints(std::vector<float>(15, 37.0f), false);
    EXPECT_EQ(gm()->GetLetterCount(), 30);
    EXPECT_EQ(gm()->GetLetterCount(), 31);
}

TEST_F(ZukanTest, LetterNoticeIsNotStackedButReturnsOnceTheFirstIsGone) {
    gm()->DataLoad();
    gm()->NoticeCreate(kLetter);
    CNotice* first = gm()->GetNoticePtr(kLetter);
    gm()->NoticeCreate(kLetter);
    // The same pointer shows that the second request left the existing notice in place instead of
    // replacing it.
    EXPECT_EQ(gm()->GetNoticePtr(kLetter), first);
    gm()->NoticeCreate(CNotice::TYPE_COLLECTION);  // other types show together
    EXPECT_NE(gm()->GetNoticePtr(CNotice::TYPE_COLLECTION), nullptr);

    // 180 steps are nominally 3 s, so this check sits right on the limit. A different step size,
    // or another way of summing the time, can tip it.
    for (int i = 0; i < 180; ++i) gm()->UpdateNotice(1.0f / 60.0f);
    EXPECT_NE(gm()->GetNoticePtr(kLetter), nullptr);  // 3 s have not passed yet
    ExpireNotices();
    EXPECT_EQ(gm()->GetNoticePtr(kLetter), nullptr);
    gm()->NoticeCreate(kLetter);
    EXPECT_NE(gm()->GetNoticePtr(kLetter), nullptr);
}

TEST_F(ZukanTest, NoticeCreationSavesEverything) {
    gm()->DataLoad();
    gm()->AddMoney(100);
    GameManager::AdvanceRealTime(60);
    gm()->NoticeCreate(CNotice::TYPE_OMOIDE);
    // The store is read with no explicit save in between, so creating the notice must have written
    // it. The 1600 are the 100 just added on top of 1500, and the time follows the advanced clock.
    EXPECT_EQ(store()->getIntegerForKey("money"), 1600);
    EXPECT_EQ(store()->getIntegerForKey("saveTime"), kNow + 60);
}

// Against its name, a stored isNewMark of true means the entry has been opened. Key numbers are
// one above the entry, which is why isNewMark30 appears in the rows that need entry 29 out of the
// way.
TEST_F(ZukanTest, BookNewMark) {
    struct Case {
        const char* name;
        StoreMap stored;
        bool isNew;
    };
    // Entry 29 is owned from the start; entry 30 is the first memory item.
    const Case cases[] = {
        {"her entry never opened", {}, true},
        {"everything owned is opened", {{"isNewMark30", B(true)}}, false},
        {"first letter readable and unread",
         {{"isNewMark30", B(true)},
          {"isGetCollection1", B(true)},
          {"isNewMark1", B(true)},
          {"friendPoint1", F(15.0f)}},
         true},
        {"first letter read, second not yet readable",
         {{"isNewMark30", B(true)},
          {"isGetCollection1", B(true)},
          {"isNewMark1", B(true)},
          {"friendPoint1", F(36.9f)},
          {"isLetterNewMark1_1", B(true)}},
         false},
        {"points without the entry do not count",
         {{"isNewMark30", B(true)}, {"friendPoint1", F(40.0f)}},
         false},
        {"memory item never opened", {{"isNewMark30", B(true)}, {"isGetCollection31", B(true)}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Write({{"save", I(1)}});
        Write(c.stored);
        gm()->DataLoad();
        EXPECT_EQ(gm()->GetZukanNewMark(), c.isNew);
        TearDown();
    }
}

TEST_F(ZukanTest, CatalogueEntries) {
    LocalizedResetForTest();
    // The doubled backslash puts the two characters \r into the text, and the catalogue is
    // expected to give them back as a real line break.
    LocalizedInitFromText("\"CHA01_TITLE\" = \"Boy\"; \"UI_ZUKAN36_DETAIL\" = \"Last\\ritem\";");
    GameManager::InitZukanData();

    struct Case {
        int page, slot;
        const char* image;
        const char* letterImage;
        const char* saveKey;
        bool isCharacter;
        int starRank;
    };
    // A page holds six slots, so page 2, slot 5 is entry 2 x 6 + 5 = 17, with image 18. On page 4
    // the first two entries have their save keys crossed: image 25 is saved under 26 and image 26
    // under 25.
    const Case cases[] = {
        {0, 0, "cha_01_01.png", "UI_zukan_letter_bg01.png", "isGetCollection1", true, 0},
        {0, 4, "cha_05_01.png", "UI_zukan_letter_bg02.png", "isGetCollection5", true, 1},
        {2, 5, "cha_18_01.png", "UI_zukan_letter_bg05.png", "isGetCollection18", true, 3},
        {4, 0, "cha_25_01.png", "UI_zukan_letter_bg01.png", "isGetCollection26", true, 1},
        {4, 1, "cha_26_01.png", "UI_zukan_letter_bg01.png", "isGetCollection25", true, 0},
        {4, 4, "cha_29_01.png", "UI_zukan_letter_bg06.png", "isGetCollection29", true, 2},
        {5, 0, "UI_zukan01.png", "0", "isGetCollection31", false, 0},
        {10, 5, "UI_zukan36.png", "0", "isGetCollection66", false, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.image);
        ZukanData d = gm()->GetCollectionInfo(c.page, c.slot);
        EXPECT_STREQ(d.image, c.image);
        EXPECT_STREQ(d.letterImage, c.letterImage);
        EXPECT_STREQ(d.saveKey, c.saveKey);
        EXPECT_EQ(d.isCharacter, c.isCharacter);
        EXPECT_EQ(d.starRank, c.starRank);
    }
    EXPECT_STREQ(gm()->GetCollectionInfo(0, 0).title, "Boy");
    EXPECT_STREQ(gm()->GetCollectionInfo(10, 5).detail, "Last\nitem");
    EXPECT_STREQ(gm()->GetCollectionInfo(0, 1).title, "");  // no such text
    // Pages run from 0 to 10. One past the end yields an entry with empty strings and a log line,
    // not a null pointer.
    ZukanData none = gm()->GetCollectionInfo(11, 0);
    EXPECT_STREQ(none.image, "");
    EXPECT_TRUE(Logged("page 11"));
    // The texts are global and would otherwise carry over into later tests. Failed EXPECT checks
    // do not leave the test, so this line is still reached.
    LocalizedResetForTest();
}
