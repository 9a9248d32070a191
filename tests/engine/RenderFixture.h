// Shared set-up of the render tests: a headless view of a given frame size
// with the 640 x 1136 show-all design, solid textures made in memory, and
// drawing one frame straight through the renderer so that its pixels can be
// read before anything presents them.
#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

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

// A texture whose every pixel is the given colour.
inline eng::Texture2D* solidTexture(const eng::Color4B& c, int w = 8, int h = 8) {
    auto* sdl = static_cast<SDL_Renderer*>(eng::Director::getInstance()->getOpenGLView()->getSDLRenderer());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    SDL_Texture* t = SDL_CreateTextureFromSurface(sdl, s);
    SDL_FreeSurface(s);
    return new eng::Texture2D(t, w, h, "solid");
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

}  // namespace render_test
