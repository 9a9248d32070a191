// Drawing on the headless view: colours and blending read back by pixels,
// letterboxing, batching, texture filtering, pixel read-back from a custom
// command, and saving images as PNG.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cfloat>
#include <cstdio>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "eng/Image.h"
#include "eng/Log.h"
#include "eng/Scene.h"
#include "eng/Sprite.h"
#include "eng/TextureCache.h"

using namespace eng;
using namespace render_test;

namespace {

// A flat (textureless) quad covering the design rectangle r.
Sprite* flatRect(const Rect& r, const Color3B& color) {
    // Builds the quad from a sprite with no texture: the texture rectangle gives it only its size,
    // and the colour becomes its fill. With the anchor at (0, 0) the position is the bottom-left
    // corner, so r.origin can be used as it is.
    Sprite* s = Sprite::create();
    s->setTextureRect(Rect(0, 0, r.size.width, r.size.height));
    s->setAnchorPoint(Vec2(0, 0));
    s->setPosition(r.origin);
    s->setColor(color);
    return s;
}

// Draws a frame of one solid picture over the whole design screen.
void drawScreenOf(const Color4B& color) {
    Texture2D* t = solidTexture(color);
    Node* root = Node::create();
    root->addChild(texturedRect(t, Rect(0, 0, 640, 1136)));
    t->release();
    drawFrame(root);
}

}  // namespace

class RenderPixels : public OnEachRenderer {};
RENDER_TEST_ON_EACH_RENDERER(RenderPixels);

TEST_P(RenderPixels, SpriteColourTintOpacityAndBlending) {
    struct Case {
        const char* name;
        Color3B background;
        Color4B texel;
        Color3B tint;
        uint8_t opacity;
        bool additive;
        int r, g, b;
    };
    const Case cases[] = {
        {"tinted opaque", {0, 0, 0}, {255, 255, 255, 255}, {200, 100, 50}, 255, false, 200, 100, 50},
        {"half opacity over blue", {0, 0, 255}, {255, 0, 0, 255}, {255, 255, 255}, 128, false, 128, 0, 127},
        {"half texel alpha", {0, 0, 0}, {255, 255, 255, 128}, {255, 255, 255}, 255, false, 128, 128, 128},
        {"additive", {50, 50, 50}, {100, 50, 0, 255}, {255, 255, 255}, 255, true, 150, 100, 50},
        {"additive half opacity", {50, 50, 50}, {100, 50, 0, 255}, {255, 255, 255}, 128, true, 100, 75, 50},
        {"additive saturates",
         {200, 200, 200},
         {100, 100, 100, 255},
         {255, 255, 255},
         255,
         true,
         255,
         255,
         255},
    };
    for (const Case& c : cases) {
        Node* root = Node::create();
        root->addChild(flatRect(Rect(0, 0, 640, 1136), c.background));
        Texture2D* t = solidTexture(c.texel);
        Sprite* s = texturedRect(t, Rect(100, 100, 200, 200));
        t->release();
        s->setColor(c.tint);
        s->setOpacity(c.opacity);
        if (c.additive) {
            s->setBlendFunc(BlendFunc::ADDITIVE);
        }
        root->addChild(s);
        drawFrame(root);
        SCOPED_TRACE(c.name);
        expectColorNear(pixelAt(200, 200), c.r, c.g, c.b);
        expectColorNear(pixelAt(50, 50), c.background.r, c.background.g, c.background.b);
        drainAutoreleasePool();
    }
}

TEST_P(RenderPixels, ReadPixelsFromACaptureCommandSeesTheFrameBottomRowFirst) {
    Node* root = Node::create();
    root->addChild(flatRect(Rect(0, 0, 640, 10), Color3B(255, 0, 0)));     // bottom band
    root->addChild(flatRect(Rect(0, 1126, 640, 10), Color3B(0, 255, 0)));  // top band
    std::vector<uint8_t> pixels;
    CustomCommand capture;
    capture.init(FLT_MAX);
    capture.func = [&] {
        pixels.resize(640 * 1136 * 4);
        EXPECT_TRUE(Director::getInstance()->getRenderer()->readPixels(0, 0, 640, 1136, pixels.data()));
    };
    Director::getInstance()->getRenderer()->addCommand(&capture);
    drawFrame(root);
    ASSERT_EQ(pixels.size(), 640u * 1136 * 4);
    EXPECT_EQ(pixels[0], 255);                     // row 0 is the bottom: red
    EXPECT_EQ(pixels[(1135 * 640) * 4 + 1], 255);  // last row is the top: green
    uint8_t unused[4];
    EXPECT_FALSE(Director::getInstance()->getRenderer()->readPixels(630, 0, 20, 1, unused));  // off the frame
    drainAutoreleasePool();
}

