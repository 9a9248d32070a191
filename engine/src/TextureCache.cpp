// The texture cache: synchronous loads, the ordered completion of
// asynchronous loads and the placeholder for pictures that cannot be shown.
// Decoding off the main thread is left to ImageDecodeWorker.
#include "eng/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <deque>
#include <map>
#include <set>
#include <utility>

#include "DirectorAccess.h"
#include "ImageDecodeWorker.h"
#include "eng/Director.h"
#include "eng/FileUtils.h"
#include "eng/GLView.h"
#include "eng/Log.h"
#include "eng/Renderer.h"
#include "eng/Texture2D.h"

namespace eng {

namespace {

const int kPlaceholderSize = 32;  // pixels per side
const int kPlaceholderCell = 8;   // pixels per checker square
const char* const kPlaceholderPath = "<placeholder>";

TextureCache* g_instance = nullptr;

// Without an explicit destroyInstance the worker is still joined at exit, so
// no thread outlives the process's static teardown. The textures are left:
// their renderer may already be gone.
struct ExitGuard {
    ~ExitGuard() {
        if (g_instance) {
            g_instance->waitForQuit();
        }
    }
} g_exitGuard;

Renderer* currentRenderer() {
    Director* director = existingDirector();
    Renderer* renderer = director && director->getOpenGLView() ? director->getRenderer() : nullptr;
    return renderer && renderer->getDevice() ? renderer : nullptr;
}

// Takes the surface. Returns nullptr with the reason when there is no
// renderer or it refuses the picture.
// The byte order the renderer's device wants decoded pictures premultiplied in; 0: none.
uint32_t premultiplyOrder() {
    Renderer* renderer = currentRenderer();
    return renderer ? renderer->getDevice()->premultipliedOrder() : 0;
}

Texture2D* textureFromSurface(SDL_Surface* surface, const std::string& path, bool placeholder,
                              std::string& error, bool premultiplied = false, const PixelSource& again = {}) {
    Renderer* renderer = currentRenderer();
    Texture2D* texture =
        renderer ? renderer->makeTexture(surface, path, placeholder, error, premultiplied, again) : nullptr;
    SDL_FreeSurface(surface);
    if (!renderer) {
        error = "no renderer";
    }
    return texture;
}

// A picture's file is read again when a lost context took its texture, so
// that the renderer need not keep a copy of every picture's pixels.
PixelSource fileSource(const std::string& fullPath) {
    return [fullPath](uint32_t order) -> SDL_Surface* {
        DecodedImage image;
        std::string error;
        if (!ImageDecodeWorker::decode(fullPath, order, image, error)) {
            log("TextureCache: cannot read '%s' again: %s", fullPath.c_str(), error.c_str());
            return nullptr;
        }
        return image.takeSurface();
    };
}

SDL_Surface* makeCheckerSurface() {
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, kPlaceholderSize, kPlaceholderSize, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        return nullptr;
    }
    Uint32 magenta = SDL_MapRGBA(s->format, 255, 0, 255, 255);
    Uint32 black = SDL_MapRGBA(s->format, 0, 0, 0, 255);
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            bool odd = ((x / kPlaceholderCell) + (y / kPlaceholderCell)) % 2 != 0;
            row[x] = odd ? black : magenta;
        }
    }
    return s;
}

void initImageLoaders() {
    // Done once on the main thread: the loaders' lazy set-up is not
    // thread-safe, and the worker must not be the first to trigger it.
    static bool done = false;
    if (!done) {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        done = true;
    }
}

}  // namespace

// A reference to a texture that goes with its holder.
class HeldTexture {
public:
    HeldTexture() = default;
    HeldTexture(HeldTexture&& o) noexcept : texture_(o.texture_) { o.texture_ = nullptr; }
    HeldTexture& operator=(HeldTexture&& o) noexcept {
        std::swap(texture_, o.texture_);
        return *this;
    }
    ~HeldTexture() {
        if (texture_) {
            texture_->release();
        }
    }
    void hold(Texture2D* texture) {
        texture->retain();
        texture_ = texture;
    }
    Texture2D* get() const { return texture_; }

private:
    Texture2D* texture_ = nullptr;
};

// One asynchronous request. job is null when nothing has to be decoded
// (already cached, missing, or the same file is already on its way): such a
// request is finished by a plain addImage when its turn comes. A decoded
// picture becomes its texture as soon as it is decoded, even while an
// earlier request is still decoding: only the callbacks wait their turn.
struct AsyncRequest {
    std::string name;
    std::function<void(Texture2D*)> callback;
    std::shared_ptr<DecodeJob> job;
    HeldTexture made;  // the texture of the decoded job, once made
};

struct TextureCache::Impl {
    std::map<std::string, Texture2D*> textures;  // by full path; one reference each
    std::set<std::string> failedNames;           // logged once, answered with the placeholder
    Texture2D* placeholder = nullptr;            // one reference
    std::deque<AsyncRequest> pending;            // in request order
    ImageDecodeWorker worker;                    // declared last: stopped first

