// tavin::Util: the letterbox margin and the banner height for several
// screens, the density choice, the texts (platform keys, share message,
// zero fill), the font correction, and the button makers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "eng/Director.h"
#include "eng/FileUtils.h"
#include "eng/GLView.h"
#include "eng/KeyValueStore.h"
#include "eng/Label.h"
#include "eng/Log.h"
#include "eng/Texture2D.h"
#include "ui/TavinButton.h"
#include "util/LocalizeUtil.h"
#include "util/TavinUtil.h"

namespace {

class TavinUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::setLogQuiet(true);
        eng::KeyValueStore::openAt("");
        view = eng::GLView::create("util test", 640, 1136, true);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // null view.
        ASSERT_NE(view, nullptr);
        eng::Director::getInstance()->setOpenGLView(view);
    }
    void TearDown() override {
        eng::Director::destroyInstance();
        // The next user of the text table loads the real strings file again.
        LocalizedResetForTest();
        eng::setLogQuiet(false);
    }
    // The design size stays 640 x 1136, so a case differs only in the frame's shape and the
    // policy. Both calls are needed, because the margins depend on frame, design and policy
    // together.
    void Screen(float w, float h, eng::ResolutionPolicy policy) {
        view->setFrameSize(w, h);
        view->setDesignResolutionSize(640, 1136, policy);
    }
    // The reset comes first so that keys from an earlier text don't survive. The share message
    // test loads three texts in a row and relies on missing keys being really missing.
    static void Texts(const std::string& file) {
        LocalizedResetForTest();
        LocalizedInitFromText(file);
    }

    eng::GLView* view = nullptr;
};

}  // namespace

TEST_F(TavinUtilTest, LetterboxMarginAndBannerHeightForEachScreen) {
    using P = eng::ResolutionPolicy;
    // With SHOW_ALL the smaller ratio sets the scale. For 1440 x 2960 that is 1440 / 640 = 2.25,
    // the picture is 1136 * 2.25 = 2556 high, and each band is (2960 - 2556) / 2 = 202 pixels.
    // Only the banner's part beyond the band counts, at least 0, turned into units by 640 / frame
    // width: (300 - 202) * 640 / 1440 is about 43.6. At 768 x 1024 the width ratio is still used,
    // giving 75, although the picture's scale comes from the height.
    const struct {
        float w, h;
        P policy;
        float blankW, blankH;
        float banner;  // host banner in pixels
        float bannerUnits;
    } cases[] = {
        {640, 1136, P::SHOW_ALL, 0, 0, 100, 100},                            // the design's own shape
        {1080, 1920, P::SHOW_ALL, 0, 1.5f, 150, (150 - 1.5f) * 640 / 1080},  // a little taller
        {1440, 2960, P::SHOW_ALL, 0, 202, 168, 0},  // the band is taller than the banner
        {1440, 2960, P::SHOW_ALL, 0, 202, 300, (300 - 202) * 640.0f / 1440},
        {768, 1024, P::SHOW_ALL, 95.5493f, 0, 90, 90 * 640.0f / 768},  // wider: bands left and right
        {768, 1024, P::NO_BORDER, 0, 0, 90, 90 * 640.0f / 768},        // cropped: no band at all
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " banner " << c.banner);
        Screen(c.w, c.h, c.policy);
        eng::Size blank = tavin::Util::getBlankSize();
        EXPECT_NEAR(blank.width, c.blankW, 1e-3f);
        EXPECT_NEAR(blank.height, c.blankH, 1e-3f);
        EXPECT_NEAR(tavin::Util::getAdBannerHeightFor(c.banner), c.bannerUnits, 1e-3f);
    }
    EXPECT_EQ(tavin::Util::getAdBannerHeight(), 0.0f) << "no host: no banner";
    EXPECT_EQ(tavin::Util::getAdIconHeight(), 0.0f);
    // The string starts non-empty to show that the call overwrites it even when there is no name
    // to give.
    std::string name = "stale";
    tavin::Util::getAppName(name);
    EXPECT_EQ(name, "");
}

TEST_F(TavinUtilTest, DensityFollowsTheFrameSize) {
    // Density 0 needs both a width of at least 540 and a height of at least 960. One pixel less on
    // either side gives 1, as 539 x 960 and 540 x 959 show.
    const struct {
        float w, h;
        int density;
    } cases[] = {{540, 960, 0}, {539, 960, 1}, {540, 959, 1}, {640, 1136, 0}, {320, 480, 1}};
    for (const auto& c : cases) {
        Screen(c.w, c.h, eng::ResolutionPolicy::SHOW_ALL);
        EXPECT_EQ(tavin::Util::getCurrentResolution(), c.density) << c.w << "x" << c.h;
    }
    // This runs on the 320 x 480 frame the last case left behind and must replace the 640 x 1136
    // design size that Screen set.
    tavin::Util::setDesignResolutionSize();
    EXPECT_EQ(view->getDesignResolutionSize(), eng::Size(320, 480));
}