TEST_P(RenderPixels, ConsecutiveQuadsOfOneTextureAndBlendShareADrawCall) {
    Texture2D* a = solidTexture(Color4B(255, 0, 0, 255));
    Texture2D* b = solidTexture(Color4B(0, 255, 0, 255));
    struct Case {
        const char* name;
        Texture2D* textures[4];
        float z[4];
        bool additiveLast;
        unsigned calls;
    };
    const Case cases[] = {
        {"one texture", {a, a, a, a}, {0, 0, 0, 0}, false, 1},
        {"alternating", {a, b, a, b}, {0, 0, 0, 0}, false, 4},
        {"alternating, grouped by z", {a, b, a, b}, {1, 2, 1, 2}, false, 2},
        {"blend change splits", {a, a, a, a}, {0, 0, 0, 0}, true, 2},
    };
    for (const Case& c : cases) {
        Node* root = Node::create();
        for (int i = 0; i < 4; ++i) {
            Sprite* s = texturedRect(c.textures[i], Rect(float(i) * 50, 0, 40, 40));
            s->setGlobalZOrder(c.z[i]);
            if (c.additiveLast && i == 3) {
                s->setBlendFunc(BlendFunc::ADDITIVE);
            }
            root->addChild(s);
        }
        drawFrame(root);
        EXPECT_EQ(Director::getInstance()->getRenderer()->getDrawCalls(), c.calls) << c.name;
        EXPECT_EQ(Director::getInstance()->getRenderer()->getDrawnQuads(), 4u) << c.name;
        for (int i = 0; i < 4; ++i) {  // every quad still lands where it belongs
            SCOPED_TRACE(std::string(c.name) + " quad " + std::to_string(i));
            bool green = c.textures[i] == b;
            expectColorNear(pixelAt(i * 50 + 20, 20), green ? 0 : 255, green ? 255 : 0, 0);
        }
        drainAutoreleasePool();
    }
    a->release();
    b->release();
}

TEST_P(RenderPixels, AliasedTexturesSampleNearestLinearOnesBlend) {
    // Two texels, black then white, stretched over 200 pixels.
    const uint8_t texels[8] = {0, 0, 0, 255, 255, 255, 255, 255};
    Texture2D* t = textureOf(texels, 2, 1, "ramp");
    for (bool aliased : {true, false}) {
        if (aliased) {
            t->setAliasTexParameters();
        } else {
            t->setAntiAliasTexParameters();
        }
        Node* root = Node::create();
        root->addChild(texturedRect(t, Rect(0, 0, 200, 10)));
        drawFrame(root);
        int g = pixelAt(80, 5).g;  // 40% across: black when nearest, a grey ramp when linear
        if (aliased) {
            EXPECT_EQ(g, 0);
        } else {
            EXPECT_GT(g, 30);
            EXPECT_LT(g, 130);
        }
        drainAutoreleasePool();
    }
    t->release();
}

class Letterbox : public OnEachRenderer {
protected:
    int frameWidth() const override { return 800; }
    int frameHeight() const override { return 800; }
};
RENDER_TEST_ON_EACH_RENDERER(Letterbox);

TEST_P(Letterbox, ShowAllFitsTheDesignAreaBetweenBlackBands) {
    GLView* view = Director::getInstance()->getOpenGLView();
    const float scale = 800.0f / 1136.0f;
    const float band = (800.0f - 640.0f * scale) / 2;  // about 174.6 pixels each side
    EXPECT_NEAR(view->getScaleX(), scale, 1e-5);
    EXPECT_EQ(view->getVisibleSize(), Size(640, 1136));
    Vec2 centre = view->frameToDesign(400, 400);
    EXPECT_NEAR(centre.x, 320, 0.01);
    EXPECT_NEAR(centre.y, 568, 0.01);
    EXPECT_NEAR(view->frameToDesign(band, 800).x, 0, 0.01);  // the design area's bottom-left corner
    EXPECT_NEAR(view->frameToDesign(band, 800).y, 0, 0.01);

    Node* root = Node::create();
    root->addChild(flatRect(Rect(0, 0, 640, 1136), Color3B(255, 255, 255)));
    root->addChild(flatRect(Rect(-200, 0, 200, 100), Color3B(255, 0, 0)));  // strays into the band
    root->addChild(flatRect(Rect(0, 0, 10, 10), Color3B(0, 0, 255)));       // the design origin
    drawFrame(root);
    expectColorNear(pixelAt(int(band) - 3, 400), 0, 0, 0);
    expectColorNear(pixelAt(int(band) + 3, 400), 255, 255, 255);
    expectColorNear(pixelAt(800 - int(band) + 3, 400), 0, 0, 0);
    expectColorNear(pixelAt(int(band) - 20, 20), 0, 0, 0);
    expectColorNear(pixelAt(int(band) + 3, 3), 0, 0, 255);
    drainAutoreleasePool();
}

