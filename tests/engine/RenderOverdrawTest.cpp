// What the renderer leaves out and how it draws the rest: quads hidden under
// an opaque picture, off the design area or fully transparent; opaque
// pictures written without blending; a texel a pixel sampled nearest, with
// filter changes inside one frame; sprites drawn over their ink only.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "ServicesTestDir.h"
#include "eng/Scene.h"
#include "eng/Sprite.h"
#include "eng/SpriteFrame.h"
#include "eng/TextureCache.h"

using namespace eng;
using namespace render_test;

namespace {

Sprite* placed(Texture2D* t, float x, float y, float w, float h, float z) {
    Sprite* s = texturedRect(t, Rect(x, y, w, h));
    s->setGlobalZOrder(z);
    return s;
}

unsigned drawnQuads() {
    return Director::getInstance()->getRenderer()->getDrawnQuads();
}

// The draw calls of the next frames: whether each was sampled nearest.
struct FilterLog {
    std::vector<bool> nearest;
    FilterLog() {
        Director::getInstance()->getRenderer()->setDrawCallObserver(
            [this](const DrawCall& c) { nearest.push_back(c.nearest); });
    }
    ~FilterLog() { Director::getInstance()->getRenderer()->setDrawCallObserver(nullptr); }
};

// Two texels, black then white.
Texture2D* ramp() {
    const uint8_t texels[8] = {0, 0, 0, 255, 255, 255, 255, 255};
    return textureOf(texels, 2, 1, "ramp");
}

}  // namespace

class RenderOverdraw : public OnEachRenderer {};
RENDER_TEST_ON_EACH_RENDERER(RenderOverdraw);

// Under a full-screen picture: a red background and a green square. What
// shows at the square and how many quads reach SDL.
TEST_P(RenderOverdraw, OpaquePicturesHideWhatTheyCoverWhole) {
    struct Case {
        const char* name;
        bool opaque;
        uint8_t opacity;
        bool captureBetween;  // a custom command reads the frame under the cover
        unsigned drawn;
        int r, g, b;
    };
    const Case cases[] = {
        {"opaque cover", true, 255, false, 1, 0, 0, 255},
        {"plain cover", false, 255, false, 3, 0, 0, 255},
        {"opaque cover fading", true, 128, false, 3, 0, 127, 128},
        {"opaque cover over a read-back", true, 255, true, 3, 0, 0, 255},
    };
    Texture2D* red = solidTexture(Color4B(255, 0, 0, 255));
    Texture2D* green = solidTexture(Color4B(0, 255, 0, 255));
    Texture2D* blue = solidTexture(Color4B(0, 0, 255, 255));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* root = Node::create();
        root->addChild(placed(red, 0, 0, 640, 1136, 0));
        root->addChild(placed(green, 100, 100, 100, 100, 1));
        Sprite* cover = placed(blue, 0, 0, 640, 1136, 3);
        cover->setOpaque(c.opaque);
        cover->setOpacity(c.opacity);
        root->addChild(cover);
        Color4B seen;
        CustomCommand capture;
        capture.init(2);
        capture.func = [&] { seen = pixelAt(150, 150); };
        if (c.captureBetween) {
            Director::getInstance()->getRenderer()->addCommand(&capture);
        }
        drawFrame(root);
        EXPECT_EQ(drawnQuads(), c.drawn);
        expectColorNear(pixelAt(150, 150), c.r, c.g, c.b);
        if (c.captureBetween) {
            expectColorNear(seen, 0, 255, 0);
        }
        drainAutoreleasePool();
    }
    for (Texture2D* t : {red, green, blue}) t->release();
}

