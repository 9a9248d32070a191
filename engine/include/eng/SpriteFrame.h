// A named region of a texture, as listed by an atlas plist.
#pragma once
#include "eng/Ref.h"
#include "eng/Types.h"

namespace eng {

class Texture2D;

class SpriteFrame : public Ref {
public:
    // rect: the region in texture pixels as stored in the atlas (for a
    // rotated frame, width and height are those of the unrotated picture).
    // offset: the trimmed region's centre relative to the original centre,
    // in pixels, y up. originalSize: the untrimmed picture size.
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                               const Size& originalSize);
    Texture2D* getTexture() const { return texture_; }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    const Vec2& getOffset() const { return offset_; }
    const Size& getOriginalSize() const { return originalSize_; }

private:
    SpriteFrame() = default;
    ~SpriteFrame() override;
    Texture2D* texture_ = nullptr;  // retained
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

}  // namespace eng
