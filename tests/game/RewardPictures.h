// Test pictures for the reward actors: every named picture becomes an atlas
// frame of its own width (1, 2, 3 ... pixels), so a sprite's width tells
// which picture it was made from.
#pragma once
#include <string>
#include <vector>

#include "eng/Sprite.h"
#include "eng/SpriteFrameCache.h"
#include "eng/TextureCache.h"

class RewardPictures {
public:
    explicit RewardPictures(std::vector<std::string> pictures) : names(std::move(pictures)) {
        std::string frames;
        for (size_t i = 0; i < names.size(); ++i) {
            frames += "<key>" + names[i] + "</key><dict><key>frame</key><string>{{0,0},{" +
                      std::to_string(i + 1) + ",4}}</string></dict>";
        }
        std::string xml =
            "<plist version=\"1.0\"><dict><key>frames</key><dict>" + frames +
            "</dict><key>metadata</key><dict><key>format</key><integer>1</integer></dict></dict></plist>";
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithData(
            xml, eng::TextureCache::getInstance()->getPlaceholder(), "rewards.plist");
    }
    ~RewardPictures() { eng::SpriteFrameCache::getInstance()->removeSpriteFrames(); }

    // The picture the sprite shows, "" for none of ours.
    std::string Of(const eng::Sprite* sprite) const {
        if (!sprite)
            return "";
        size_t i = static_cast<size_t>(sprite->getContentSize().width) - 1;
        return i < names.size() ? names[i] : "";
    }

private:
    std::vector<std::string> names;
};
