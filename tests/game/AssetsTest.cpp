// The generated Resources folder against the lists of what the program loads
// (assetgen/manifest_*.txt): pictures and atlas frames, sounds, and each
// language's strings keys and font, each read back through the engine or the
// game's own parser.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "eng/AudioEngine.h"
#include "eng/Director.h"
#include "eng/FileUtils.h"
#include "eng/GLView.h"
#include "eng/KeyValueStore.h"
#include "eng/Label.h"
#include "eng/Log.h"
#include "eng/Ref.h"
#include "eng/Renderer.h"
#include "eng/SpriteFrame.h"
#include "eng/SpriteFrameCache.h"
#include "eng/Texture2D.h"
#include "eng/TextureCache.h"
#include "util/LocalizeUtil.h"
#include "util/TavinUtil.h"

namespace {

std::string env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The non-blank lines of assetgen/<file>; a manifest that is missing or
// empty fails the test that needs it.
std::vector<std::string> manifest(const std::string& file) {
    std::string source = env("YOMISE_SOURCE_DIR");
    std::vector<std::string> lines;
    if (source.empty()) {
        ADD_FAILURE() << "YOMISE_SOURCE_DIR is not set, so assetgen/" << file << " cannot be found";
        return lines;
    }
    std::ifstream in(source + "/assetgen/" + file);
    for (std::string line; std::getline(in, line);) {
        line = trim(line, " \t\r\n");
        if (!line.empty() && line[0] != '#')
            lines.push_back(line);
    }
    if (lines.empty())
        ADD_FAILURE() << "manifest " << source << "/assetgen/" << file << " is missing or empty";
    return lines;
}

struct Picture {
    std::string name;
    std::string atlas;  // "textureListN" for an atlas frame, "" for a file of its own
    bool words;         // drawn once per language, found in the language's folder
};

std::vector<Picture> pictures() {
    std::vector<Picture> out;
    for (const std::string& line : manifest("manifest_pictures.txt")) {
        std::istringstream words(line);
        std::string name, kind, extra, more;
        words >> name >> kind >> extra >> more;
        bool worded = extra == "words";
        bool tail = more.empty() && (extra.empty() || worded);
        if (kind == "file" && tail) {
            out.push_back({name, "", worded});
        } else if (kind.rfind("frame:", 0) == 0 && kind.size() > 6 && tail) {
            out.push_back({name, kind.substr(6), worded});
        } else {
            ADD_FAILURE() << "manifest_pictures.txt: not 'NAME file|frame:ATLAS [words]': " << line;
        }
    }
    return out;
}

// The frame names a plist lists: every <key> that names a picture.
std::vector<std::string> plistFrameNames(const std::string& xml) {
    std::vector<std::string> names;
    for (size_t at = xml.find("<key>"); at != std::string::npos; at = xml.find("<key>", at)) {
        at += 5;
        size_t end = xml.find("</key>", at);
        if (end == std::string::npos)
            break;
        std::string key = xml.substr(at, end - at);
        if (endsWith(key, ".png"))
            names.push_back(key);
    }
    return names;
}

// Whether a frame's region, as it lies in the texture, stays inside it.
bool insideTexture(const eng::SpriteFrame* frame) {
    const eng::Rect& r = frame->getRect();
    float w = frame->isRotated() ? r.size.height : r.size.width;
    float h = frame->isRotated() ? r.size.width : r.size.height;
    const eng::Texture2D* t = frame->getTexture();
    return r.origin.x >= 0 && r.origin.y >= 0 && w > 0 && h > 0 && r.origin.x + w <= t->getPixelsWide() &&
           r.origin.y + h <= t->getPixelsHigh();
}

class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        resources = env("YOMISE_RESOURCES");
        if (resources.empty() || !std::filesystem::is_directory(resources)) {
            GTEST_SKIP() << "no Resources folder (YOMISE_RESOURCES='" << resources
                         << "'); generate the assets to run these checks";
        }
        eng::FileUtils* files = eng::FileUtils::getInstance();
        savedRoots = files->getResourceRoots();
        savedPaths = files->getSearchPaths();
        files->setResourceRoots({resources});
        files->setSearchPaths({"sound"});
        if (!eng::Director::getInstance()->getOpenGLView()) {
            eng::Director::getInstance()->setOpenGLView(eng::GLView::create("t", 640, 1136, true));
        }
        eng::setLogListener(
            [this](const std::string&, const std::string& message) { logs.push_back(message); });
    }
    void TearDown() override {
        if (resources.empty() || !std::filesystem::is_directory(resources))
            return;
        eng::setLogListener(nullptr);
        eng::SpriteFrameCache::getInstance()->removeSpriteFrames();
        eng::drainAutoreleasePool();  // what the end of a frame would do
        eng::FileUtils::getInstance()->setResourceRoots(savedRoots);
        eng::FileUtils::getInstance()->setSearchPaths(savedPaths);
    }

    // Loads an atlas once through the engine; a plist the parser complains
    // about, or one that yields fewer frames than it lists, fails here.
    void loadAtlas(const std::string& atlas) {
        if (!loadedAtlases.insert(atlas).second)
            return;
        std::string plist = atlas + ".plist";
        std::string xml = eng::FileUtils::getInstance()->getStringFromFile(plist);
        ASSERT_FALSE(xml.empty()) << plist << " is missing from " << resources;
        logs.clear();
        int added = eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist);
        for (const std::string& line : logs) ADD_FAILURE() << plist << ": " << line;
        EXPECT_EQ(added, int(plistFrameNames(xml).size())) << plist << ": frames parsed versus frames listed";
    }

    // The frame if it exists and comes from the named atlas's picture.
    const eng::SpriteFrame* frameOf(const std::string& name, const std::string& atlas) {
        const eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
        if (!frame)
            return nullptr;
        return endsWith(frame->getTexture()->getPath(), "/" + atlas + ".png") ? frame : nullptr;
    }

    std::string resources;
    std::vector<std::string> savedRoots, savedPaths;
    std::vector<std::string> logs;
    std::set<std::string> loadedAtlases;
};

