// Sprite frames from plist atlases: the four formats with rotated and
// trimmed frames, files whose picture comes from the metadata, and malformed
// files that log one line and keep what can be read.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "../common/DecimalCommaLocale.h"
#include "eng/Director.h"
#include "eng/FileUtils.h"
#include "eng/GLView.h"
#include "eng/Log.h"
#include "eng/Ref.h"
#include "eng/SpriteFrame.h"
#include "eng/SpriteFrameCache.h"
#include "eng/Texture2D.h"
#include "eng/TextureCache.h"

using eng::Rect;
using eng::Size;
using eng::SpriteFrame;
using eng::SpriteFrameCache;
using eng::Vec2;

namespace {

// The frames text goes in unescaped, so it must be well-formed key and dict pairs. The texture
// name is fixed to atlas.png, a text that the file test below searches for and replaces.
std::string plist(const std::string& frames, int format) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\"><dict><key>frames</key><dict>" +
           frames + "</dict><key>metadata</key><dict><key>format</key><integer>" + std::to_string(format) +
           "</integer><key>size</key><string>{256,256}</string>"
           "<key>textureFileName</key><string>atlas.png</string></dict></dict></plist>\n";
}

// Results can be joined with + to put several frames into one file, in that order.
std::string frame(const std::string& name, const std::string& body) {
    return "<key>" + name + "</key><dict>" + body + "</dict>";
}

// One frame to read: body is the XML inside the frame's dict, and the fields after it are what the
// cache must return. rect keeps the size as the file gives it, also when rotated is true.
struct FrameCase {
    const char* label;
    int format;
    std::string body;
    Rect rect;
    bool rotated;
    Vec2 offset;
    Size original;
};

// gtest builds a new fixture object for each test, so cache_ and logs_ start empty every time,
// while the director, the texture cache and the log listener are shared by the whole process.
class PlistTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The pictures loaded from files need the renderer.
        eng::Director* director = eng::Director::getInstance();
        // The director outlives the test, so the view is created only if no earlier test has done
        // so.
        if (!director->getOpenGLView()) {
            director->setOpenGLView(eng::GLView::create("test", 640, 1136, true));
        }
        // Frames read from a string are given this texture, so the tests can compare pointers
        // without loading a picture.
        texture_ = eng::TextureCache::getInstance()->getPlaceholder();
        eng::setLogListener(
            [this](const std::string&, const std::string& message) { logs_.push_back(message); });
    }
    void TearDown() override {
        // The listener points into this object and has to go before the object does. gtest calls
        // TearDown even after a failed ASSERT in the test body, so this is not skipped.
        eng::setLogListener(nullptr);
        cache_.removeSpriteFrames();
        eng::drainAutoreleasePool();
    }

    // The one frame of the case's file, read as the case says.
    void expectRead(const FrameCase& c) {
        SCOPED_TRACE(c.label);
        // Every case names its frame f.png; without this, a frame left by the previous case could
        // answer the lookup below.
        cache_.removeSpriteFrames();
        // A failed ASSERT returns from expectRead only, so the caller's loop still goes on to the
        // next case.
        ASSERT_EQ(
            cache_.addSpriteFramesWithData(plist(frame("f.png", c.body), c.format), texture_, "t.plist"), 1);
        SpriteFrame* f = cache_.getSpriteFrameByName("f.png");
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->getTexture(), texture_);
        EXPECT_EQ(f->getRect().origin, c.rect.origin);
        EXPECT_EQ(f->getRect().size, c.rect.size);
        EXPECT_EQ(f->isRotated(), c.rotated);
        EXPECT_EQ(f->getOffset(), c.offset);
        EXPECT_EQ(f->getOriginalSize(), c.original);
    }

    eng::Texture2D* texture_ = nullptr;
    SpriteFrameCache cache_;
    std::vector<std::string> logs_;
};

