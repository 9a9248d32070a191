// GPU textures and the registry of live ones, so that a view can take its
// textures down with its renderer.
#include "eng/Texture2D.h"

#include <SDL.h>

#include <mutex>
#include <unordered_set>

#include "AlphaMap.h"
#include "TextureFilter.h"

namespace eng {

namespace {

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

Texture2D::Texture2D(SDL_Texture* texture, int width, int height, const std::string& path, bool placeholder)
    : texture_(texture), width_(width), height_(height), placeholder_(placeholder), path_(path) {
    if (texture_) {
        // SDL's default filter follows a global hint; textures start linear.
        setTextureFilter(texture_, false);
    }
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
    if (texture_) {
        SDL_DestroyTexture(texture_);
    }
}

Rect Texture2D::getVisiblePart(const Rect& rect) const {
    return alpha_ ? alpha_->visiblePart(rect) : rect;
}

void Texture2D::setAlphaMap(std::unique_ptr<AlphaMap> map) {
    alpha_ = std::move(map);
}

void Texture2D::setAliasTexParameters() {
    aliased_ = true;
    if (texture_) {
        setTextureFilter(texture_, true);
    }
}

void Texture2D::setAntiAliasTexParameters() {
    aliased_ = false;
    if (texture_) {
        setTextureFilter(texture_, false);
    }
}

void Texture2D::destroyAllSDLTextures() {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    for (Texture2D* t : r.live) {
        if (t->texture_) {
            SDL_DestroyTexture(t->texture_);
            t->texture_ = nullptr;
        }
    }
}

}  // namespace eng