TEST_F(AssetsTest, EverySoundDecodes) {
    for (const std::string& name : manifest("manifest_sounds.txt")) {
        EXPECT_TRUE(eng::FileUtils::getInstance()->isFileExist("sound/" + name))
            << name << " is not in sound/";
        EXPECT_TRUE(eng::AudioEngine::getInstance()->canDecode(name)) << name << " does not decode";
    }
}

// The keys of one strings file, as the game's parser reads it; a key
// defined twice is reported, since the parser silently keeps the first.
std::map<std::string, std::string> parseStrings(const std::string& text, const std::string& file) {
    std::map<std::string, std::string> table;
    for (const std::string& statement : split(removeBlockComments(text), ";")) {
        std::vector<std::string> kv = splitKeyValue(statement);
        if (kv.size() != 2)
            continue;
        if (!table.emplace(kv[0], kv[1]).second)
            ADD_FAILURE() << file << ": " << kv[0] << " is defined twice";
    }
    return table;
}

// The shipped languages and what the game makes of each: the LocalizeType
// it stores and the offset it adds to the y of every label.
const struct Language {
    const char* code;
    int type;
    float labelOffset;
} kLanguages[] = {
    {"jp", 0, 0.0f}, {"cn", 1, 4.0f}, {"tw", 2, 4.0f}, {"kr", 3, -8.0f}, {"us", 4, 0.0f},
};

std::string hexList(const std::vector<char32_t>& codePoints) {
    std::string out;
    char one[16];
    for (char32_t cp : codePoints) {
        std::snprintf(one, sizeof one, " U+%04X", unsigned(cp));
        out += one;
    }
    return out;
}

class LanguageTest : public AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        if (IsSkipped())
            return;
        eng::KeyValueStore::openAt("");
    }
    void TearDown() override {
        LocalizedResetForTest();
        AssetsTest::TearDown();
    }
    // A launch with --lang code: the language's folder is the second root.
    // The frames of the last language's atlases go, as a new process starts
    // without them.
    void Launch(const Language& l) {
        eng::FileUtils* files = eng::FileUtils::getInstance();
        files->setResourceRoots({resources, resources + "/lang/" + l.code});
        files->setSearchPaths({"sound"});
        eng::SpriteFrameCache::getInstance()->removeSpriteFrames();
        loadedAtlases.clear();
        LocalizedResetForTest();
        LocalizedInit();
    }
    std::string folderOf(const Language& l) const {
        return resources + "/lang/" + l.code + "/localize_" + l.code + "/";
    }
};