TEST_F(PlistTest, ReadsEveryFormatWithRotatedAndTrimmedFrames) {
    // The cases also fix some details of reading. In format 0 an originalHeight of -26 comes back
    // as 26, and without original size or offset keys the frame's own 8 by 6 and a zero offset are
    // used. Format 1 has spaces inside its braces. The rotated frames keep width and height in the
    // file's order: {16,8} stays 16 by 8.
    const FrameCase cases[] = {
        {"format 0, trimmed", 0,
         "<key>x</key><integer>2</integer><key>y</key><integer>4</integer><key>width</key><integer>10</"
         "integer>"
         "<key>height</key><integer>20</integer><key>offsetX</key><real>1.5</real><key>offsetY</"
         "key><real>-2</real>"
         "<key>originalWidth</key><integer>12</integer><key>originalHeight</key><integer>-26</integer>",
         Rect(2, 4, 10, 20), false, Vec2(1.5f, -2), Size(12, 26)},
        {"format 0, untrimmed", 0,
         "<key>x</key><integer>0</integer><key>y</key><integer>0</integer><key>width</key><integer>8</"
         "integer>"
         "<key>height</key><integer>6</integer>",
         Rect(0, 0, 8, 6), false, Vec2(), Size(8, 6)},
        {"format 1", 1,
         "<key>frame</key><string>{{ 0, 1 }, { 5, 6 }}</string><key>offset</key><string>{0,0}</string>"
         "<key>sourceSize</key><string>{5,6}</string>",
         Rect(0, 1, 5, 6), false, Vec2(), Size(5, 6)},
        {"format 2, rotated and trimmed", 2,
         "<key>frame</key><string>{{30,40},{16,8}}</string><key>offset</key><string>{-1,3}</string>"
         "<key>rotated</key><true/><key>sourceColorRect</key><string>{{0,0},{16,8}}</string>"
         "<key>sourceSize</key><string>{18,14}</string>",
         Rect(30, 40, 16, 8), true, Vec2(-1, 3), Size(18, 14)},
        {"format 3, rotated and trimmed", 3,
         "<key>aliases</key><array/><key>spriteOffset</key><string>{2,-1}</string>"
         "<key>spriteSize</key><string>{7,9}</string><key>spriteSourceSize</key><string>{11,13}</string>"
         "<key>textureRect</key><string>{{1,2},{7,9}}</string><key>textureRotated</key><true/>",
         Rect(1, 2, 7, 9), true, Vec2(2, -1), Size(11, 13)},
    };
    for (const FrameCase& c : cases) expectRead(c);
    // expectRead does not empty logs_, so this covers all the cases above at once.
    EXPECT_TRUE(logs_.empty());
    // An unknown name gives null, which the malformed-file test uses to tell that a bad frame was
    // dropped.
    EXPECT_EQ(cache_.getSpriteFrameByName("unknown.png"), nullptr);
}

// With the Java host in a German session the process's locale reads "1,5"
// as a number: "{30,40}" must still be two numbers and "{0.5,...}" a half.
TEST_F(PlistTest, BraceNumbersAreReadTheSameInADecimalCommaLocale) {
    // Declared ahead of the cases so that it lives until the end of the test and covers every
    // read.
    decimalcomma::Scope locale;
    std::string why;
    ASSERT_TRUE(locale.Enter(why)) << why;
    // The cases cover brace strings with whole numbers, brace strings with fractions, and plain
    // real elements. The last one has no offsetY and no original size, so it expects 0 for the
    // first and the frame's own 10.75 by 20 for the second. All the fractions are exact in binary,
    // so they can be compared without rounding trouble.
    const FrameCase cases[] = {
        {"whole numbers", 2,
         "<key>frame</key><string>{{30,40},{16,8}}</string><key>offset</key><string>{-1,3}</string>"
         "<key>sourceSize</key><string>{18,14}</string>",
         Rect(30, 40, 16, 8), false, Vec2(-1, 3), Size(18, 14)},
        {"fractions", 2,
         "<key>frame</key><string>{{30.5,40},{16,8.25}}</string><key>offset</key><string>{-1.5,3}</string>"
         "<key>sourceSize</key><string>{18,14.5}</string>",
         Rect(30.5f, 40, 16, 8.25f), false, Vec2(-1.5f, 3), Size(18, 14.5f)},
        {"format 0 reals", 0,
         "<key>x</key><real>2.5</real><key>y</key><integer>4</integer><key>width</key><real>10.75</real>"
         "<key>height</key><integer>20</integer><key>offsetX</key><real>1.5</real>",
         Rect(2.5f, 4, 10.75f, 20), false, Vec2(1.5f, 0), Size(10.75f, 20)},
    };
    for (const FrameCase& c : cases) expectRead(c);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(logs_.empty()) << logs_.front();
}