// The hint promises no transparent texel: a broken promise shows, since the
// texels are written as they are (premultiplied, on the GL renderer: the
// half-transparent red is stored as 128, 0, 0, 128). Blended, the blue
// would show through.
TEST_P(RenderOverdraw, OpaquePicturesAreWrittenWithoutBlending) {
    Texture2D* blue = solidTexture(Color4B(0, 0, 255, 255));
    Texture2D* halfRed = solidTexture(Color4B(255, 0, 0, 128));
    for (bool opaque : {false, true}) {
        Node* root = Node::create();
        root->addChild(placed(blue, 0, 0, 640, 1136, 0));
        Sprite* s = placed(halfRed, 100, 100, 200, 200, 1);
        s->setOpaque(opaque);
        root->addChild(s);
        drawFrame(root);
        int writtenRed = device()->premultiplied() ? 128 : 255;
        expectColorNear(pixelAt(200, 200), opaque ? writtenRed : 128, 0, opaque ? 0 : 127);
        drainAutoreleasePool();
    }
    blue->release();
    halfRed->release();
}

TEST_P(RenderOverdraw, QuadsOffTheDesignAreaOrFullyTransparentAreLeftOut) {
    Texture2D* t = solidTexture(Color4B(255, 255, 255, 255));
    Node* root = Node::create();
    root->addChild(placed(t, 100, 100, 50, 50, 0));   // drawn
    root->addChild(placed(t, 100, 1140, 50, 50, 0));  // above the top
    root->addChild(placed(t, -80, 100, 50, 50, 0));   // left of the left edge
    root->addChild(placed(t, 620, 100, 50, 50, 0));   // half on: drawn
    QuadVertex v[4];
    const Vec2 corners[4] = {{300, 300}, {400, 300}, {400, 400}, {300, 400}};
    for (int i = 0; i < 4; ++i) {
        v[i].pos = corners[i];
        v[i].color = Color4B(255, 255, 255, 0);
    }
    Director::getInstance()->getRenderer()->addQuad(0, t, BlendFunc::ALPHA_NON_PREMULTIPLIED, v);
    drawFrame(root);
    EXPECT_EQ(drawnQuads(), 2u);
    expectColorNear(pixelAt(125, 125), 255, 255, 255);
    expectColorNear(pixelAt(630, 125), 255, 255, 255);
    drainAutoreleasePool();
    t->release();
}

// Nearest only where every pixel centre lands on a texel centre, where it
// reads what the linear filter reads, and only on a device where nearest is
// the faster (SDL's; linear is on the GL renderer's fast path): the pixels
// are the texels either way.
// A quad a texel a pixel but off the grid is moved onto it, whole, rather
// than drawn blurred between two texels: its texels land on the nearest
// whole pixels.
TEST_P(RenderOverdraw, ATexelAPixelIsSampledNearest) {
    struct Case {
        const char* name;
        float x, y, scale, rotation;
        bool flipped, nearest;
        int firstColumn;  // where the ramp's first (black) texel lands
    };
    const Case cases[] = {
        {"on the pixel grid", 100, 100, 1, 0, false, true, 100},
        {"a third of a pixel off", 100.33f, 100.33f, 1, 0, false, true, 100},
        {"half a pixel off", 100.5f, 100, 1, 0, false, true, 101},
        {"two thirds of a pixel off", 99.67f, 99.67f, 1, 0, false, true, 100},
        {"scaled", 100, 100, 2, 0, false, false, 0},
        {"turned", 100, 100, 1, 90, false, false, 0},
        {"mirrored", 100, 100, 1, 0, true, false, 0},
    };
    Texture2D* t = ramp();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FilterLog log;
        Node* root = Node::create();
        Sprite* s = Sprite::createWithTexture(t);
        s->setAnchorPoint(Vec2(0, 0));
        s->setPosition(c.x, c.y);
        s->setScale(c.scale);
        s->setRotation(c.rotation);
        s->setFlippedX(c.flipped);
        root->addChild(s);
        drawFrame(root);
        ASSERT_EQ(log.nearest.size(), 1u);
        EXPECT_EQ(log.nearest[0], c.nearest && device()->nearestWhenPixelExact());
        if (c.nearest) {
            EXPECT_EQ(pixelAt(c.firstColumn, 100).g, 0);
            EXPECT_EQ(pixelAt(c.firstColumn + 1, 100).g, 255);
        }
        drainAutoreleasePool();
    }
    t->release();
}