// The atlases that hold a picture with words, and so are one a language.
std::set<std::string> wordedAtlases(const std::vector<Picture>& all) {
    std::set<std::string> atlases;
    for (const Picture& p : all) {
        if (p.words && !p.atlas.empty())
            atlases.insert(p.atlas);
    }
    return atlases;
}

// Each language finds every picture as the game does, through its folder
// on the search path; a picture with words must come from that folder,
// never from the top of the resources, which is searched first.
TEST_F(LanguageTest, EveryPictureTheProgramLoadsExistsInEveryLanguage) {
    const std::vector<Picture> all = pictures();
    const std::set<std::string> perLanguage = wordedAtlases(all);
    for (const Language& l : kLanguages) {
        SCOPED_TRACE(l.code);
        Launch(l);
        for (const Picture& p : all) {
            const std::string file = p.atlas.empty() ? p.name : p.atlas + ".png";
            const bool own = p.atlas.empty() ? p.words : perLanguage.count(p.atlas) > 0;
            const std::string path = eng::FileUtils::getInstance()->fullPathForFilename(file);
            EXPECT_EQ(path.rfind(folderOf(l), 0) == 0, own)
                << file << " is found at " << path << (own ? ", not in the language's folder" : "");
            if (p.atlas.empty()) {
                eng::Texture2D* t = eng::TextureCache::getInstance()->addImage(p.name);
                EXPECT_FALSE(t->isPlaceholder()) << p.name << " is missing or does not decode";
                continue;
            }
            loadAtlas(p.atlas);
            EXPECT_NE(frameOf(p.name, p.atlas), nullptr) << p.name << " is not a frame of " << p.atlas;
        }
    }
}

TEST_F(LanguageTest, EveryAtlasFrameLiesInsideItsPictureInEveryLanguage) {
    std::set<std::string> atlases;
    for (const Picture& p : pictures()) {
        if (!p.atlas.empty())
            atlases.insert(p.atlas);
    }
    for (const Language& l : kLanguages) {
        SCOPED_TRACE(l.code);
        Launch(l);
        for (const std::string& atlas : atlases) {
            loadAtlas(atlas);
            std::string xml = eng::FileUtils::getInstance()->getStringFromFile(atlas + ".plist");
            for (const std::string& name : plistFrameNames(xml)) {
                const eng::SpriteFrame* frame = frameOf(name, atlas);
                if (!frame) {
                    ADD_FAILURE() << name << " of " << atlas
                                  << ": dropped by the parser, or taken by another atlas";
                    continue;
                }
                EXPECT_FALSE(frame->getTexture()->isPlaceholder())
                    << atlas << ".png is missing or does not decode";
                EXPECT_TRUE(insideTexture(frame)) << name << " reaches outside " << atlas << ".png";
            }
        }
    }
}

TEST_F(LanguageTest, EachLanguageLoadsItsTextsStoresItsTypeAndBringsItsFont) {
    const std::vector<std::string> keys = manifest("manifest_keys.txt");
    const char* const kMissing = "(missing)";
    for (const Language& l : kLanguages) {
        SCOPED_TRACE(l.code);
        eng::KeyValueStore::getInstance()->setIntegerForKey("LocalizeType", 99);  // a previous run's
        Launch(l);
        EXPECT_EQ(tavin::Util::getLoacalize(), l.type);
        EXPECT_EQ(tavin::Util::getFontLocalizeDiffHeight(tavin::Util::getLoacalize()), l.labelOffset);
        for (const std::string& key : keys)
            EXPECT_NE(LocalizedString(key.c_str(), kMissing), kMissing) << key;
        parseStrings(readFile(folderOf(l) + "Localizable.strings"), l.code);  // reports keys defined twice
        // Every label names "font.ttf"; it must be the one beside the texts.
        EXPECT_EQ(eng::FileUtils::getInstance()->fullPathForFilename("font.ttf"), folderOf(l) + "font.ttf");
        EXPECT_TRUE(std::filesystem::is_regular_file(folderOf(l) + "font-LICENSE.txt"))
            << "the font's licence is missing";
    }
}

