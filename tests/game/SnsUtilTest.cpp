// The share targets by language: Japanese and Korean offer them, in display
// order, the other languages none; an index past the list is refused. And
// the message each target is handed in each language.
#include <string>
#include <vector>

#include "GameStateFixture.h"
#include "util/LocalizeUtil.h"
#include "util/SnsUtil.h"

namespace {

using SnsUtilTest = GameStateTest;

// Only language 7 must be reported as unknown; 1, 2 and 4 also yield empty lists, but the test
// expects no message for them by name.
TEST_F(SnsUtilTest, TargetsFollowTheLanguage) {
    const std::vector<std::string> jpIcons = {"facebook.png", "twitter.png", "line.png"};
    const std::vector<std::string> krIcons = {"facebook.png", "twitter.png", "line.png", "kakaotalk.png"};
    struct Case {
        int language;
        std::vector<std::string> icons;
        std::vector<int> types;
    } cases[] = {
        {0, jpIcons, {0, 1, 2}},    {1, {}, {}}, {2, {}, {}},
        {3, krIcons, {0, 1, 2, 3}}, {4, {}, {}}, {7, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        SnsUtil targets(c.language);
        std::vector<std::string> icons;
        std::vector<int> types;
        // Icons and types are read by the same index, so comparing both lists whole checks count,
        // order and pairing together.
        for (int i = 0; i < targets.getSnsSize(); ++i) {
            icons.push_back(targets.getSnsIconName(i));
            types.push_back(targets.getSnsType(i));
        }
        EXPECT_EQ(icons, c.icons);
        EXPECT_EQ(types, c.types);
    }
    EXPECT_TRUE(Logged("language 7 unknown"));
}

TEST_F(SnsUtilTest, IndexOutsideTheListIsRefused) {
    SnsUtil targets(0);
    // Language 0 offers three targets, valid at 0 to 2, so -1 and 3 are the nearest indices
    // outside.
    for (int i : {-1, 3}) {
        SCOPED_TRACE(i);
        // Emptied for each index, so the message found below comes from these two calls.
        logs.clear();
        EXPECT_EQ(targets.getSnsIconName(i), "");
        // -1 because 0 is already a real type, that of the first target.
        EXPECT_EQ(targets.getSnsType(i), -1);
        EXPECT_TRUE(Logged("target " + std::to_string(i) + " asked for, 3 offered"));
    }
}

// Strings files of one language each, with the share message's four parts
// and the store link.
const char* const kJapanese =
    "\"LOCALIZE\" = \"JP\"; \"SNS_TEXT01\" = \"夏\"; \"SNS_TEXT02\" = \"夜\"; \"SNS_TEXT03\" = \"店\";"
    "\"SNS_TEXT04\" = \"祭\"; \"STORE_URL_ANDROID\" = \"https://example.com/a\";";
const char* const kKorean =
    "\"LOCALIZE\" = \"KR\"; \"SNS_TEXT01\" = \"여름\"; \"SNS_TEXT02\" = \"밤\"; \"SNS_TEXT03\" = \"가게\";"
    "\"SNS_TEXT04\" = \"축제\"; \"STORE_URL_ANDROID\" = \"https://example.com/a\";";

// The short line for LINE and KakaoTalk is Japanese: a Korean player hands
// them the Korean message that Facebook and Twitter get.
TEST_F(SnsUtilTest, EachTargetGetsAMessageInThePlayersLanguage) {
    const std::string jpLong = "夏\n\n夜\n店\n祭", krLong = "여름\n\n밤\n가게\n축제";
    const std::string jpShort = "思い出を探しにいこう！";
    const struct Case {
        const char* strings;
        int type;
        const char* method;  // the share without a picture; "WithImage" added with one
        std::string message;
    } cases[] = {
        {kJapanese, SnsUtil::FACEBOOK, "execFacebook", jpLong},
        {kJapanese, SnsUtil::TWITTER, "execTweet", jpLong},
        {kJapanese, SnsUtil::LINE, "execLine", jpShort},
        {kJapanese, SnsUtil::KAKAOTALK, "execKakaotalk", jpShort},
        {kKorean, SnsUtil::FACEBOOK, "execFacebook", krLong},
        {kKorean, SnsUtil::TWITTER, "execTweet", krLong},
        {kKorean, SnsUtil::LINE, "execLine", krLong},
        {kKorean, SnsUtil::KAKAOTALK, "execKakaotalk", krLong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.strings == kKorean ? "Korean " : "Japanese ") + c.method);
        LocalizedResetForTest();
        LocalizedInitFromText(c.strings);
        const std::string sent = " in message=" + c.message + " url=https://example.com/a";
        logs.clear();
        SnsUtil::shareCaptured(c.type, false, "/tmp/shot.png");
        EXPECT_TRUE(Logged(std::string("UtilImpl::") + c.method + sent));
        logs.clear();
        SnsUtil::shareCaptured(c.type, true, "/tmp/shot.png");
        EXPECT_TRUE(
            Logged(std::string("UtilImpl::") + c.method + "WithImage" + sent + " imagepath=/tmp/shot.png"));
    }
    LocalizedResetForTest();  // the next user of the text table loads the real file
}

}  // namespace
