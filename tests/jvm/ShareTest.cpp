// Sharing through the recording test host: every target's call with its
// message, store link and picture, the picture's removal once handed over,
// the share without a picture when the capture failed, and a whole share
// button's work through the render queue.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "JvmFixture.h"
#include "eng/Director.h"
#include "eng/FileUtils.h"
#include "eng/GLView.h"
#include "eng/Image.h"
#include "eng/Log.h"
#include "util/LocalizeUtil.h"
#include "util/SnsUtil.h"

using jvmtest::hostCalls;
using Calls = std::vector<std::string>;

namespace {

const char* const kStrings =
    "\"SNS_TEXT01\" = \"一\"; \"SNS_TEXT02\" = \"二\"; \"SNS_TEXT03\" = \"三\"; \"SNS_TEXT04\" = \"四\";"
    "\"STORE_URL_ANDROID\" = \"https://example.com/android\"; \"STORE_URL_IOS\" = "
    "\"https://example.com/ios\";";
const std::string kLong = "一\n\n二\n三\n四";
const std::string kShort = "思い出を探しにいこう！";
const std::string kLink = "https://example.com/android";

class ShareTest : public jvmtest::HostTest {
protected:
    void SetUp() override {
        LocalizedResetForTest();
        LocalizedInitFromText(kStrings);
        eng::setLogListener([this](const std::string&, const std::string& m) { logs.push_back(m); });
        char pattern[] = "/tmp/yomise-share-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        oldWritable = eng::FileUtils::getInstance()->getWritablePath();
        jvmtest::HostTest::SetUp();
    }
    void TearDown() override {
        eng::Director::destroyInstance();
        eng::FileUtils::getInstance()->setWritablePath(oldWritable);
        std::system(("rm -rf '" + dir + "'").c_str());
        eng::setLogListener(nullptr);
        LocalizedResetForTest();
        jvmtest::HostTest::TearDown();
    }

    // A drawing surface of 64 x 48 pixels with nothing on it.
    static void OpenView() {
        eng::GLView* view = eng::GLView::create("share test", 64, 48, true);
        ASSERT_NE(view, nullptr);
        eng::Director::getInstance()->setOpenGLView(view);
    }

    // The first log line that starts with `start`; the line count if none.
    size_t LogIndex(const std::string& start) const {
        for (size_t i = 0; i < logs.size(); ++i) {
            if (logs[i].rfind(start, 0) == 0)
                return i;
        }
        return logs.size();
    }

