// Named sprite frames, fed from XML plist atlases ("frames" dictionary,
// formats 0 to 3: rotated frames, trimmed offsets).
#pragma once
#include <map>
#include <string>

namespace eng {

class SpriteFrame;
class Texture2D;

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    // A malformed plist logs one line and adds the frames that parse; a file
    // that is not a plist at all adds nothing. Returns the number of frames added.
    int addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    // Loads the texture named by the plist's metadata (or the plist name with .png).
    int addSpriteFramesWithFile(const std::string& plist);
    // Parses plist text held in memory (tests).
    int addSpriteFramesWithData(const std::string& xml, Texture2D* texture, const std::string& sourceName);
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;  // nullptr when absent
    void removeSpriteFrames();
    size_t size() const { return frames_.size(); }

private:
    std::map<std::string, SpriteFrame*> frames_;
};

}  // namespace eng
