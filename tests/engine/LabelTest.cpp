// Labels: measuring lines, Japanese text, alignment inside fixed dimensions,
// the pitch of the lines, a missing font and the characters a font has no
// glyph for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderFixture.h"
#include "eng/FileUtils.h"
#include "eng/Label.h"
#include "eng/Log.h"

using namespace eng;
using namespace render_test;

namespace {

const char* const kFont = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";

// Leftmost and rightmost frame columns in row y with any ink, or -1.
std::pair<int, int> inkColumns(int y) {
    std::vector<uint8_t> row(640 * 4);
    Director::getInstance()->getRenderer()->readPixels(0, y, 640, 1, row.data());
    int first = -1, last = -1;
    for (int x = 0; x < 640; ++x) {
        if (row[x * 4] > 128) {
            first = first < 0 ? x : first;
            last = x;
        }
    }
    return {first, last};
}

// The frame rows (from the bottom) where a run of inked rows starts, from
// the top of the frame down; and the inked pixels in all.
struct FrameInk {
    std::vector<int> runTops;
    int pixels = 0;
};

FrameInk frameInk() {
    std::vector<uint8_t> rgba(640 * 1136 * 4);
    Director::getInstance()->getRenderer()->readPixels(0, 0, 640, 1136, rgba.data());
    FrameInk ink;
    bool above = false;  // the row above had ink
    for (int y = 1135; y >= 0; --y) {
        int inked = 0;
        for (int x = 0; x < 640; ++x) inked += rgba[(y * 640 + x) * 4] > 128;
        if (inked > 0 && !above)
            ink.runTops.push_back(y);
        above = inked > 0;
        ink.pixels += inked;
    }
    return ink;
}

// The label drawn alone, white, its bottom left corner at (100, 100).
FrameInk drawnInk(Label* label) {
    label->setAnchorPoint(Vec2(0, 0));
    label->setPosition(100, 100);
    label->setTextColor(Color4B(255, 255, 255, 255));
    Node* root = Node::create();
    root->addChild(label);
    drawFrame(root);
    return frameInk();
}

}  // namespace

class LabelDrawing : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        if (!FileUtils::getInstance()->isFileExist(kFont)) {
            GTEST_SKIP() << "no test font at " << kFont;
        }
    }
};

TEST_F(LabelDrawing, LinesStackAndJapaneseTextRenders) {
    Label* one = Label::createWithTTF("Summer", kFont, 30);
    Label* two = Label::createWithTTF("Summer\nnight festival", kFont, 30);
    Label* japanese = Label::createWithTTF("夏祭り\n金魚すくい", kFont, 30);
    EXPECT_EQ(one->getStringNumLines(), 1);
    EXPECT_EQ(two->getStringNumLines(), 2);
    EXPECT_GT(one->getContentSize().height, 25);
    EXPECT_GT(two->getContentSize().height, one->getContentSize().height * 1.7f);
    EXPECT_GT(two->getContentSize().width, one->getContentSize().width);  // as wide as its widest line
    EXPECT_GT(japanese->getContentSize().width, 5 * 25);                  // five full-width glyphs
    EXPECT_EQ(japanese->getAnchorPoint(), Vec2(0.5f, 0.5f));
    Size before = one->getContentSize();
    one->setString("Summer\nnight");
    EXPECT_GT(one->getContentSize().height, before.height);  // the content size follows the text
    drainAutoreleasePool();
}

TEST_F(LabelDrawing, HorizontalAlignmentPlacesLinesInsideTheDimensions) {
    struct Case {
        TextHAlignment align;
        int minFirst, maxFirst;  // where the ink of the short line starts
    };
    // A 400-wide box from x 100 to 500; the short line is about 30 pixels wide.
    const Case cases[] = {
        {TextHAlignment::LEFT, 100, 115},
        {TextHAlignment::CENTER, 270, 300},
        {TextHAlignment::RIGHT, 450, 490},
    };
    for (const Case& c : cases) {
        Label* label = Label::createWithTTF("II\nIIIIIIII", kFont, 40, Size(400, 0), c.align);
        label->setAnchorPoint(Vec2(0, 0));
        label->setPosition(100, 100);
        label->setTextColor(Color4B(255, 255, 255, 255));
        EXPECT_EQ(label->getContentSize().width, 400);
        Node* root = Node::create();
        root->addChild(label);
        drawFrame(root);
        // The first line is the upper one; sample through its middle.
        int y = 100 + int(label->getContentSize().height * 0.75f);
        int first = inkColumns(y).first;
        EXPECT_GE(first, c.minFirst) << int(c.align);
        EXPECT_LE(first, c.maxFirst) << int(c.align);
        drainAutoreleasePool();
    }
}

