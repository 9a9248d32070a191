// Sprites: picture lookup by name, atlas frames (rotated and trimmed), and
// the quad they queue for drawing.
#include "eng/Sprite.h"

#include <set>
#include <utility>

#include "eng/Log.h"
#include "eng/Renderer.h"
#include "eng/SpriteFrame.h"
#include "eng/SpriteFrameCache.h"
#include "eng/Texture2D.h"
#include "eng/TextureCache.h"

namespace eng {

namespace {

// Once per name: a missing frame asked for every frame must not flood the log.
void logMissingFrameOnce(const std::string& name) {
    static std::set<std::string> logged;
    if (logged.insert(name).second) {
        log("sprite frame not found: %s", name.c_str());
    }
}

template <typename Make>
Sprite* autoreleased(Sprite* s, Make&& setUp) {
    s->init();
    setUp(s);
    s->autorelease();
    return s;
}

}  // namespace

Sprite::Sprite() {
    anchor_ = Vec2(0.5f, 0.5f);
}

Sprite::~Sprite() {
    if (texture_) {
        texture_->release();
    }
}

Sprite* Sprite::create(const std::string& name) {
    return autoreleased(new Sprite(), [&](Sprite* s) { s->setTexture(name); });
}

Sprite* Sprite::create() {
    return autoreleased(new Sprite(), [](Sprite*) {});
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return autoreleased(new Sprite(), [&](Sprite* s) { s->setSpriteFrame(frameName); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return autoreleased(new Sprite(), [&](Sprite* s) { s->setSpriteFrame(frame); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return autoreleased(new Sprite(), [&](Sprite* s) { s->setTexture(texture); });
}

void Sprite::setTexture(const std::string& name) {
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) {
        applyFrame(frame);
        return;
    }
    // The cache logs a missing file and hands out its placeholder.
    applyTexture(TextureCache::getInstance()->addImage(name));
}

void Sprite::setTexture(Texture2D* texture) {
    applyTexture(texture);
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (!frame) {
        logMissingFrameOnce(frameName);
        applyTexture(TextureCache::getInstance()->getPlaceholder());
        return;
    }
    applyFrame(frame);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        log("sprite: null sprite frame");
        applyTexture(TextureCache::getInstance()->getPlaceholder());
        return;
    }
    applyFrame(frame);
}

void Sprite::setContentSize(const Size& size) {
    Node::setContentSize(size);
    quadDirty_ = true;
}

void Sprite::setTextureRect(const Rect& rect) {
    rect_ = rect;
    rectRotated_ = false;
    frameOffset_ = Vec2();
    findInkedPart();
    setContentSize(rect.size);
}

Rect Sprite::storedRect() const {
    return rectRotated_ ? Rect(rect_.origin.x, rect_.origin.y, rect_.size.height, rect_.size.width) : rect_;
}

void Sprite::findInkedPart() {
    Rect stored = storedRect();
    inked_ = texture_ ? texture_->getVisiblePart(stored) : stored;
    inkTiles_ = texture_ ? texture_->getInkTiles(stored) : nullptr;
}

void Sprite::applyTexture(Texture2D* texture) {
    if (texture) {
        texture->retain();
    }
    if (texture_) {
        texture_->release();
    }
    texture_ = texture;
    setTextureRect(texture ? Rect(0, 0, float(texture->getPixelsWide()), float(texture->getPixelsHigh()))
                           : Rect());
}

void Sprite::applyFrame(SpriteFrame* frame) {
    Texture2D* texture = frame->getTexture();
    if (texture) {
        texture->retain();
    }
    if (texture_) {
        texture_->release();
    }
    texture_ = texture;
    quadDirty_ = true;
    rect_ = frame->getRect();
    rectRotated_ = frame->isRotated();
    findInkedPart();
    Size original = frame->getOriginalSize();
    if (original.width <= 0.0f || original.height <= 0.0f) {
        original = rect_.size;
    }
    // The offset moves the trimmed picture's centre away from the original's.
    frameOffset_ = Vec2((original.width - rect_.size.width) * 0.5f + frame->getOffset().x,
                        (original.height - rect_.size.height) * 0.5f + frame->getOffset().y);
    setContentSize(original);
}

Sprite::Quad Sprite::computeQuad(const AffineTransform& t) const {
    return quadOf(t, inked_);
}

std::vector<Sprite::Quad> Sprite::computeQuads(const AffineTransform& t) const {
    if (!inkTiles_ || t.b != 0.0f || t.c != 0.0f) {
        return {quadOf(t, inked_)};
    }
    std::vector<Quad> quads;
    for (const Rect& tile : *inkTiles_) {
        quads.push_back(quadOf(t, tile));
    }
    return quads;
}

Sprite::Quad Sprite::quadOf(const AffineTransform& t, const Rect& part) const {
    Quad q;
    placeCorners(t, part, q);
    mapTexels(part, q);
    return q;
}

void Sprite::placeCorners(const AffineTransform& t, const Rect& v, Quad& q) const {
    // Where the part lies in the unflipped picture, y up. A rotated frame's
    // picture x runs down the texture and its y to the right.
    Rect stored = storedRect();
    float px = v.origin.x - stored.origin.x, py = stored.getMaxY() - v.getMaxY();
    float w = v.size.width, h = v.size.height;
    if (rectRotated_) {
        px = v.origin.y - stored.origin.y;
        py = v.origin.x - stored.origin.x;
        std::swap(w, h);
    }
    float x0 = flippedX_ ? contentSize_.width - frameOffset_.x - px - w : frameOffset_.x + px;
    float y0 = flippedY_ ? contentSize_.height - frameOffset_.y - py - h : frameOffset_.y + py;
    q.pos[0] = t.apply(Vec2(x0, y0));
    q.pos[1] = t.apply(Vec2(x0 + w, y0));
    q.pos[2] = t.apply(Vec2(x0 + w, y0 + h));
    q.pos[3] = t.apply(Vec2(x0, y0 + h));
}

void Sprite::mapTexels(const Rect& v, Quad& q) const {
    float tw = texture_ ? float(texture_->getPixelsWide()) : 0.0f;
    float th = texture_ ? float(texture_->getPixelsHigh()) : 0.0f;
    if (tw <= 0.0f || th <= 0.0f) {
        return;  // a flat quad: the coordinates are unused
    }
    // Atlas space: y down.
    float u0 = v.getMinX() / tw, u1 = v.getMaxX() / tw;
    float vTop = v.getMinY() / th, vBottom = v.getMaxY() / th;
    Vec2 bl(u0, vBottom), br(u1, vBottom), tr(u1, vTop), tl(u0, vTop);
    if (rectRotated_) {
        // Turned clockwise in the atlas: the picture's left edge lies along the top.
        bl = Vec2(u0, vTop);
        br = Vec2(u0, vBottom);
        tr = Vec2(u1, vBottom);
        tl = Vec2(u1, vTop);
    }
    if (flippedX_) {
        std::swap(bl, br);
        std::swap(tl, tr);
    }
    if (flippedY_) {
        std::swap(bl, tl);
        std::swap(br, tr);
    }
    q.uv[0] = bl;
    q.uv[1] = br;
    q.uv[2] = tr;
    q.uv[3] = tl;
}

void Sprite::draw(Renderer* renderer, const AffineTransform& transform) {
    // Fully transparent quads change no pixel under either blend function.
    if (!renderer || opacity_ == 0 || inked_.size.width <= 0.0f || inked_.size.height <= 0.0f) {
        return;
    }
    // Neighbouring tiles meet exactly only when the sprite is neither turned
    // nor skewed; such sprites are few, and their tiles are not cached.
    if (inkTiles_ && transform.b == 0.0f && transform.c == 0.0f) {
        for (const Quad& q : computeQuads(transform)) {
            drawQuad(renderer, q);
        }
        return;
    }
    // Drawn with its own world transform (a visit), the cache holds while
    // the transform is unchanged; any other transform is computed afresh.
    if (&transform != &worldTransform_) {
        drawQuad(renderer, computeQuad(transform));
        return;
    }
    if (quadDirty_ || cachedVersion_ != worldVersion_) {
        cachedQuad_ = computeQuad(transform);
        cachedVersion_ = worldVersion_;
        quadDirty_ = false;
    }
    drawQuad(renderer, cachedQuad_);
}

void Sprite::drawQuad(Renderer* renderer, const Quad& quad) {
    Color4B color(color_, opacity_);
    QuadVertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i].pos = quad.pos[i];
        v[i].color = color;
        v[i].uv = quad.uv[i];
    }
    renderer->addQuad(globalZ_, texture_, blend_, v, opaque_);
}

}  // namespace eng
