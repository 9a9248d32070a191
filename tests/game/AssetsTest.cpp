// The generated Resources folder against the lists of what the program loads
// (assetgen/manifest_*.txt): pictures and atlas frames, sounds, strings keys
// and the font, each read back through the engine or the game's own parser.
#include <gtest/gtest.h>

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
#include "eng/Label.h"
#include "eng/Log.h"
#include "eng/Ref.h"
#include "eng/SpriteFrame.h"
#include "eng/SpriteFrameCache.h"
#include "eng/Texture2D.h"
#include "eng/TextureCache.h"
#include "util/LocalizeUtil.h"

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
};

std::vector<Picture> pictures() {
    std::vector<Picture> out;
    for (const std::string& line : manifest("manifest_pictures.txt")) {
        std::istringstream words(line);
        std::string name, kind, extra;
        words >> name >> kind >> extra;
        if (kind == "file" && extra.empty()) {
            out.push_back({name, ""});
        } else if (kind.rfind("frame:", 0) == 0 && kind.size() > 6 && extra.empty()) {
            out.push_back({name, kind.substr(6)});
        } else {
            ADD_FAILURE() << "manifest_pictures.txt: not 'NAME file' or 'NAME frame:ATLAS': " << line;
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

TEST_F(AssetsTest, EveryPictureTheProgramLoadsExists) {
    for (const Picture& p : pictures()) {
        if (p.atlas.empty()) {
            eng::Texture2D* t = eng::TextureCache::getInstance()->addImage(p.name);
            EXPECT_FALSE(t->isPlaceholder()) << p.name << " is missing or does not decode";
            continue;
        }
        loadAtlas(p.atlas);
        EXPECT_NE(frameOf(p.name, p.atlas), nullptr) << p.name << " is not a frame of " << p.atlas;
    }
}

TEST_F(AssetsTest, EveryAtlasFrameLiesInsideItsPicture) {
    std::set<std::string> atlases;
    for (const Picture& p : pictures()) {
        if (!p.atlas.empty())
            atlases.insert(p.atlas);
    }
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

TEST_F(AssetsTest, BothStringsFilesDefineEveryKey) {
    const std::vector<std::string> keys = manifest("manifest_keys.txt");
    const struct {
        const char* file;
        bool english;  // the file must name its language "US"
    } files[] = {{"lang/jp/localize_jp/Localizable.strings", false},
                 {"lang/us/localize_us/Localizable.strings", true}};
    for (const auto& f : files) {
        std::string text = readFile(resources + "/" + f.file);
        ASSERT_FALSE(text.empty()) << f.file << " is missing or empty";
        std::map<std::string, std::string> table = parseStrings(text, f.file);
        for (const std::string& key : keys) EXPECT_EQ(table.count(key), 1u) << f.file << " lacks " << key;
        std::string language = table.count("LOCALIZE") ? table["LOCALIZE"] : "";
        bool otherLanguage = language == "CN" || language == "TW" || language == "KR" || language == "US";
        EXPECT_TRUE(f.english ? language == "US" : !otherLanguage)
            << f.file << ": LOCALIZE is '" << language << "'";
    }
}

TEST_F(AssetsTest, FontDrawsJapaneseText) {
    EXPECT_TRUE(std::filesystem::is_regular_file(resources + "/font-LICENSE.txt"))
        << "the font's licence is missing";
    eng::Label* label = eng::Label::createWithTTF("夏祭り 12:34", "font.ttf", 24);
    EXPECT_GT(label->getContentSize().width, 0.0f) << "font.ttf does not open";
    EXPECT_GT(label->getContentSize().height, 0.0f);
}

}  // namespace