// The test face's line skip is its size; a line height replaces it, in
// whole pixels, and 0 or less gives it back.
TEST_F(LabelDrawing, LineHeightSetsThePitchOfTheLines) {
    const struct {
        float lineHeight;
        int pitch;
    } cases[] = {{0, 30}, {42, 42}, {22.4f, 22}, {-5, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lineHeight);
        Label* label = Label::createWithTTF("口\n口\n口", kFont, 30);
        label->setLineHeight(c.lineHeight);
        EXPECT_EQ(label->getLineHeight(), c.pitch);
        EXPECT_EQ(label->getContentSize().height, 2 * c.pitch + 30);  // the last line keeps its own box
        FrameInk ink = drawnInk(label);
        ASSERT_EQ(ink.runTops.size(), 3u);
        EXPECT_EQ(ink.runTops[0] - ink.runTops[1], c.pitch);
        EXPECT_EQ(ink.runTops[1] - ink.runTops[2], c.pitch);
        drainAutoreleasePool();
    }
}

// Lines closer than the face's line box overlap their pictures, not their
// glyphs: the second line's empty top must not wipe out the first's
// descender.
TEST_F(LabelDrawing, LinesCloserThanTheLineBoxKeepEachOthersInk) {
    const int single = drawnInk(Label::createWithTTF("g", kFont, 40)).pixels;
    Label* two = Label::createWithTTF("g\ng", kFont, 40);
    two->setLineHeight(30);
    FrameInk ink = drawnInk(two);
    EXPECT_EQ(ink.runTops.size(), 2u) << "the glyphs themselves stay apart";
    EXPECT_NEAR(ink.pixels, 2 * single, single / 50);
    drainAutoreleasePool();
}

TEST_F(LabelDrawing, MissingFontLogsOnceAndShowsNothing) {
    int lines = 0;
    setLogListener([&](const std::string&, const std::string& message) {
        lines += message.find("no-such-font.ttf") != std::string::npos;
    });
    Label* a = Label::createWithTTF("hello", "no-such-font.ttf", 30);
    Label* b = Label::createWithTTF("world", "no-such-font.ttf", 30);
    b->setString("again");
    setLogListener(nullptr);
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(a->getContentSize(), Size());
    EXPECT_EQ(b->getContentSize(), Size());
    EXPECT_EQ(b->getLineHeight(), 0.0f);
    Node* root = Node::create();
    root->addChild(a);
    drawFrame(root);
    EXPECT_EQ(Director::getInstance()->getRenderer()->getDrawnQuads(), 0u);
    drainAutoreleasePool();
}

// The Japanese test face has no Hangul, which is the fault a language's own
// font exists to avoid.
TEST_F(LabelDrawing, GlyphsTheFontLacksAreFoundAndLoggedOncePerFont) {
    const struct {
        const char* text;
        std::vector<char32_t> missing;
    } cases[] = {
        {"夏祭り\nりんご飴 12:34", {}},
        {"金魚 한글 한", {0xD55C, 0xAE00}},  // each once, in order
        {"a\xff"
         "b\xe3\x81",
         {0xFFFD}},                  // a stray byte and a cut-off sequence
        {"\xc0\xaf", {0xFFFD}},      // an overlong "/"
        {"\xed\xa0\x80", {0xFFFD}},  // a surrogate
        {"\r\n", {}},
    };
    for (const auto& c : cases) {
        std::vector<char32_t> missing{1};
        EXPECT_TRUE(Label::findMissingGlyphs(c.text, kFont, missing)) << c.text;
        EXPECT_EQ(missing, c.missing) << c.text;
    }
    std::vector<char32_t> missing{1};
    EXPECT_FALSE(Label::findMissingGlyphs("x", "no-such-font.ttf", missing));
    EXPECT_TRUE(missing.empty());

    std::vector<std::string> lines;
    setLogListener([&](const std::string&, const std::string& m) {
        if (m.find("no glyph") != std::string::npos)
            lines.push_back(m);
    });
    Label* label = Label::createWithTTF("한", kFont, 30);
    label->setString("한글");
    Label::createWithTTF("글 한", kFont, 24);
    setLogListener(nullptr);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("U+D55C"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("U+AE00"), std::string::npos) << lines[1];
    EXPECT_GT(label->getContentSize().width, 0.0f) << "the text is still drawn, with boxes";
    drainAutoreleasePool();
}
