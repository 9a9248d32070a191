// Fireworks benchmark: the heaviest show the tables allow, headless. All 256
// shell slots are taken: half the shells have just burst into trail sparks
// (100 sparks each, each dropping up to 30 trail dots), the other half are
// rising with their tails. Over the frames in which the trails are longest
// it prints the median and the 99th percentile, in microseconds per frame, of
// the shells' update and of the drawing (visit, sort, batch, submit, and one
// pixel read back to wait for the renderer), and the sprites drawn.
// Run it on two cores (taskset -c 0,1) and on all of them to compare.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "BenchKit.h"
#include "actors/CFireworksManager.h"
#include "eng/Director.h"
#include "eng/Log.h"
#include "eng/NumberText.h"
#include "eng/Ref.h"
#include "eng/Renderer.h"
#include "eng/Scene.h"
#include "state/GameManager.h"

namespace {

const float kStep = 1.0f / 60.0f;
const int kBurstFrame = 221;
const int kTrailPattern = 1;
const int kWarmUp = 40;  // frames after the burst before the trails are long
const int kFrames = 90;  // measured: the trails stop growing at 2 s, 120 frames
const float kOverviewScroll = -1581.0f;

eng::Vec2 launchPoint(int i) {
    return eng::Vec2(static_cast<float>(i * 5 % 640), static_cast<float>(100 + i * 7 % 300));
}

// A shell of the largest size that has just burst into trail sparks: seeds
// are tried in turn until the burst's pattern is the trail one.
CFireworksManager* burstTrailShell(int i, uint32_t& seed) {
    for (;;) {
        GameManager::GetInstance()->SeedRandom(seed++);
        auto* shell = new CFireworksManager(CFireworksManager::TYPE_STRAIGHT, 1.0f, launchPoint(i));
        for (int f = 0; f < kBurstFrame; ++f) shell->Update(kStep);
        if (shell->GetPattern() == kTrailPattern)
            return shell;
        shell->RemoveSprite();
        delete shell;
    }
}

std::vector<CFireworksManager*> makeShow() {
    std::vector<CFireworksManager*> shells;
    uint32_t seed = 1;
    const int half = GameManager::kFireworksSlots / 2;
    for (int i = 0; i < half; ++i) shells.push_back(burstTrailShell(i, seed));
    for (int i = half; i < GameManager::kFireworksSlots; ++i) {
        auto type = static_cast<CFireworksManager::TYPE>(i % CFireworksManager::TYPE_COUNT);
        shells.push_back(new CFireworksManager(type, 1.0f, launchPoint(i)));
    }
    return shells;
}

// As the game state's table does it, but no shell gets that far here.
void updateShow(std::vector<CFireworksManager*>& shells) {
    for (CFireworksManager*& shell : shells) {
        if (!shell)
            continue;
        shell->Update(kStep);
        if (shell->GetIsCanDelete()) {
            shell->RemoveSprite();
            delete shell;
            shell = nullptr;
        }
    }
}

struct Run {
    bench::Figures update, draw;
    unsigned drawnMedian, drawnMost, drawCalls;
};

Run measure(std::vector<CFireworksManager*>& shells, eng::Scene* scene, eng::Renderer* r) {
    std::vector<double> update, draw;
    std::vector<unsigned> drawn;
    for (int f = 0; f < kWarmUp + kFrames; ++f) {
        bench::Clock::time_point t = bench::Clock::now();
        updateShow(shells);
        double u = bench::usSince(t);
        t = bench::Clock::now();
        bench::drawFrame(scene, r);
        double d = bench::usSince(t);
        if (f < kWarmUp)
            continue;
        update.push_back(u);
        draw.push_back(d);
        drawn.push_back(r->getDrawnQuads());
    }
    std::sort(drawn.begin(), drawn.end());
    return {bench::summarise(update), bench::summarise(draw), drawn[drawn.size() / 2], drawn.back(),
            r->getDrawCalls()};
}

bool burstHalfGone(const std::vector<CFireworksManager*>& shells) {
    for (size_t i = 0; i < shells.size() / 2; ++i) {
        if (shells[i])
            return false;
    }
    return true;
}

// The frames in which the trail sparks finish and the burst shells are
// deleted, each taking its thousands of dots out of the scene.
double worstUpdateWhileShellsGo(std::vector<CFireworksManager*>& shells, int& frames) {
    double worst = 0.0;
    for (frames = 0; frames < 600 && !burstHalfGone(shells); ++frames) {
        bench::Clock::time_point t = bench::Clock::now();
        updateShow(shells);
        worst = std::max(worst, bench::usSince(t));
    }
    return worst;
}

int countSprites(const std::vector<CFireworksManager*>& shells) {
    int n = 0;
    for (const CFireworksManager* s : shells) n += s ? s->GetSpriteCount() : 0;
    return n;
}

}  // namespace

int main() {
    eng::setLogQuiet(true);
    eng::Renderer* r = bench::openView("bench_fireworks");
    if (!r)
        return 1;
    GameManager::GetInstance()->SetScreenVectorY(kOverviewScroll);
    bench::loadAtlases();
    eng::Scene* scene = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(scene);

    std::vector<CFireworksManager*> shells = makeShow();
    std::printf("shells %zu (%d burst into trail sparks), %d sprites at the start\n", shells.size(),
                GameManager::kFireworksSlots / 2, countSprites(shells));
    Run run = measure(shells, scene, r);
    std::printf("median and 99th percentile of %d frames, microseconds per frame\n", kFrames);
    eng::printC(stdout, "update           %10.1f  %10.1f\n", run.update.median, run.update.p99);
    eng::printC(stdout, "draw             %10.1f  %10.1f\n", run.draw.median, run.draw.p99);
    std::printf("sprites drawn    %10u  %10u (most)   draw calls %u\n", run.drawnMedian, run.drawnMost,
                run.drawCalls);
    int frames = 0;
    double worst = worstUpdateWhileShellsGo(shells, frames);
    eng::printC(stdout, "burst shells gone after %d more frames; slowest update among them %.1f\n", frames,
                worst);
    std::printf("sprites left %d\n", countSprites(shells));

    for (CFireworksManager* s : shells) delete s;
    GameManager::DestroyInstanceForTest();
    eng::drainAutoreleasePool();
    eng::Director::destroyInstance();
    return 0;
}
