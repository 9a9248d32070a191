// What the benchmarks share: the clock, the median and 99th percentile of a
// run of frame times, a headless full-size view with the game state's store,
// the game's atlases when YOMISE_RESOURCES names them (without it every
// sprite draws the placeholder), and one frame drawn to the end.
#pragma once
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "eng/Director.h"
#include "eng/FileUtils.h"
#include "eng/GLView.h"
#include "eng/KeyValueStore.h"
#include "eng/Node.h"
#include "eng/Renderer.h"
#include "eng/SpriteFrameCache.h"
#include "state/GameManager.h"

namespace bench {

using Clock = std::chrono::steady_clock;

inline double usSince(Clock::time_point t) {
    return std::chrono::duration<double, std::micro>(Clock::now() - t).count();
}

struct Figures {
    double median, p99;
};

inline Figures summarise(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v[v.size() * 99 / 100]};
}

inline void loadAtlases() {
    const char* res = std::getenv("YOMISE_RESOURCES");
    if (!res)
        return;
    eng::FileUtils::getInstance()->setResourceRoots({res});
    for (int n = 1; n <= 3; ++n)
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textureList" + std::to_string(n) +
                                                                      ".plist");
}

const int kFrameW = 640, kFrameH = 1136;

// The director's renderer on an offscreen 640 x 1136 view, an in-memory
// store and the catalogue; null when no view can be made.
inline eng::Renderer* openView(const char* name) {
    eng::GLView* view = eng::GLView::create(name, kFrameW, kFrameH, true);
    if (!view) {
        std::fprintf(stderr, "%s: no view\n", name);
        return nullptr;
    }
    view->setDesignResolutionSize(kFrameW, kFrameH, eng::ResolutionPolicy::SHOW_ALL);
    eng::Director::getInstance()->setOpenGLView(view);
    eng::Renderer* r = eng::Director::getInstance()->getRenderer();
    r->setViewport(kFrameW, kFrameH, 1.0f, 0.0f, 0.0f, float(kFrameH));
    eng::KeyValueStore::openAt("");
    GameManager::InitZukanData();
    return r;
}

// Visit, sort, batch, submit, and one pixel read back to wait for the renderer.
inline void drawFrame(eng::Node* root, eng::Renderer* r) {
    uint8_t px[4];
    r->clear(eng::Color4B(0, 0, 0, 255));
    root->visit(r, eng::AffineTransform::IDENTITY, false);
    r->sortAndBatch();
    r->submit();
    r->readPixels(0, 0, 1, 1, px);
}

}  // namespace bench
