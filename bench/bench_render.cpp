// Render benchmark: N sprites (rotated, tinted, half alpha-blended and half
// additive, cut from one atlas made in memory) over three full-screen layers,
// drawn through the scene graph and, in the same run, as the same quads
// handed straight to one SDL_RenderGeometry call per blend mode. Each timing
// waits for the renderer by reading one pixel back. Prints the median frame
// time of both paths and their ratio, and the scene graph's own CPU time per
// sprite (visit, transforms, sorting, batching) timed apart from the GPU, for
// static sprites and for sprites that all turn every frame, and the same work
// as timed inside the drawn frames (after the software GPU has run on every
// core, so with cold caches).
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "eng/Director.h"
#include "eng/GLView.h"
#include "eng/Node.h"
#include "eng/NumberText.h"
#include "eng/Renderer.h"
#include "eng/Sprite.h"
#include "eng/Texture2D.h"

using namespace eng;
using Clock = std::chrono::steady_clock;

namespace {

const int kFrameW = 640, kFrameH = 1136;
const int kWarmUp = 5;
const int kFrames = 60;      // measured frames per path and size
const int kCpuFrames = 200;  // frames of the CPU-only measurement
const int kAtlasSize = 256;
const int kCell = 64;  // atlas cells of 64 x 64: three sprite pictures and one layer picture

double msSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Cell i: a soft disc in its own colour; the last cell is an opaque gradient for the layers.
Texture2D* makeAtlas(Renderer* r) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kAtlasSize, kAtlasSize, 32, SDL_PIXELFORMAT_RGBA32);
    const uint8_t tints[3][3] = {{255, 200, 120}, {120, 220, 255}, {255, 120, 200}};
    for (int y = 0; y < kAtlasSize; ++y) {
        auto* row = reinterpret_cast<uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < kAtlasSize; ++x) {
            int cell = (x / kCell) % 4;
            float dx = float(x % kCell) - 31.5f, dy = float(y % kCell) - 31.5f;
            float a = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy) / 32.0f);
            uint8_t* p = row + x * 4;
            if (cell < 3) {
                p[0] = tints[cell][0], p[1] = tints[cell][1], p[2] = tints[cell][2], p[3] = uint8_t(a * 255);
            } else {
                p[0] = uint8_t(y), p[1] = uint8_t(x * 2), p[2] = 90, p[3] = 255;
            }
        }
    }
    std::string error;
    Texture2D* t = r->makeTexture(s, "bench atlas", false, error);
    SDL_FreeSurface(s);
    return t;
}

struct Scene {
    Node* root = nullptr;
    std::vector<Sprite*> sprites;
    std::vector<SDL_Vertex> alpha, additive;  // the same quads for the direct path
};

void addLayers(Scene& sc, Texture2D* atlas) {
    for (int i = 0; i < 3; ++i) {
        Sprite* layer = Sprite::createWithTexture(atlas);
        layer->setTextureRect(Rect(3 * kCell, float(i * kCell), kCell, kCell));
        layer->setAnchorPoint(Vec2(0, 0));
        layer->setScale(float(kFrameW) / kCell, float(kFrameH) / kCell);
        layer->setOpacity(i == 0 ? 255 : 96);
        sc.root->addChild(layer);
    }
}

Scene buildScene(Texture2D* atlas, int n) {
    Scene sc;
    sc.root = Node::create();
    sc.root->retain();
    addLayers(sc, atlas);
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> ux(0, kFrameW), uy(0, kFrameH), rot(0, 360);
    std::uniform_int_distribution<int> col(80, 255), cell(0, 2);
    for (int i = 0; i < n; ++i) {
        Sprite* s = Sprite::createWithTexture(atlas);
        s->setTextureRect(Rect(float(cell(rng) * kCell), float(cell(rng) * kCell), kCell, kCell));
        s->setPosition(ux(rng), uy(rng));
        s->setRotation(rot(rng));
        s->setScale(0.5f);
        s->setColor(Color3B(uint8_t(col(rng)), uint8_t(col(rng)), uint8_t(col(rng))));
        bool additive = i % 2 == 1;  // interleaved, so the queue must be sorted to batch
        s->setGlobalZOrder(additive ? 2.0f : 1.0f);
        if (additive) {
            s->setBlendFunc(BlendFunc::ADDITIVE);
        }
        sc.root->addChild(s);
        sc.sprites.push_back(s);
    }
    return sc;
}

// The design and the frame coincide here (640 x 1136): only the y flip remains.
void appendQuad(std::vector<SDL_Vertex>& out, Sprite* s) {
    Sprite::Quad q = s->computeQuad(s->getNodeToParentTransform());
    SDL_Color c{s->getColor().r, s->getColor().g, s->getColor().b, s->getOpacity()};
    for (int i = 0; i < 4; ++i) {
        out.push_back({{q.pos[i].x, float(kFrameH) - q.pos[i].y}, c, {q.uv[i].x, q.uv[i].y}});
    }
}

void buildDirectQuads(Scene& sc) {
    for (Node* child : sc.root->getChildren()) {
        auto* s = static_cast<Sprite*>(child);
        appendQuad(s->getBlendFunc() == BlendFunc::ADDITIVE ? sc.additive : sc.alpha, s);
    }
}

