// Named sprite frames, fed from XML plist atlases ("frames" dictionary,
// formats 0 to 3: rotated frames, trimmed offsets).
#pragma once
#include <map>
#include <string>

namespace eng {

class AtlasPlist;
class SpriteFrame;
class Texture2D;

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    // A malformed plist logs one line and adds the frames that parse; a file
    // that is not a plist at all adds nothing. Returns the number of frames
    // added (aliases count as frames). A frame whose name is already known
    // replaces the old one. Without a texture the frames show the placeholder.
    int addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    // Loads the texture named by the plist's metadata (or the plist name with
    // .png), taken from the plist's own folder.
    int addSpriteFramesWithFile(const std::string& plist);
    // Parses plist text held in memory (tests).
    int addSpriteFramesWithData(const std::string& xml, Texture2D* texture, const std::string& sourceName);
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;  // nullptr when absent
    void removeSpriteFrames();
    size_t size() const { return frames_.size(); }

    SpriteFrameCache() = default;
    ~SpriteFrameCache();  // releases the frames
    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

private:
    int addFrames(const AtlasPlist& atlas, Texture2D* texture, const std::string& sourceName);
    std::map<std::string, SpriteFrame*> frames_;  // one reference each
};

}  // namespace eng
