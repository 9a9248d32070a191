// GPU textures and the registry of live ones, so that a view can take its
// textures down with its renderer.
#include "eng/Texture2D.h"

#include <SDL.h>

#include <mutex>
#include <unordered_set>

#include "AlphaMap.h"
#include "eng/RenderDevice.h"

namespace eng {

namespace {

const int kInkTile = 32;                // pixels per side of the squares of ink tiles
const float kMinTiledArea = 128 * 128;  // smaller pictures draw as one quad
const float kTiledShare = 0.75f;        // tiles must leave out a quarter of the one quad

// Never freed: textures held by other singletons may outlive static teardown.
struct Registry {
    std::mutex mutex;
    std::unordered_set<Texture2D*> live;
};

Registry& registry() {
    static Registry* r = new Registry();
    return *r;
}

}  // namespace

Texture2D::Texture2D(std::unique_ptr<GpuTexture> gpu, int width, int height, const std::string& path,
                     bool placeholder)
    : gpu_(std::move(gpu)), width_(width), height_(height), placeholder_(placeholder), path_(path) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.live.insert(this);
}

Texture2D::~Texture2D() {
    {
        Registry& r = registry();
        std::lock_guard<std::mutex> lock(r.mutex);
        r.live.erase(this);
    }
}

SDL_Texture* Texture2D::getSDLTexture() const {
    return gpu_ ? gpu_->sdlTexture() : nullptr;
}

Rect Texture2D::getVisiblePart(const Rect& rect) const {
    return alpha_ ? alpha_->visiblePart(rect) : rect;
}

std::shared_ptr<const std::vector<Rect>> Texture2D::getInkTiles(const Rect& rect) const {
    if (!alpha_ || rect.size.width * rect.size.height < kMinTiledArea) {
        return nullptr;
    }
    RectKey key(rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
    auto found = inkTiles_.find(key);
    if (found != inkTiles_.end()) {
        return found->second;
    }
    auto tiles = std::make_shared<std::vector<Rect>>();
    alpha_->inkTiles(rect, kInkTile, *tiles);
    float tiled = 0.0f;
    for (const Rect& t : *tiles) {
        tiled += t.size.width * t.size.height;
    }
    Rect whole = alpha_->visiblePart(rect);
    bool worth = tiled < kTiledShare * whole.size.width * whole.size.height;
    return inkTiles_[key] = worth ? tiles : nullptr;
}

void Texture2D::setAlphaMap(std::unique_ptr<AlphaMap> map) {
    alpha_ = std::move(map);
    inkTiles_.clear();
}

void Texture2D::destroyAllGpuTextures() {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    for (Texture2D* t : r.live) {
        t->gpu_.reset();
    }
}

}  // namespace eng
