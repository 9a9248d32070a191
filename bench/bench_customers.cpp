// Customer benchmark: both streets full (50 customers each, of every walking
// type in turn), one UpdateCustomer frame at the fixed step, headless.
// Prints the median and the 99th percentile in microseconds per frame of the
// game logic alone and of the logic with the street drawn (visit, sort,
// batch, submit, and one pixel read back to wait for the renderer).
#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "BenchKit.h"
#include "actors/CCustomer.h"
#include "eng/Director.h"
#include "eng/KeyValueStore.h"
#include "eng/NumberText.h"
#include "eng/Ref.h"
#include "eng/Renderer.h"
#include "eng/Scene.h"
#include "eng/Sprite.h"
#include "state/GameManager.h"

namespace {

const int kWarmUp = 60;
const int kFrames = 1200;
const float kStep = 1.0f / 60.0f;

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

bench::Figures logicAlone() {
    std::vector<double> us;
    for (int f = 0; f < kWarmUp + kFrames; ++f) {
        bench::Clock::time_point t = bench::Clock::now();
        GameManager::GetInstance()->UpdateCustomer(kStep);
        double d = bench::usSince(t);
        if (f >= kWarmUp)
            us.push_back(d);
    }
    return bench::summarise(us);
}

bench::Figures withRendering(eng::Scene* scene, eng::Renderer* r) {
    std::vector<double> us;
    for (int f = 0; f < kWarmUp + kFrames; ++f) {
        bench::Clock::time_point t = bench::Clock::now();
        GameManager::GetInstance()->UpdateCustomer(kStep);
        bench::drawFrame(scene, r);
        double d = bench::usSince(t);
        if (f >= kWarmUp)
            us.push_back(d);
    }
    return bench::summarise(us);
}

}  // namespace

int main() {
    eng::Renderer* r = bench::openView("bench_customers");
    if (!r)
        return 1;
    bench::loadAtlases();
    fillStreets();
    eng::Scene* scene = attachSprites();

    std::printf("customers %d, median and 99th percentile of %d frames, microseconds per frame\n",
                countCustomers(), kFrames);
    bench::Figures logic = logicAlone();
    eng::printC(stdout, "logic alone      %8.1f  %8.1f   (target: under 200)\n", logic.median, logic.p99);
    bench::Figures drawn = withRendering(scene, r);
    eng::printC(stdout, "with rendering   %8.1f  %8.1f\n", drawn.median, drawn.p99);
    std::printf("customers left   %d\n", countCustomers());

    GameManager::DestroyInstanceForTest();
    scene->release();
    eng::drainAutoreleasePool();
    eng::Director::destroyInstance();
    return 0;
}