// In z order: the ramp stretched (linear), a green square, the ramp a texel
// a pixel (nearest), another green square. The filter changes between the
// ramp's calls; each call keeps its own filter and its own texture.
TEST_P(RenderOverdraw, FilterChangesInsideAFrameKeepEachCallsTextureAndFilter) {
    Texture2D* r = ramp();
    Texture2D* green = solidTexture(Color4B(0, 255, 0, 255));
    Node* root = Node::create();
    root->addChild(placed(r, 0, 0, 200, 10, 1));
    root->addChild(placed(green, 0, 100, 20, 20, 2));
    Sprite* exact = Sprite::createWithTexture(r);
    exact->setAnchorPoint(Vec2(0, 0));
    exact->setPosition(300, 300);
    exact->setGlobalZOrder(3);
    root->addChild(exact);
    root->addChild(placed(green, 0, 200, 20, 20, 4));
    FilterLog log;
    drawFrame(root);
    bool exactNearest = device()->nearestWhenPixelExact();
    EXPECT_EQ(log.nearest, (std::vector<bool>{false, false, exactNearest, false}));
    int g = pixelAt(80, 5).g;  // 40% along the stretched ramp: a grey, not the black of nearest
    EXPECT_GT(g, 30);
    EXPECT_LT(g, 130);
    expectColorNear(pixelAt(10, 110), 0, 255, 0);
    expectColorNear(pixelAt(10, 210), 0, 255, 0);
    EXPECT_EQ(pixelAt(300, 300).g, 0);
    EXPECT_EQ(pixelAt(301, 300).g, 255);
    drainAutoreleasePool();
    r->release();
    green->release();
}

class SpriteInk : public HeadlessTest {
protected:
    // A w x h transparent picture with the given blocks of ink, loaded as a file is.
    Texture2D* picture(int w, int h, std::vector<std::pair<SDL_Rect, Color4B>> blocks) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
        for (auto& [rect, c] : blocks) {
            SDL_FillRect(s, &rect, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
        }
        std::string path = dir / ("picture" + std::to_string(++made) + ".png");
        IMG_SavePNG(s, path.c_str());
        SDL_FreeSurface(s);
        return TextureCache::getInstance()->addImage(path);
    }
    int made = 0;
    // A 40 x 30 picture, transparent but for an opaque 10 x 6 block at
    // pixels (20..29, 5..10) (y down), loaded as a file is.
    Texture2D* inkedPicture() {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
        SDL_Rect block{20, 5, 10, 6};
        SDL_FillRect(s, &block, SDL_MapRGBA(s->format, 255, 255, 255, 255));
        std::string path = dir / "ink.png";
        IMG_SavePNG(s, path.c_str());
        SDL_FreeSurface(s);
        return TextureCache::getInstance()->addImage(path);
    }
    ServicesTestDir dir;
};

