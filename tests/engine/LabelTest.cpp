// Labels: measuring lines, Japanese text, alignment inside fixed dimensions,
// a missing font and the characters a font has no glyph for.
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