std::vector<int> quadIndices(size_t quads) {
    std::vector<int> idx;
    for (size_t i = 0; i < quads; ++i) {
        int v = int(i * 4);
        idx.insert(idx.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
    }
    return idx;
}

void waitForGpu(SDL_Renderer* sdl) {
    uint8_t px[4];
    SDL_Rect r{0, 0, 1, 1};
    SDL_RenderReadPixels(sdl, &r, SDL_PIXELFORMAT_RGBA32, px, 4);
}

// One scene-graph frame; the CPU part (visit, sort, batch) in ms through cpuMs.
double sceneFrame(Scene& sc, Renderer* r, SDL_Renderer* sdl, double& cpuMs) {
    Clock::time_point start = Clock::now();
    r->clear(Color4B(0, 0, 0, 255));
    Clock::time_point cpu = Clock::now();
    sc.root->visit(r, AffineTransform::IDENTITY, false);
    r->sortAndBatch();
    cpuMs = msSince(cpu);
    r->submit();
    waitForGpu(sdl);
    return msSince(start);
}

double directFrame(Scene& sc, SDL_Renderer* sdl, SDL_Texture* atlas, const std::vector<int>& idx,
                   SDL_BlendMode additive) {
    Clock::time_point start = Clock::now();
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    SDL_SetTextureBlendMode(atlas, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(sdl, atlas, sc.alpha.data(), int(sc.alpha.size()), idx.data(),
                       int(sc.alpha.size() / 4 * 6));
    SDL_SetTextureBlendMode(atlas, additive);
    SDL_RenderGeometry(sdl, atlas, sc.additive.data(), int(sc.additive.size()), idx.data(),
                       int(sc.additive.size() / 4 * 6));
    waitForGpu(sdl);
    return msSince(start);
}

void turnAll(Scene& sc, float degrees) {
    for (Sprite* s : sc.sprites) {
        s->setRotation(s->getRotation() + degrees);
    }
}

// The scene graph's own work, apart from the GPU: a renderer without an SDL
// renderer sorts and batches the same queue but draws nothing.
double cpuOnlyNsPerSprite(Scene& sc, bool moving) {
    Renderer cpu(nullptr);
    cpu.setViewport(kFrameW, kFrameH, 1.0f, 0.0f, 0.0f, float(kFrameH));
    std::vector<double> ns;
    for (int f = 0; f < kWarmUp + kCpuFrames; ++f) {
        if (moving) {
            turnAll(sc, f % 2 ? -1.0f : 1.0f);
        }
        Clock::time_point t = Clock::now();
        sc.root->visit(&cpu, AffineTransform::IDENTITY, false);
        cpu.sortAndBatch();
        double ms = msSince(t);
        cpu.submit();
        if (f >= kWarmUp) {
            ns.push_back(ms * 1e6 / double(sc.sprites.size()));
        }
    }
    return median(ns);
}

void measure(int n, Texture2D* atlas, Renderer* r, SDL_Renderer* sdl) {
    Scene sc = buildScene(atlas, n);
    buildDirectQuads(sc);
    std::vector<int> idx = quadIndices(std::max(sc.alpha.size(), sc.additive.size()) / 4);
    SDL_BlendMode additive =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    std::vector<double> sceneMs, directMs, inFrameNs;
    for (int f = 0; f < kWarmUp + kFrames; ++f) {
        double cpu = 0;
        double scene = sceneFrame(sc, r, sdl, cpu);
        double direct = directFrame(sc, sdl, atlas->getSDLTexture(), idx, additive);
        if (f >= kWarmUp) {
            sceneMs.push_back(scene);
            directMs.push_back(direct);
            inFrameNs.push_back(cpu * 1e6 / n);
        }
    }
    unsigned draws = r->getDrawCalls();
    double s = median(sceneMs), d = median(directMs);
    eng::printC(stdout, "%6d  %9.3f  %9.3f  %6.3f  %10.1f  %10.1f  %10.1f  %5u\n", n, s, d, s / d,
                cpuOnlyNsPerSprite(sc, false), cpuOnlyNsPerSprite(sc, true), median(inFrameNs), draws);
    sc.root->release();
    drainAutoreleasePool();
}

}  // namespace

int main() {
    // The comparison is with SDL_RenderGeometry, so SDL's renderer draws both.
    GLView::setRendererChoice(RendererChoice::SDL);
    GLView* view = GLView::create("bench_render", kFrameW, kFrameH, true);
    if (!view) {
        std::fprintf(stderr, "bench_render: no view\n");
        return 1;
    }
    view->setDesignResolutionSize(kFrameW, kFrameH, ResolutionPolicy::SHOW_ALL);
    Director* director = Director::getInstance();
    director->setOpenGLView(view);
    Renderer* r = director->getRenderer();
    r->setViewport(kFrameW, kFrameH, 1.0f, 0.0f, 0.0f, float(kFrameH));
    auto* sdl = static_cast<SDL_Renderer*>(view->getSDLRenderer());
    SDL_RendererInfo info;
    SDL_GetRendererInfo(sdl, &info);
    std::printf("renderer %s, frame %dx%d, median of %d frames\n", info.name, kFrameW, kFrameH, kFrames);
    std::printf("%6s  %9s  %9s  %6s  %10s  %10s  %10s  %5s\n", "N", "scene ms", "direct ms", "ratio",
                "cpu ns", "moving ns", "in-frame", "draws");
    Texture2D* atlas = makeAtlas(r);
    for (int n : {1000, 5000, 20000}) {
        measure(n, atlas, r, sdl);
    }
    atlas->release();
    Director::destroyInstance();
    return 0;
}
