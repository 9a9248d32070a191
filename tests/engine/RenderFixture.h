// Shared set-up of the render tests: a headless view of a given frame size
// with the 640 x 1136 show-all design, solid textures made in memory, and
// drawing one frame straight through the renderer so that its pixels can be
// read before anything presents them.
#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "eng/Director.h"
#include "eng/GLView.h"
#include "eng/Node.h"
#include "eng/Renderer.h"
#include "eng/Sprite.h"
#include "eng/Texture2D.h"

namespace render_test {

inline eng::GLView* openHeadlessView(int width, int height) {
    eng::GLView* view = eng::GLView::create("render test", width, height, true);
    if (view) {
        view->setDesignResolutionSize(640, 1136, eng::ResolutionPolicy::SHOW_ALL);
        eng::Director::getInstance()->setOpenGLView(view);
    }
    return view;
}

// A texture of the renderer's device made from 8-bit RGBA pixels, rows top-down.
inline eng::Texture2D* textureOf(const uint8_t* rgba, int w, int h, const char* path) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba), w, h, 32, w * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    std::string error;
    eng::Texture2D* t = eng::Director::getInstance()->getRenderer()->makeTexture(s, path, false, error);
    SDL_FreeSurface(s);
    EXPECT_NE(t, nullptr) << error;
    return t;
}

// A texture whose every pixel is the given colour.
inline eng::Texture2D* solidTexture(const eng::Color4B& c, int w = 8, int h = 8) {
    std::vector<uint8_t> px(size_t(w) * size_t(h) * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = c.r;
        px[i + 1] = c.g;
        px[i + 2] = c.b;
        px[i + 3] = c.a;
    }
    return textureOf(px.data(), w, h, "solid");
}

// A sprite of the texture stretched over the design rectangle r.
inline eng::Sprite* texturedRect(eng::Texture2D* t, const eng::Rect& r) {
    eng::Sprite* s = eng::Sprite::createWithTexture(t);
    s->setAnchorPoint(eng::Vec2(0, 0));
    s->setPosition(r.origin);
    s->setScale(r.size.width / float(t->getPixelsWide()), r.size.height / float(t->getPixelsHigh()));
    return s;
}

// Frame pixel (x, y), y counted from the bottom.
inline eng::Color4B pixelAt(int x, int y) {
    uint8_t p[4] = {0, 0, 0, 0};
    EXPECT_TRUE(eng::Director::getInstance()->getRenderer()->readPixels(x, y, 1, 1, p));
    return eng::Color4B(p[0], p[1], p[2], p[3]);
}

// Draws root (and whatever else was queued) into a cleared frame, mapped the
// way the director maps it, without presenting.
inline void drawFrame(eng::Node* root) {
    eng::Director* d = eng::Director::getInstance();
    eng::GLView* v = d->getOpenGLView();
    eng::Renderer* r = d->getRenderer();
    r->setViewport(int(v->getFrameSize().width), int(v->getFrameSize().height), v->getScaleX(),
                   v->getScaleY(), v->getViewportOffsetX(), v->getViewportOffsetY(),
                   v->getDesignResolutionSize().height);
    r->clear(eng::Color4B(0, 0, 0, 255));
    if (root) {
        root->visit(r, eng::AffineTransform::IDENTITY, false);
    }
    r->render();
}

inline void expectColorNear(const eng::Color4B& got, int r, int g, int b, int tolerance = 3) {
    EXPECT_NEAR(got.r, r, tolerance);
    EXPECT_NEAR(got.g, g, tolerance);
    EXPECT_NEAR(got.b, b, tolerance);
}

// Each test gets a fresh director and view.
class HeadlessTest : public ::testing::Test {
protected:
    virtual int frameWidth() const { return 640; }
    virtual int frameHeight() const { return 1136; }
    void SetUp() override { ASSERT_NE(openHeadlessView(frameWidth(), frameHeight()), nullptr); }
    void TearDown() override { eng::Director::destroyInstance(); }
};

// For what both renderers must draw alike: the engine's own GL one and SDL's.
class OnEachRenderer : public HeadlessTest, public ::testing::WithParamInterface<eng::RendererChoice> {
protected:
    void SetUp() override {
        eng::GLView::setRendererChoice(GetParam());
        HeadlessTest::SetUp();
    }
    void TearDown() override {
        HeadlessTest::TearDown();
        eng::GLView::setRendererChoice(eng::RendererChoice::OWN_GL);
    }
    static eng::RenderDevice* device() { return eng::Director::getInstance()->getRenderer()->getDevice(); }
};

inline std::string rendererName(const ::testing::TestParamInfo<eng::RendererChoice>& info) {
    return info.param == eng::RendererChoice::SDL ? "sdl" : "gl";
}

}  // namespace render_test

#define RENDER_TEST_ON_EACH_RENDERER(suite)                                                            \
    INSTANTIATE_TEST_SUITE_P(, suite,                                                                  \
                             ::testing::Values(eng::RendererChoice::OWN_GL, eng::RendererChoice::SDL), \
                             render_test::rendererName)

namespace render_test {}  // namespace render_test