TEST_F(PlistTest, AliasesNameTheSameRegion) {
    std::string body =
        "<key>aliases</key><array><string>other.png</string></array><key>spriteOffset</key><string>{0,0}</"
        "string>"
        "<key>spriteSize</key><string>{4,4}</string><key>spriteSourceSize</key><string>{4,4}</string>"
        "<key>textureRect</key><string>{{8,0},{4,4}}</string><key>textureRotated</key><false/>";
    // The return value counts names, not regions: main.png and its one alias make 2.
    EXPECT_EQ(cache_.addSpriteFramesWithData(plist(frame("main.png", body), 3), texture_, "t.plist"), 2);
    ASSERT_NE(cache_.getSpriteFrameByName("other.png"), nullptr);
    EXPECT_EQ(cache_.getSpriteFrameByName("other.png")->getRect().origin, Vec2(8, 0));
}

// One faulty file: added is the number of frames that must still be read, and problem is a piece
// of text that its single log line must contain.
struct BadCase {
    const char* label;
    std::string xml;
    int added;
    const char* problem;
};

TEST_F(PlistTest, MalformedFilesLogOneLineAndKeepTheGoodFrames) {
    std::string good = frame("good.png", "<key>frame</key><string>{{0,0},{4,4}}</string>");
    // Format 0 keeps its rectangle in four separate keys, so the bad number case needs its own
    // good frame; the frame string above serves format 2.
    std::string good0 = frame("good.png",
                              "<key>x</key><integer>0</integer><key>y</key><integer>0</integer>"
                              "<key>width</key><integer>4</integer><key>height</key><integer>4</integer>");
    std::string valid = plist(good, 2);
    // The first four cases spoil the whole file, so nothing is added, not even the good frame
    // under format 7. In the other five the bad frame comes before the good one, so the reader has
    // to carry on after the fault to reach a count of 1. The bad number frame also lacks y, width
    // and height, yet only one line, about x, is expected.
    const BadCase cases[] = {
        {"not XML", "this is not a plist {", 0, "not XML"},
        {"truncated", valid.substr(0, valid.size() / 2), 0, "not XML"},
        {"no frames", "<plist><dict><key>metadata</key><dict/></dict></plist>", 0, "no 'frames'"},
        {"unknown format", plist(good, 7), 0, "format '7'"},
        {"bad rect string", plist(frame("bad.png", "<key>frame</key><string>{{1,2},{3}}</string>") + good, 2),
         1, "bad 'frame' value '{{1,2},{3}}'"},
        {"missing rect", plist(frame("bad.png", "<key>offset</key><string>{0,0}</string>") + good, 2), 1,
         "missing 'frame'"},
        {"bad number", plist(frame("bad.png", "<key>x</key><string>12px</string>") + good0, 0), 1, "bad 'x'"},
        {"frame not a dict", plist("<key>bad.png</key><string>x</string>" + good, 2), 1, "not a dictionary"},
        {"negative size",
         plist(frame("bad.png", "<key>frame</key><string>{{0,0},{-4,4}}</string>") + good, 2), 1, "negative"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Both are emptied for each case: good.png would otherwise remain from the case before,
        // and the check for exactly one log line would count older lines.
        cache_.removeSpriteFrames();
        logs_.clear();
        EXPECT_EQ(cache_.addSpriteFramesWithData(c.xml, texture_, "broken.plist"), c.added);
        EXPECT_EQ(cache_.getSpriteFrameByName("bad.png"), nullptr);
        // This guards the indexing below. Being in the test body itself, a failure here ends the
        // test and skips the remaining cases.
        ASSERT_EQ(logs_.size(), 1u);
        EXPECT_NE(logs_[0].find("broken.plist"), std::string::npos) << logs_[0];
        EXPECT_NE(logs_[0].find(c.problem), std::string::npos) << logs_[0];
    }
}

TEST_F(PlistTest, FileTakesItsPictureFromItsOwnFolder) {
    // mkdtemp writes the final name over the X characters, so the pattern must be a writable
    // array, and dir is copied from it only after the call.
    char pattern[] = "/tmp/plist-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    std::string dir = pattern;
    // atlas.png is the picture named in the metadata, unnamed.png the one found through the
    // plist's own name. At 4 by 4 pixels both hold the 2 by 2 frames used below.
    for (const char* picture : {"/atlas.png", "/unnamed.png"}) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
        IMG_SavePNG(s, (dir + picture).c_str());
        SDL_FreeSurface(s);
    }
    std::string frames = frame("a.png", "<key>frame</key><string>{{0,0},{2,2}}</string>");
    std::string named = plist(frames, 2);
    // Only the file name counts: the picture is looked for next to the plist.
    size_t at = named.find("atlas.png");
    // 9 is the length of "atlas.png". No elsewhere folder is made in this test, so following the
    // path literally could not give the expected picture. The temporary stream is closed at the
    // end of the statement, so the file is complete before it is read.
    std::ofstream(dir + "/named.plist") << named.replace(at, 9, "../elsewhere/atlas.png");
    // A name other than a.png lets the frames of both files sit in the cache together.
    std::string unnamed = plist(frame("b.png", "<key>frame</key><string>{{0,0},{2,2}}</string>"), 2);
    std::string entry = "<key>textureFileName</key><string>atlas.png</string>";
    // With the key and its value cut out, the picture has to come from the plist's name:
    // unnamed.plist leads to unnamed.png.
    std::ofstream(dir + "/unnamed.plist") << unnamed.replace(unnamed.find(entry), entry.size(), "");

    EXPECT_EQ(cache_.addSpriteFramesWithFile(dir + "/named.plist"), 1);
    EXPECT_EQ(cache_.addSpriteFramesWithFile(dir + "/unnamed.plist"), 1);
    // A texture passed in does not help when the plist itself cannot be found: no frames are added
    // and one line is logged.
    EXPECT_EQ(cache_.addSpriteFramesWithFile(dir + "/absent.plist", texture_), 0);

    EXPECT_EQ(cache_.getSpriteFrameByName("a.png")->getTexture()->getPath(), dir + "/atlas.png");
    EXPECT_EQ(cache_.getSpriteFrameByName("b.png")->getTexture()->getPath(), dir + "/unnamed.png");
    // Only the absent file may log; the two files before it must be read silently.
    ASSERT_EQ(logs_.size(), 1u);
    EXPECT_NE(logs_[0].find("absent.plist"), std::string::npos) << logs_[0];

    // Below a root named relative to the working folder, the same picture.
    eng::Texture2D* atlas = cache_.getSpriteFrameByName("a.png")->getTexture();
    // The working folder and the resource roots belong to the whole process, so both are saved
    // here and put back below. The checks in between are EXPECTs, which do not return early and so
    // cannot skip the restoring.
    std::string cwd = std::filesystem::current_path().string();
    std::filesystem::current_path("/tmp");
    std::vector<std::string> roots = eng::FileUtils::getInstance()->getResourceRoots();
    // Dropping the 5 characters of "/tmp/" leaves just the folder's name, which is valid relative
    // to the working folder set above.
    eng::FileUtils::getInstance()->setResourceRoots({dir.substr(5)});
    // a.png must leave the cache first, or the lookup below could return the frame read through
    // the absolute path.
    cache_.removeSpriteFrames();
    EXPECT_EQ(cache_.addSpriteFramesWithFile("named.plist"), 1);
    // The same pointer shows that the relative spelling of the path led to the texture already
    // loaded, not to a second copy.
    EXPECT_EQ(cache_.getSpriteFrameByName("a.png")->getTexture(), atlas);
    eng::FileUtils::getInstance()->setResourceRoots(roots);
    std::filesystem::current_path(cwd);
    std::filesystem::remove_all(dir);
}

}  // namespace
