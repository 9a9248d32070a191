// Reads the frame list of an XML plist atlas ("frames" and "metadata"
// dictionaries, formats 0 to 3) into plain frame descriptions. Knows nothing
// of textures; the sprite-frame cache turns the descriptions into frames.
#pragma once
#include <string>
#include <vector>

#include "eng/Types.h"

namespace eng {

struct AtlasFrame {
    std::string name;
    Rect rect;  // texture pixels; the size is that of the unrotated picture
    bool rotated = false;
    Vec2 offset;        // trimmed centre relative to the original centre, pixels, y up
    Size originalSize;  // untrimmed picture
};

class AtlasPlist {
public:
    // Never fails hard: what cannot be read is described in problem().
    static AtlasPlist parse(const std::string& xml);

    bool isUsable() const { return usable_; }                          // a plist with a frames dictionary
    const std::vector<AtlasFrame>& frames() const { return frames_; }  // aliases included
    const std::string& textureFileName() const { return textureFileName_; }  // "" when not named
    int badFrameCount() const { return badFrames_; }
    const std::string& problem() const { return problem_; }  // the first one; "" when clean

private:
    void note(const std::string& problem);

    bool usable_ = false;
    std::vector<AtlasFrame> frames_;
    std::string textureFileName_;
    int badFrames_ = 0;
    std::string problem_;
    friend struct AtlasPlistReader;
};

}  // namespace eng