    std::vector<std::string> logs;
    std::string dir;
    std::string oldWritable;
};

TEST_F(ShareTest, EachTargetSharesItsMessageAndLinkWithThePictureOrWithout) {
    const std::string shot = "/data/yomise/screenshot.png";
    struct Case {
        int type;
        Calls withPicture, without;
        const char* plain;  // the wrapper of the share without a picture
    } cases[] = {
        {SnsUtil::FACEBOOK,
         {"UtilImpl.execFacebookWithImage|" + kLong + "|" + kLink + "|" + shot,
          "UtilImpl.removeFile|" + shot},
         {"UtilImpl.execFacebook|" + kLong + "|" + kLink},
         "execFacebook"},
        {SnsUtil::TWITTER,
         {"UtilImpl.execTweetWithImage|" + kLong + "|" + kLink + "|" + shot, "UtilImpl.removeFile|" + shot},
         {"UtilImpl.execTweet|" + kLong + "|" + kLink},
         "execTweet"},
        {SnsUtil::LINE,
         {"UtilImpl.execLineWithImage|" + kShort + "|" + kLink + "|" + shot, "UtilImpl.removeFile|" + shot},
         {"UtilImpl.execLine|" + kShort + "|" + kLink},
         "execLine"},
        {SnsUtil::KAKAOTALK,
         {"UtilImpl.execKakaotalkWithImage|" + kShort + "|" + kLink + "|" + shot,
          "UtilImpl.removeFile|" + shot},
         {"UtilImpl.execKakaotalk|" + kShort + "|" + kLink},
         "execKakaotalk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        jvmtest::clearHost();
        logs.clear();
        SnsUtil::shareCaptured(c.type, true, shot);
        EXPECT_EQ(hostCalls(), c.withPicture);
        EXPECT_EQ(LogIndex("Capture screen failed."), logs.size());
        bool tweet = c.type == SnsUtil::TWITTER;
        EXPECT_EQ(LogIndex("Tweet End") < logs.size(), tweet);
        if (tweet) {
            EXPECT_GT(LogIndex("Tweet End"), LogIndex("UtilImpl::execTweetWithImage out"));
            EXPECT_LT(LogIndex("Tweet End"), LogIndex("UtilImpl::removeFile in filename=" + shot));
        }
        jvmtest::clearHost();
        logs.clear();
        SnsUtil::shareCaptured(c.type, false, shot);
        EXPECT_EQ(hostCalls(), c.without);
        EXPECT_LT(LogIndex("Capture screen failed."), LogIndex(std::string("UtilImpl::") + c.plain + " in"));
    }
    jvmtest::clearHost();
    SnsUtil::shareCaptured(9, true, shot);
    EXPECT_EQ(hostCalls(), Calls{}) << "an unknown target shares nothing";
}

// A share button's whole work: the frame saved into the writable folder at
// the end of the frame, under the host's progress indicator, then shared
// with the picture, whose removal is asked for last.
TEST_F(ShareTest, ButtonCapturesTheFrameAndSharesIt) {
    OpenView();
    eng::FileUtils::getInstance()->setWritablePath(dir);
    const std::string shot = dir + "/screenshot.png";
    SnsUtil::captureAndShare(SnsUtil::TWITTER);
    EXPECT_EQ(hostCalls(), Calls{}) << "nothing before the frame is drawn";
    eng::Director::getInstance()->mainLoop(1.0f / 60.0f);
    EXPECT_EQ(hostCalls(), (Calls{"Dialog.showProgress", "Dialog.hideProgress",
                                  "UtilImpl.execTweetWithImage|" + kLong + "|" + kLink + "|" + shot,
                                  "UtilImpl.removeFile|" + shot}));
    eng::Image picture;  // the test host removes nothing
    ASSERT_TRUE(picture.initWithImageFile(shot));
    EXPECT_EQ(picture.getWidth(), 64);
    EXPECT_EQ(picture.getHeight(), 48);
}

// The picture cannot be kept: the writable folder cannot be made (a file
// stands in its way), or the screenshot's name leads to a full device, as on
// a full disk. The share goes out without it and nothing is removed.
TEST_F(ShareTest, FailedCaptureSharesWithoutAPicture) {
    const struct {
        const char* what;
        std::string writable;
        const char* linkTo;  // the writable folder's screenshot.png is a link to this, or nullptr
    } cases[] = {
        {"a file for the folder", "/blocker/data", nullptr},
        {"a full device", "/full", "/dev/full"},
    };
    OpenView();
    std::ofstream(dir + "/blocker") << "a file, not a folder";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string writable = dir + c.writable;
        if (c.linkTo) {
            ASSERT_EQ(mkdir(writable.c_str(), 0755), 0);
            ASSERT_EQ(symlink(c.linkTo, (writable + "/screenshot.png").c_str()), 0);
        }
        eng::FileUtils::getInstance()->setWritablePath(writable);
        jvmtest::clearHost();
        logs.clear();
        SnsUtil::captureAndShare(SnsUtil::LINE);
        eng::Director::getInstance()->mainLoop(1.0f / 60.0f);
        EXPECT_EQ(hostCalls(), (Calls{"Dialog.showProgress", "Dialog.hideProgress",
                                      "UtilImpl.execLine|" + kShort + "|" + kLink}));
        EXPECT_LT(LogIndex("Capture screen failed."), LogIndex("UtilImpl::execLine in"));
    }
}

}  // namespace
