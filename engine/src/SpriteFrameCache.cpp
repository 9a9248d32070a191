// The sprite-frame cache: frames from plist atlases, looked up by name.
// Reading the plist itself is AtlasPlist's work.
#include "eng/SpriteFrameCache.h"

#include "AtlasPlist.h"
#include "eng/FileUtils.h"
#include "eng/Log.h"
#include "eng/SpriteFrame.h"
#include "eng/TextureCache.h"

namespace eng {

namespace {

// One line per file, whatever is wrong with it.
void reportProblems(const AtlasPlist& atlas, const std::string& source) {
    if (!atlas.isUsable()) {
        log("SpriteFrameCache: '%s': %s; no frames added", source.c_str(), atlas.problem().c_str());
    } else if (atlas.badFrameCount() > 0) {
        log("SpriteFrameCache: '%s': %d bad frame(s) skipped, first %s", source.c_str(),
            atlas.badFrameCount(), atlas.problem().c_str());
    }
}

std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The atlas picture sits next to its plist. Only the file name of the
// metadata entry is used, so a plist cannot point outside its own folder.
std::string texturePathFor(const AtlasPlist& atlas, const std::string& plist) {
    std::string fullPlist = FileUtils::getInstance()->fullPathForFilename(plist);
    std::string named = atlas.textureFileName();
    if (named.empty()) {
        named = plist.substr(folderOf(plist).size());
        named = named.substr(0, named.find_last_of('.')) + ".png";
    }
    std::string file = named.substr(folderOf(named).size());
    return folderOf(fullPlist.empty() ? plist : fullPlist) + file;
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    // Never destroyed: its frames hold textures that must not be released
    // after the renderer has gone at process exit.
    static SpriteFrameCache* instance = new SpriteFrameCache();
    return instance;
}

SpriteFrameCache::~SpriteFrameCache() {
    removeSpriteFrames();
}

int SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    std::string xml = FileUtils::getInstance()->getStringFromFile(plist);
    if (xml.empty()) {
        log("SpriteFrameCache: cannot read '%s'; no frames added", plist.c_str());
        return 0;
    }
    return addSpriteFramesWithData(xml, texture, plist);
}

int SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    std::string xml = FileUtils::getInstance()->getStringFromFile(plist);
    if (xml.empty()) {
        log("SpriteFrameCache: cannot read '%s'; no frames added", plist.c_str());
        return 0;
    }
    AtlasPlist atlas = AtlasPlist::parse(xml);
    reportProblems(atlas, plist);
    if (!atlas.isUsable()) {
        return 0;
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(texturePathFor(atlas, plist));
    return addFrames(atlas, texture, plist);
}

int SpriteFrameCache::addSpriteFramesWithData(const std::string& xml, Texture2D* texture,
                                              const std::string& sourceName) {
    AtlasPlist atlas = AtlasPlist::parse(xml);
    reportProblems(atlas, sourceName);
    return atlas.isUsable() ? addFrames(atlas, texture, sourceName) : 0;
}

int SpriteFrameCache::addFrames(const AtlasPlist& atlas, Texture2D* texture, const std::string& sourceName) {
    if (!texture && !atlas.frames().empty()) {
        log("SpriteFrameCache: '%s': no texture given; its frames show the placeholder", sourceName.c_str());
        texture = TextureCache::getInstance()->getPlaceholder();
    }
    for (const AtlasFrame& f : atlas.frames()) {
        SpriteFrame* frame = SpriteFrame::create(texture, f.rect, f.rotated, f.offset, f.originalSize);
        frame->retain();
        SpriteFrame*& slot = frames_[f.name];
        if (slot) {
            slot->release();
        }
        slot = frame;
    }
    return int(atlas.frames().size());
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second;
}

void SpriteFrameCache::removeSpriteFrames() {
    for (auto& entry : frames_) {
        entry.second->release();
    }
    frames_.clear();
}

}  // namespace eng