// Until the game names a design area, a view shows its frame one unit a
// pixel; a director without a view has no area at all.
TEST(ViewWithoutDesign, ShowsItsFrameOneUnitAPixel) {
    Director::destroyInstance();
    EXPECT_EQ(Director::getInstance()->getWinSize(), Size());
    GLView* view = GLView::create("no design", 200, 100, true);
    ASSERT_NE(view, nullptr);
    Director::getInstance()->setOpenGLView(view);
    EXPECT_EQ(view->getDesignResolutionSize(), Size(200, 100));
    EXPECT_EQ(view->getScaleX(), 1.0f);
    EXPECT_EQ(view->getViewportOffsetX(), 0.0f);
    EXPECT_EQ(view->frameToDesign(10, 20), Vec2(10, 80));
    EXPECT_EQ(Scene::create()->getContentSize(), Size(200, 100));
    drainAutoreleasePool();
    Director::destroyInstance();
}

TEST(ImageFile, RawPixelsSurviveAPngRoundTripWithAndWithoutAlpha) {
    const unsigned char pixels[2 * 2 * 4] = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 10, 20, 30, 255};
    Image image;
    ASSERT_TRUE(image.initWithRawData(pixels, sizeof pixels, 2, 2, 8));
    std::string path = testing::TempDir() + "render_test_roundtrip_" + std::to_string(getpid()) + ".png";
    for (bool toRGB : {false, true}) {
        ASSERT_TRUE(image.saveToFile(path, toRGB));
        Image back;
        ASSERT_TRUE(back.initWithImageFile(path));
        ASSERT_EQ(back.getWidth(), 2);
        ASSERT_EQ(back.getHeight(), 2);
        for (int i = 0; i < 16; ++i) {
            int want = (toRGB && i % 4 == 3) ? 255 : pixels[i];  // without alpha: opaque
            EXPECT_EQ(back.getData()[i], want) << "byte " << i << (toRGB ? " rgb" : " rgba");
        }
    }
    std::remove(path.c_str());
}

TEST(ImageFile, BadInputIsRefused) {
    const unsigned char pixels[16] = {};
    Image image;
    EXPECT_FALSE(image.initWithRawData(pixels, 15, 2, 2, 8));   // too short
    EXPECT_FALSE(image.initWithRawData(pixels, 16, 2, 2, 16));  // unsupported depth
    EXPECT_FALSE(image.initWithRawData(nullptr, 16, 2, 2, 8));
    EXPECT_FALSE(image.initWithRawData(pixels, 16, 0x7fffffff, 0x7fffffff, 8));
    EXPECT_FALSE(image.saveToFile(testing::TempDir() + "render_test_empty.png"));
    std::string garbage = testing::TempDir() + "render_test_garbage_" + std::to_string(getpid()) + ".png";
    FILE* f = std::fopen(garbage.c_str(), "wb");
    std::fputs("not a picture", f);
    std::fclose(f);
    EXPECT_FALSE(image.initWithImageFile(garbage));
    std::remove(garbage.c_str());
}

// A view replaced by the next (the director deletes the old one after the
// new one is made, as a test or a restart does) leaves the new one drawing.
TEST_P(RenderPixels, AViewMadeBeforeTheLastOneWentKeepsDrawing) {
    GLView* next = GLView::create("next", 640, 1136, true);
    ASSERT_NE(next, nullptr);
    next->setDesignResolutionSize(640, 1136, ResolutionPolicy::SHOW_ALL);
    Director::getInstance()->setOpenGLView(next);
    drawScreenOf(Color4B(0, 200, 0, 255));
    expectColorNear(pixelAt(320, 568), 0, 200, 0);
    drainAutoreleasePool();
}