TEST_F(TavinUtilTest, PlatformTextsAndTheShareMessage) {
    // SNS_TEXT02 and SNS_TEXT04 are left out, and a missing text counts as empty. The message is
    // text 1, two newlines, text 2, a newline, text 3, a newline, text 4, so the gaps keep their
    // newlines: "one", three newlines, "three", one newline.
    Texts("\"STORE_URL_IOS\" = \"ios\";\n\"SNS_TEXT01\" = \"one\";\n\"SNS_TEXT03\" = \"three\";");
    EXPECT_STREQ(tavin::Util::getPlatformCString("STORE_URL_IOS", "STORE_URL_ANDROID"), "")
        << "the iOS text is never taken";
    EXPECT_EQ(tavin::Util::getSnsMessage(), "one\n\n\nthree\n");
    Texts(
        "\"STORE_URL_ANDROID\" = \"android\";\n\"SNS_TEXT01\" = \"a\";\n\"SNS_TEXT02\" = \"b\";\n"
        "\"SNS_TEXT03\" = \"c\";\n\"SNS_TEXT04\" = \"d\";");
    EXPECT_STREQ(tavin::Util::getPlatformCString("STORE_URL_IOS", "STORE_URL_ANDROID"), "android");
    EXPECT_EQ(tavin::Util::getSnsMessage(), "a\n\nb\nc\nd");
    // With no texts at all, only the four separating newlines remain.
    Texts("");
    EXPECT_EQ(tavin::Util::getSnsMessage(), "\n\n\n\n");
}

TEST_F(TavinUtilTest, ZeroFillAndFontCorrection) {
    // The minus sign counts toward the width, so -5 in width 3 is -05. Longer numbers are not cut,
    // and a width of zero or less adds nothing. The smallest int is written as -2147483647 - 1
    // because 2147483648 alone doesn't fit an int.
    const struct {
        int value, width;
        const char* text;
    } fills[] = {{5, 2, "05"},   {12, 2, "12"}, {123, 2, "123"}, {0, 3, "000"},
                 {-5, 3, "-05"}, {7, 0, "7"},   {7, -4, "7"},    {-2147483647 - 1, 2, "-2147483648"}};
    for (const auto& f : fills) EXPECT_EQ(tavin::Util::getZeroFill(f.value, f.width), f.text) << f.value;
    EXPECT_EQ(tavin::Util::getZeroFill(1, 1 << 30).size(), 64u) << "a stray width is capped";

    // Types 1, 2 and 3 shift the text. Type 0 and the values outside that range, negative ones
    // included, must give 0.
    const struct {
        int type;
        float dy;
    } fonts[] = {{0, 0}, {1, 4}, {2, 4}, {3, -8}, {4, 0}, {-1, 0}, {99, 0}};
    for (const auto& f : fonts) EXPECT_EQ(tavin::Util::getFontLocalizeDiffHeight(f.type), f.dy) << f.type;
}

TEST_F(TavinUtilTest, ButtonsFromPicturesAndWithTitles) {
    const char* res = std::getenv("YOMISE_RESOURCES");
    // Without the resource directory the test fails instead of being skipped. The check also keeps
    // a null pointer from being turned into a string on the next line.
    ASSERT_TRUE(res && *res);
    eng::FileUtils::getInstance()->setResourceRoots({res});
    EXPECT_EQ(tavin::Util::createButton("no_such_picture.png"), nullptr);

    tavin::Button* plain = tavin::Util::createButton("titlebutton.png");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getPreferredSize(), plain->getContentSize());
    EXPECT_EQ(plain->getTitleLabel(), nullptr);

    tavin::Button* titled = tavin::Util::createButtonWithString("OK", 24, 200, 60);
    ASSERT_NE(titled, nullptr);
    ASSERT_NE(titled->getTitleLabel(), nullptr);
    EXPECT_EQ(titled->getTitleLabel()->getString(), "OK");
    // The box is 200 wide, so a touch at x 100, which is 220 left of the position, lies outside
    // it, and one at the position itself lies inside.
    titled->setPosition(320, 568);
    EXPECT_FLOAT_EQ(titled->getBoundingBox().size.width, 200);
    EXPECT_FLOAT_EQ(titled->getBoundingBox().size.height, 60);
    // Kept to tell the pressed picture from the normal one, and to check that the normal one
    // returns after the release.
    eng::Texture2D* normal = titled->getTexture();
    EXPECT_FALSE(titled->touchBegan(eng::Vec2(100, 568)));
    EXPECT_TRUE(titled->touchBegan(eng::Vec2(320, 568)));
    EXPECT_NE(titled->getTexture(), normal) << "the pressed picture while held";
    EXPECT_GT(titled->getBoundingBox().size.width, 200) << "zoomed while held";
    EXPECT_FALSE(titled->touchEnded(eng::Vec2(100, 568))) << "released off the button";
    EXPECT_EQ(titled->getTexture(), normal);
    // A press that ended off the button must not block the next one. This release is 10 units off
    // the press point but still on the button, so it counts as a click.
    EXPECT_TRUE(titled->touchBegan(eng::Vec2(320, 568)));
    EXPECT_TRUE(titled->touchEnded(eng::Vec2(330, 570)));
}