    Texture2D* fail(const std::string& name, const std::string& reason, TextureCache* owner) {
        if (failedNames.insert(name).second) {
            log("TextureCache: cannot load '%s': %s", name.c_str(), reason.c_str());
        }
        return owner->getPlaceholder();
    }
    Texture2D* cached(const std::string& fullPath) const {
        auto it = textures.find(fullPath);
        return it == textures.end() ? nullptr : it->second;
    }
    // Makes the texture of a decoded picture and caches it.
    Texture2D* adopt(const std::string& name, const std::string& fullPath, DecodedImage& image,
                     TextureCache* owner) {
        std::string error;
        SDL_Surface* surface = image.takeSurface();
        Texture2D* texture = surface ? textureFromSurface(surface, fullPath, false, error,
                                                          image.premultipliedOrder != 0, fileSource(fullPath))
                                     : nullptr;
        if (!texture) {
            return fail(name, error, owner);
        }
        texture->setAlphaMap(std::move(image.alpha));
        textures[fullPath] = texture;
        return texture;
    }
    Texture2D* adoptDecoded(AsyncRequest& request, TextureCache* owner) {
        DecodedImage image;
        std::string error;
        if (!worker.take(*request.job, image, error)) {
            return fail(request.name, error, owner);
        }
        if (image.premultipliedOrder != premultiplyOrder()) {
            // Decoded for another view's device (the view changed in between): again, for this one.
            DecodedImage again;
            if (!ImageDecodeWorker::decode(request.job->fullPath, premultiplyOrder(), again, error)) {
                return fail(request.name, error, owner);
            }
            return adopt(request.name, request.job->fullPath, again, owner);
        }
        return adopt(request.name, request.job->fullPath, image, owner);
    }
    void makeDecodedTextures(TextureCache* owner) {
        for (AsyncRequest& r : pending) {
            if (r.job && !r.made.get() && worker.isDone(*r.job)) {
                Texture2D* texture = cached(r.job->fullPath);
                r.made.hold(texture ? texture : adoptDecoded(r, owner));
            }
        }
    }
    bool isOnItsWay(const std::string& fullPath) const {
        for (const AsyncRequest& r : pending) {
            if (r.job && r.job->fullPath == fullPath) {
                return true;
            }
        }
        return false;
    }
};

TextureCache* TextureCache::getInstance() {
    if (!g_instance) {
        g_instance = new TextureCache();
    }
    return g_instance;
}

void TextureCache::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

TextureCache::TextureCache() : impl_(new Impl) {
    initImageLoaders();
}

TextureCache::~TextureCache() {
    impl_->worker.cancelAndStop();
    impl_->pending.clear();
    removeAllTextures();
    if (impl_->placeholder) {
        impl_->placeholder->release();
    }
}

Texture2D* TextureCache::addImage(const std::string& name) {
    if (impl_->failedNames.count(name)) {
        return getPlaceholder();
    }
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename(name);
    if (fullPath.empty()) {
        return impl_->fail(name, "file not found", this);
    }
    if (Texture2D* texture = impl_->cached(fullPath)) {
        return texture;
    }
    std::string error;
    DecodedImage image;
    if (!ImageDecodeWorker::decode(fullPath, premultiplyOrder(), image, error)) {
        return impl_->fail(name, error, this);
    }
    return impl_->adopt(name, fullPath, image, this);
}

void TextureCache::addImageAsync(const std::string& name, std::function<void(Texture2D*)> callback) {
    AsyncRequest request{name, std::move(callback), nullptr, HeldTexture()};
    std::string fullPath;
    if (!impl_->failedNames.count(name)) {
        fullPath = FileUtils::getInstance()->fullPathForFilename(name);
    }
    if (!fullPath.empty() && !impl_->cached(fullPath) && !impl_->isOnItsWay(fullPath)) {
        request.job = std::make_shared<DecodeJob>(fullPath, premultiplyOrder());
        impl_->worker.submit(request.job);
    }
    impl_->pending.push_back(std::move(request));
}

void TextureCache::processAsyncCallbacks() {
    impl_->makeDecodedTextures(this);
    while (!impl_->pending.empty()) {
        AsyncRequest& front = impl_->pending.front();
        if (front.job && !front.made.get()) {
            return;  // later loads wait for this one, even if they are ready
        }
        AsyncRequest request = std::move(front);
        impl_->pending.pop_front();
        Texture2D* texture = request.made.get() ? request.made.get() : addImage(request.name);
        // The request is out of the queue: the callback may queue more loads.
        if (request.callback) {
            request.callback(texture);
        }
    }
}

Texture2D* TextureCache::getTextureForKey(const std::string& name) const {
    if (Texture2D* texture = impl_->cached(name)) {
        return texture;
    }
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename(name);
    return fullPath.empty() ? nullptr : impl_->cached(fullPath);
}

Texture2D* TextureCache::getPlaceholder() {
    Texture2D*& placeholder = impl_->placeholder;
    // One made before there was a renderer has no pixels; replace it once a
    // renderer exists (sprites holding the old one keep it).
    if (placeholder && (placeholder->getGpuTexture() || !currentRenderer())) {
        return placeholder;
    }
    std::string error;
    SDL_Surface* surface = makeCheckerSurface();
    Texture2D* made = surface ? textureFromSurface(surface, kPlaceholderPath, true, error) : nullptr;
    if (!made && placeholder) {
        return placeholder;
    }
    if (placeholder) {
        placeholder->release();
    }
    placeholder =
        made ? made : new Texture2D(nullptr, kPlaceholderSize, kPlaceholderSize, kPlaceholderPath, true);
    return placeholder;
}

void TextureCache::removeAllTextures() {
    for (auto& entry : impl_->textures) {
        entry.second->release();
    }
    impl_->textures.clear();
    impl_->failedNames.clear();
}

void TextureCache::waitForQuit() {
    impl_->worker.drainAndStop();
}

}  // namespace eng
