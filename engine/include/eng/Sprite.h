// A textured quad: a whole image file or one atlas frame.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "eng/Node.h"

namespace eng {

class SpriteFrame;
class Texture2D;

class Sprite : public Node {
public:
    // A name resolves to a frame of the sprite-frame cache first, then to an
    // image file through the search path; a missing picture logs its name and
    // shows the placeholder.
    static Sprite* create(const std::string& name);
    static Sprite* create();  // empty, no texture
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture2D* texture);

    // Changes the picture of a live sprite, by the same lookup as create().
    // The content size follows the new picture.
    void setTexture(const std::string& name);
    void setTexture(Texture2D* texture);
    void setSpriteFrame(const std::string& frameName);
    void setSpriteFrame(SpriteFrame* frame);
    Texture2D* getTexture() const { return texture_; }
    // Sub-rectangle of the texture in pixels (whole texture by default).
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return rect_; }

    void setFlippedX(bool flipped) {
        flippedX_ = flipped;
        quadDirty_ = true;
    }
    void setFlippedY(bool flipped) {
        flippedY_ = flipped;
        quadDirty_ = true;
    }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    // A promise that the picture has no pixel that is not fully opaque (a
    // background): at full opacity it is then written over what is below
    // without blending, and what it covers whole is not drawn at all.
    void setOpaque(bool opaque) { opaque_ = opaque; }
    bool isOpaque() const { return opaque_; }

    void draw(Renderer* renderer, const AffineTransform& transform) override;
    void setContentSize(const Size& size) override;  // a mirrored trimmed frame moves with it

    // The quad's four corners in world space and their texture coordinates,
    // in the order bottom-left, bottom-right, top-right, top-left.
    struct Quad {
        Vec2 pos[4];
        Vec2 uv[4];
    };
    Quad computeQuad(const AffineTransform& transform) const;
    // The quads of a sprite drawn unturned and unskewed: its picture's ink
    // tiles when it has them, else the one quad.
    std::vector<Quad> computeQuads(const AffineTransform& transform) const;

protected:
    Sprite();
    ~Sprite() override;
    void applyFrame(SpriteFrame* frame);
    void applyTexture(Texture2D* texture);
    void drawQuad(Renderer* renderer, const Quad& quad);
    Quad quadOf(const AffineTransform& transform, const Rect& part) const;  // part: texture pixels
    void placeCorners(const AffineTransform& transform, const Rect& part, Quad& q) const;
    void mapTexels(const Rect& part, Quad& q) const;
    Rect storedRect() const;  // rect_ as it lies in the texture
    void findInkedPart();

    Texture2D* texture_ = nullptr;  // retained
    Rect rect_;                     // pixels of the texture
    bool rectRotated_ = false;      // atlas frame stored turned 90 degrees clockwise
    // The part of the stored rect that holds the picture's ink: the quad
    // covers only that, so the fully transparent margins cost no filling.
    Rect inked_;
    std::shared_ptr<const std::vector<Rect>> inkTiles_;  // null: the one quad over inked_
    Vec2 frameOffset_;  // trimmed frame: where the rect sits inside the content size
    bool flippedX_ = false;
    bool flippedY_ = false;
    bool opaque_ = false;
    BlendFunc blend_;
    // The last drawn quad, reused while neither the transform nor the picture changes.
    Quad cachedQuad_;
    unsigned cachedVersion_ = 0;  // worldVersion_ the cached quad was made for
    bool quadDirty_ = true;
};

}  // namespace eng