// The quad covers the block and a pixel round it, wherever the frame puts
// the picture; the content size stays the picture's.
TEST_F(SpriteInk, QuadCoversTheInkAndAPixelRoundIt) {
    Texture2D* t = inkedPicture();
    struct Case {
        const char* name;
        bool rotated, flipped;
        Vec2 corners[2];  // bottom-left and top-right, anchor at the bottom left
    };
    // Unturned, the block with its margin spans x 19..31 and, y up, 18..26.
    // Stored turned in a 30 x 40 picture the frame is 40 wide and 30 high:
    // its x runs down the texture, its y to the right.
    const Case cases[] = {
        {"plain", false, false, {{19, 18}, {31, 26}}},
        {"mirrored", false, true, {{9, 18}, {21, 26}}},
        {"turned", true, false, {{4, 19}, {12, 31}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rect rect = c.rotated ? Rect(0, 0, 30, 40) : Rect(0, 0, 40, 30);
        SpriteFrame* f = SpriteFrame::create(t, rect, c.rotated, Vec2(), rect.size);
        Sprite* s = Sprite::createWithSpriteFrame(f);
        s->setAnchorPoint(Vec2(0, 0));
        s->setFlippedX(c.flipped);
        EXPECT_EQ(s->getContentSize(), rect.size);
        Sprite::Quad q = s->computeQuad(s->getNodeToParentTransform());
        EXPECT_NEAR(q.pos[0].x, c.corners[0].x, 1e-4);
        EXPECT_NEAR(q.pos[0].y, c.corners[0].y, 1e-4);
        EXPECT_NEAR(q.pos[2].x, c.corners[1].x, 1e-4);
        EXPECT_NEAR(q.pos[2].y, c.corners[1].y, 1e-4);
    }
    drainAutoreleasePool();
}

TEST_F(SpriteInk, PixelsAreThoseOfTheWholePictureAndAnEmptyOneDrawsNothing) {
    Texture2D* t = inkedPicture();
    Node* root = Node::create();
    Sprite* s = Sprite::createWithTexture(t);
    s->setAnchorPoint(Vec2(0, 0));
    s->setPosition(100, 100);
    s->setScale(4);
    s->setRotation(10);
    root->addChild(s);
    Sprite* empty = Sprite::createWithTexture(t);
    empty->setTextureRect(Rect(0, 15, 40, 15));  // the picture's lower half has no ink
    root->addChild(empty);
    drawFrame(root);
    EXPECT_EQ(drawnQuads(), 1u);
    EXPECT_EQ(s->getContentSize(), Size(40, 30));
    // The block's centre (pixel 25, 8 of the picture: x 25, y up 22) turned by 10 degrees and scaled.
    Vec2 centre = s->convertToWorldSpace(Vec2(25, 22));
    expectColorNear(pixelAt(int(centre.x), int(centre.y)), 255, 255, 255);
    Vec2 outside = s->convertToWorldSpace(Vec2(10, 10));
    expectColorNear(pixelAt(int(outside.x), int(outside.y)), 0, 0, 0);
    drainAutoreleasePool();
}

// Two blocks far apart: unturned, the sprite draws three tiles (the lower
// block spans two rows of tiles) and nothing between them; turned, one quad.
// The half-transparent block is blended once everywhere, across the rows'
// shared edge too.
TEST_F(SpriteInk, SparsePictureDrawsItsInkTilesWhenUnturned) {
    Texture2D* t = picture(
        256, 160,
        {{{10, 10, 20, 20}, Color4B(0, 255, 0, 255)}, {{220, 120, 20, 20}, Color4B(255, 255, 255, 128)}});
    const float x0 = 40.25f, y0 = 60.5f, scale = 1.5f;
    auto draw = [&](float rotation) {
        Node* root = Node::create();
        Sprite* s = Sprite::createWithTexture(t);
        s->setAnchorPoint(Vec2(0, 0));
        s->setPosition(x0, y0);
        s->setScale(scale);
        s->setRotation(rotation);
        root->addChild(s);
        drawFrame(root);
    };
    draw(30.0f);
    EXPECT_EQ(drawnQuads(), 1u);
    draw(0.0f);
    EXPECT_EQ(drawnQuads(), 3u);
    expectColorNear(pixelAt(int(x0 + 20 * scale), int(y0 + 140 * scale)), 0, 255, 0);
    expectColorNear(pixelAt(int(x0 + 120 * scale), int(y0 + 80 * scale)), 0, 0, 0);
    // The lower block: picture rows 120..139 (y down), the rows of tiles meeting at row 128.
    for (int row = 121; row < 139; ++row) {
        SCOPED_TRACE(row);
        expectColorNear(pixelAt(int(x0 + 230 * scale), int(y0 + (159.5f - row) * scale)), 128, 128, 128, 1);
    }
    drainAutoreleasePool();
}