// The middle row of the ink of a label drawn alone in a 640 x 1136 frame, in
// frame rows from the bottom; -1 with no ink.
float inkMiddleRow(eng::Label* label) {
    eng::Renderer* r = eng::Director::getInstance()->getRenderer();
    r->setViewport(640, 1136, 1.0f, 0.0f, 0.0f, 1136.0f);
    r->clear(eng::Color4B(0, 0, 0, 255));
    label->visit(r, eng::AffineTransform::IDENTITY, false);
    r->render();
    std::vector<uint8_t> rows(640 * 1136 * 4);
    r->readPixels(0, 0, 640, 1136, rows.data());
    int lowest = -1, highest = -1;
    for (int y = 0; y < 1136; ++y) {
        for (int x = 0; x < 640 && highest != y; ++x) {
            if (rows[(y * 640 + x) * 4] > 128) {
                lowest = lowest < 0 ? y : lowest;
                highest = y;
            }
        }
    }
    return lowest < 0 ? -1.0f : (lowest + highest) / 2.0f;
}

// Every label is moved by its language's offset, which was made for fonts
// that sit their glyphs off the middle of the line: a face that sits them in
// the middle would draw the Korean texts into the bars under them.
// English is measured by its capitals, which a reader's eye centres as it
// centres a full-width glyph.
TEST_F(LanguageTest, TheLabelOffsetPutsEachLanguagesTextWhereTheJapaneseTextSits) {
    float japanese = -1.0f;
    for (const Language& l : kLanguages) {
        Launch(l);
        const char* sample = std::string(l.code) == "us" ? "HEH" : "口口";
        eng::Label* label = eng::Label::createWithTTF(sample, "font.ttf", 30);
        label->setTextColor(eng::Color4B(255, 255, 255, 255));
        label->setPosition(320.0f,
                           568.0f + tavin::Util::getFontLocalizeDiffHeight(tavin::Util::getLoacalize()));
        float middle = inkMiddleRow(label);
        ASSERT_GT(middle, 0.0f) << l.code << ": nothing drawn";
        japanese = japanese < 0 ? middle : japanese;  // the table starts with Japanese
        EXPECT_NEAR(middle, japanese, 2.0f) << l.code;
        eng::drainAutoreleasePool();
    }
}

// A character the font lacks shows as a blank box on the player's screen.
TEST_F(LanguageTest, EveryTextOfEveryLanguageDrawsWithItsFont) {
    for (const Language& l : kLanguages) {
        Launch(l);
        std::map<std::string, std::string> table =
            parseStrings(readFile(folderOf(l) + "Localizable.strings"), l.code);
        ASSERT_FALSE(table.empty()) << l.code;
        for (const auto& entry : table) {
            const char* text = LocalizedCString(entry.first.c_str());
            std::vector<char32_t> missing;
            ASSERT_TRUE(eng::Label::findMissingGlyphs(text, "font.ttf", missing)) << l.code << ": no font";
            EXPECT_TRUE(missing.empty()) << l.code << " " << entry.first << " lacks" << hexList(missing);
            eng::Label* label = eng::Label::createWithTTF(text, "font.ttf", 30);
            EXPECT_GT(label->getContentSize().width, 0.0f) << l.code << " " << entry.first;
        }
        eng::drainAutoreleasePool();
    }
}

// The book's pop-up draws a visitor's or keepsake's title at size 45 in a
// band 460 wide with round ends: about 430 of it holds a line.
TEST_F(LanguageTest, EveryBookTitleFitsItsBand) {
    const float kRoom = 430.0f;
    for (const Language& l : kLanguages) {
        Launch(l);
        for (const auto& entry : parseStrings(readFile(folderOf(l) + "Localizable.strings"), l.code)) {
            const std::string& key = entry.first;
            bool title =
                endsWith(key, "_TITLE") && (key.rfind("CHA", 0) == 0 || key.rfind("UI_ZUKAN", 0) == 0);
            if (!title)
                continue;
            eng::Label* label = eng::Label::createWithTTF(LocalizedCString(key.c_str()), "font.ttf", 45);
            EXPECT_LE(label->getContentSize().width, kRoom) << l.code << " " << key << ": " << entry.second;
        }
        eng::drainAutoreleasePool();
    }
}

}  // namespace
