// Notices: one banner per type at its own height, the sound and the save
// at each creation, no second banner of a shown type, and the lifetime.
#include <algorithm>
#include <string>

#include "ActorTestFixture.h"
#include "RewardPictures.h"
#include "actors/CNotice.h"
#include "eng/AudioEngine.h"
#include "eng/Sprite.h"

namespace {

const float kFrame = 1.0f / 60.0f;

// SetMoneyTo changes the wallet but not the store, so the tests use money as a marker: the stored
// amount catches up only when a notice saves.
class NoticeTest : public ActorTest {
protected:
    static int Sounds() { return Plays("SYS_006.mp3"); }
    // AddMoney takes a difference, so going from 4321 to 5000 adds 679.
    static void SetMoneyTo(int amount) { gm()->AddMoney(amount - gm()->GetMoney()); }

    RewardPictures pictures{{"UI_top_text01.png", "UI_top_text02.png", "UI_top_text03.png"}};
};

TEST_F(NoticeTest, EachTypeShowsItsOwnBannerAtItsOwnHeightTogether) {
    struct Case {
        CNotice::TYPE type;
        const char* picture;
        float y;
    } cases[] = {
        {CNotice::TYPE_COLLECTION, "UI_top_text01.png", 886.0f},
        {CNotice::TYPE_OMOIDE, "UI_top_text02.png", 842.0f},
        {CNotice::TYPE_LETTER, "UI_top_text03.png", 798.0f},
    };
    // All three are created before any is checked, which shows that they can stand together, 44
    // apart in height, without replacing one another.
    for (const Case& c : cases) gm()->NoticeCreate(c.type);
    EXPECT_EQ(Sounds(), 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        CNotice* notice = gm()->GetNoticePtr(c.type);
        ASSERT_NE(notice, nullptr);
        const eng::Sprite* s = notice->GetSprite();
        EXPECT_EQ(pictures.Of(s), c.picture);
        EXPECT_EQ(s->getPosition(), eng::Vec2(320.0f, c.y));
        EXPECT_EQ(s->getGlobalZOrder(), 221.0f);
    }
}

TEST_F(NoticeTest, EachCreationSavesButARepeatOfAShownTypeDoesNothing) {
    SetMoneyTo(4321);
    gm()->NoticeCreate(CNotice::TYPE_LETTER);
    EXPECT_EQ(store()->getIntegerForKey("money"), 4321);
    CNotice* first = gm()->GetNoticePtr(CNotice::TYPE_LETTER);

    // The wallet now holds 5000 and the store still 4321, so a save made by the repeated letter
    // would show.
    SetMoneyTo(5000);
    gm()->NoticeCreate(CNotice::TYPE_LETTER);
    EXPECT_EQ(gm()->GetNoticePtr(CNotice::TYPE_LETTER), first);
    EXPECT_EQ(store()->getIntegerForKey("money"), 4321) << "the dropped repeat saves nothing";
    EXPECT_EQ(Sounds(), 1);

    // A type not yet on show does create a banner, and its save also stores the 5000 that the
    // dropped repeat left unsaved.
    gm()->NoticeCreate(CNotice::TYPE_COLLECTION);
    EXPECT_EQ(store()->getIntegerForKey("money"), 5000);
}

// A piece dropped while the last one's banner is still up shows no banner
// of its own but is stored at once all the same.
TEST_F(NoticeTest, RepeatOfAShownPieceBannerStillSaves) {
    // The two amounts tell the saves apart: 1000 is in the wallet at the first creation, and 2000
    // can reach the store only through the repeat. A repeated TYPE_LETTER, by contrast, saves
    // nothing.
    SetMoneyTo(1000);
    gm()->NoticeCreate(CNotice::TYPE_OMOIDE);
    CNotice* first = gm()->GetNoticePtr(CNotice::TYPE_OMOIDE);
    ASSERT_NE(first, nullptr);
    SetMoneyTo(2000);
    gm()->NoticeCreate(CNotice::TYPE_OMOIDE);
    EXPECT_EQ(gm()->GetNoticePtr(CNotice::TYPE_OMOIDE), first) << "the banner shown stays the only one";
    EXPECT_EQ(Sounds(), 1);
    EXPECT_EQ(store()->getIntegerForKey("money"), 2000);
}

TEST_F(NoticeTest, BannerStaysStillForThreeSecondsThenGoes) {
    gm()->NoticeCreate(CNotice::TYPE_OMOIDE);
    const CNotice* notice = gm()->GetNoticePtr(CNotice::TYPE_OMOIDE);
    int frames = 0;
    // The slot is tested before each pass, so the notice pointer is read only while the game still
    // holds that banner. The 600 frame limit ends the loop if the banner never goes, and the upper
    // bound below then fails.
    while (gm()->GetNoticePtr(CNotice::TYPE_OMOIDE) && frames < 600) {
        EXPECT_EQ(notice->GetSprite()->getPosition(), eng::Vec2(320.0f, 842.0f));
        // Full opacity on every frame means the banner goes at once, with no fade.
        EXPECT_EQ(notice->GetSprite()->getOpacity(), 255);
        gm()->UpdateNotice(kFrame);
        ++frames;
    }
    // The bounds leave a few frames for rounding in the summed time: 179 frames are too few, 183
    // give 3.05 seconds and pass, and 184 give about 3.07 and fail.
    EXPECT_GT(frames * kFrame, 3.0f);
    EXPECT_LT(frames * kFrame, 3.06f);
    gm()->NoticeCreate(CNotice::TYPE_OMOIDE);  // the type is free again
    EXPECT_NE(gm()->GetNoticePtr(CNotice::TYPE_OMOIDE), nullptr);
}

}  // namespace
