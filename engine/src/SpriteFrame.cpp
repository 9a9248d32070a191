// A named region of a texture.
#include "eng/SpriteFrame.h"

#include "eng/Texture2D.h"

namespace eng {

// Builds reference-counted frames that hold one reference on their texture, which may be null,
// from creation until destruction; create returns the frame autoreleased, so a caller that keeps
// it must retain it.
SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize) {
    auto* frame = new SpriteFrame();
    frame->texture_ = texture;
    if (texture) {
        texture->retain();
    }
    frame->rect_ = rect;
    frame->rotated_ = rotated;
    frame->offset_ = offset;
    frame->originalSize_ = originalSize;
    frame->autorelease();
    return frame;
}

SpriteFrame::~SpriteFrame() {
    if (texture_) {
        texture_->release();
    }
}

}  // namespace eng
