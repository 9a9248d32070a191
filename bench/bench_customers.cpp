// Customer benchmark: both streets full (50 customers each, of every walking
// type in turn), one UpdateCustomer frame at the fixed step, headless.
// Prints the median and the 99th percentile in microseconds per frame of the
// game logic alone and of the logic with the street drawn (visit, sort,
// batch, submit, and one pixel read back to wait for the renderer).
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "actors/CCustomer.h"
#include "eng/Director.h"
#include "eng/FileUtils.h"
#include "eng/GLView.h"
#include "eng/KeyValueStore.h"
#include "eng/Log.h"
#include "eng/Ref.h"
#include "eng/Renderer.h"
#include "eng/Scene.h"
#include "eng/Sprite.h"
#include "eng/SpriteFrameCache.h"
#include "state/GameManager.h"

using Clock = std::chrono::steady_clock;

namespace {

const int kFrameW = 640, kFrameH = 1136;
const int kWarmUp = 60;
const int kFrames = 1200;
const float kStep = 1.0f / 60.0f;

double usSince(Clock::time_point t) {
    return std::chrono::duration<double, std::micro>(Clock::now() - t).count();
}

struct Figures {
    double median, p99;
};

Figures summarise(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v[v.size() * 99 / 100]};
}

// The game's atlases, so that customers draw their real pictures; without
// YOMISE_RESOURCES they draw the placeholder.
void loadAtlases() {
    const char* res = std::getenv("YOMISE_RESOURCES");
    if (!res)
        return;
    eng::FileUtils::getInstance()->setResourceRoots({res});
    for (int n = 1; n <= 3; ++n)
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textureList" + std::to_string(n) +
                                                                      ".plist");
}

// A saved game with both streets full, loaded; the arrival clock is off so
// every frame updates the same hundred customers.
void fillStreets() {
    eng::KeyValueStore* s = eng::KeyValueStore::getInstance();
    s->setIntegerForKey("save", 1);
    s->setIntegerForKey("upNowCustomerNum", GameManager::kStreetSlots);
    s->setIntegerForKey("downNowCustomerNum", GameManager::kStreetSlots);
    for (int k = 0; k < GameManager::kStreetSlots; ++k) {
        s->setIntegerForKey("upCustomerType" + std::to_string(k + 1), k % CCustomer::kWalkingTypes);
        s->setIntegerForKey("downCustomerType" + std::to_string(k + 1), (k + 13) % CCustomer::kWalkingTypes);
    }
    GameManager* g = GameManager::GetInstance();
    g->SeedRandom(1);
    g->DataLoad();
}

// The customers' pictures go into a scene of their own, as the main scene holds them in the game.
eng::Scene* attachSprites() {
    eng::Scene* scene = eng::Scene::create();
    scene->retain();
    GameManager* g = GameManager::GetInstance();
    for (bool upper : {false, true}) {
        for (int i = 0; i < GameManager::kStreetSlots; ++i) {
            if (CCustomer* c = g->GetCustomerPtr(upper, i))
                scene->addChild(c->GetSprite());
        }
    }
    return scene;
}

int countCustomers() {
    int n = 0;
    for (bool upper : {false, true}) {
        for (int i = 0; i < GameManager::kStreetSlots; ++i)
            n += GameManager::GetInstance()->GetCustomerPtr(upper, i) != nullptr;
    }
    return n;
}

Figures logicAlone() {
    std::vector<double> us;
    for (int f = 0; f < kWarmUp + kFrames; ++f) {
        Clock::time_point t = Clock::now();
        GameManager::GetInstance()->UpdateCustomer(kStep);
        double d = usSince(t);
        if (f >= kWarmUp)
            us.push_back(d);
    }
    return summarise(us);
}

Figures withRendering(eng::Scene* scene, eng::Renderer* r, SDL_Renderer* sdl) {
    std::vector<double> us;
    uint8_t px[4];
    SDL_Rect one{0, 0, 1, 1};
    for (int f = 0; f < kWarmUp + kFrames; ++f) {
        Clock::time_point t = Clock::now();
        GameManager::GetInstance()->UpdateCustomer(kStep);
        r->clear(eng::Color4B(0, 0, 0, 255));
        scene->visit(r, eng::AffineTransform::IDENTITY, false);
        r->sortAndBatch();
        r->submit();
        SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_RGBA32, px, 4);
        double d = usSince(t);
        if (f >= kWarmUp)
            us.push_back(d);
    }
    return summarise(us);
}

}  // namespace

int main() {
    eng::GLView* view = eng::GLView::create("bench_customers", kFrameW, kFrameH, true);
    if (!view) {
        std::fprintf(stderr, "bench_customers: no view\n");
        return 1;
    }
    view->setDesignResolutionSize(kFrameW, kFrameH, eng::ResolutionPolicy::SHOW_ALL);
    eng::Director* director = eng::Director::getInstance();
    director->setOpenGLView(view);
    eng::Renderer* r = director->getRenderer();
    r->setViewport(kFrameW, kFrameH, 1.0f, 0.0f, 0.0f, float(kFrameH));
    eng::KeyValueStore::openAt("");
    GameManager::InitZukanData();
    loadAtlases();
    fillStreets();
    eng::Scene* scene = attachSprites();
    auto* sdl = static_cast<SDL_Renderer*>(view->getSDLRenderer());

    std::printf("customers %d, median and 99th percentile of %d frames, microseconds per frame\n",
                countCustomers(), kFrames);
    Figures logic = logicAlone();
    std::printf("logic alone      %8.1f  %8.1f   (target: under 200)\n", logic.median, logic.p99);
    Figures drawn = withRendering(scene, r, sdl);
    std::printf("with rendering   %8.1f  %8.1f\n", drawn.median, drawn.p99);
    std::printf("customers left   %d\n", countCustomers());

    GameManager::DestroyInstanceForTest();
    scene->release();
    eng::drainAutoreleasePool();
    eng::Director::destroyInstance();
    return 0;
}