// Pictures from files, decoded on the calling thread and by the decoders
// (premultiplied there for the GL renderer), blend as their straight pixels
// say: half-transparent red over blue.
TEST_P(RenderPixels, PicturesFromFilesBlendByTheirAlphaLoadedEitherWay) {
    std::vector<unsigned char> px(8 * 8 * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = 255;
        px[i + 3] = 128;
    }
    Image image;
    ASSERT_TRUE(image.initWithRawData(px.data(), px.size(), 8, 8, 8));
    // Each renderer's case may run in a process of its own at the same time.
    std::string path = testing::TempDir() + "render_test_half_red_" + std::to_string(getpid()) + ".png";
    ASSERT_TRUE(image.saveToFile(path, false));
    for (bool async : {false, true}) {
        SCOPED_TRACE(async ? "decoded by the decoders" : "decoded at once");
        TextureCache::getInstance()->removeAllTextures();
        Texture2D* t = nullptr;
        if (async) {
            TextureCache::getInstance()->addImageAsync(path, [&t](Texture2D* made) { t = made; });
            TextureCache::getInstance()->waitForQuit();
            TextureCache::getInstance()->processAsyncCallbacks();
        } else {
            t = TextureCache::getInstance()->addImage(path);
        }
        ASSERT_NE(t, nullptr);
        ASSERT_FALSE(t->isPlaceholder());
        Node* root = Node::create();
        root->addChild(flatRect(Rect(0, 0, 640, 1136), Color3B(0, 0, 255)));
        root->addChild(texturedRect(t, Rect(100, 100, 200, 200)));
        drawFrame(root);
        expectColorNear(pixelAt(200, 200), 128, 0, 127);
        drainAutoreleasePool();
    }
    std::remove(path.c_str());
}

// The GL renderer stores pictures premultiplied: over black, every colour
// at every alpha comes out as c * a / 255 rounded to the nearest, in the
// right channel (a 256 x 256 picture, one texel a pixel: x is the colour, y
// the alpha).
class Premultiplied : public HeadlessTest {};

TEST_F(Premultiplied, EveryColourAtEveryAlphaIsRoundedToTheNearest) {
    ASSERT_STREQ(Director::getInstance()->getRenderer()->getDevice()->name(), "gl");
    std::vector<uint8_t> px(256 * 256 * 4);
    auto channels = [](int c) { return std::array<int, 3>{c, 255 - c, c ^ 0x5a}; };
    for (int a = 0; a < 256; ++a) {
        for (int c = 0; c < 256; ++c) {
            uint8_t* p = &px[size_t(a * 256 + c) * 4];
            std::array<int, 3> rgb = channels(c);
            p[0] = uint8_t(rgb[0]), p[1] = uint8_t(rgb[1]), p[2] = uint8_t(rgb[2]), p[3] = uint8_t(a);
        }
    }
    Texture2D* t = textureOf(px.data(), 256, 256, "every alpha");
    Node* root = Node::create();
    root->addChild(texturedRect(t, Rect(100, 300, 256, 256)));
    drawFrame(root);
    std::vector<uint8_t> out(256 * 256 * 4);
    ASSERT_TRUE(Director::getInstance()->getRenderer()->readPixels(100, 300, 256, 256, out.data()));
    int wrong = 0;
    for (int a = 0; a < 256; ++a) {
        for (int c = 0; c < 256; ++c) {
            // Rows bottom-up: the picture's top row (alpha 0) is the last read.
            const uint8_t* q = &out[size_t((255 - a) * 256 + c) * 4];
            std::array<int, 3> rgb = channels(c);
            for (int k = 0; k < 3; ++k) {
                int exact = (rgb[size_t(k)] * a * 2 + 255) / 510;
                if (q[k] != exact && wrong++ < 5) {
                    ADD_FAILURE() << "colour " << rgb[size_t(k)] << " at alpha " << a << " channel " << k
                                  << ": " << int(q[k]) << ", not " << exact;
                }
            }
        }
    }
    EXPECT_EQ(wrong, 0);
    t->release();
    drainAutoreleasePool();
}

// Where no GL context can be had (here: no EGL library for the offscreen
// driver), SDL's renderer draws instead, and the log says so.
TEST(RendererFallback, WithoutGlSdlsRendererDraws) {
    std::string logged;
    setLogListener([&logged](const std::string&, const std::string& m) { logged += m + "\n"; });
    setenv("SDL_VIDEO_EGL_DRIVER", "/nonexistent/libEGL.so", 1);
    GLView* view = openHeadlessView(640, 1136);
    unsetenv("SDL_VIDEO_EGL_DRIVER");
    setLogListener(nullptr);
    ASSERT_NE(view, nullptr) << logged;
    EXPECT_STREQ(Director::getInstance()->getRenderer()->getDevice()->name(), "sdl");
    EXPECT_NE(logged.find("SDL's renderer draws instead"), std::string::npos) << logged;
    drawScreenOf(Color4B(0, 0, 200, 255));
    expectColorNear(pixelAt(320, 568), 0, 0, 200);
    drainAutoreleasePool();
    Director::destroyInstance();
}
