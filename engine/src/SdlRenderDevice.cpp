#include "SdlRenderDevice.h"

#include <cstring>
#include <vector>

#include "TextureFilter.h"
#include "eng/Log.h"

namespace eng {

namespace {

class SdlTexture : public GpuTexture {
public:
    explicit SdlTexture(SDL_Texture* texture) : texture_(texture) {}
    ~SdlTexture() override { SDL_DestroyTexture(texture_); }
    SDL_Texture* sdlTexture() const override { return texture_; }

private:
    SDL_Texture* texture_;
};

int driverIndex(const char* name) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, name) == 0) {
            return i;
        }
    }
    return -1;
}

SDL_Renderer* makeRenderer(SDL_Window* window) {
    // Naming a driver turns SDL's command batching off unless asked for.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const char* const kGpuDrivers[] = {"opengl", "opengles2"};
    for (const char* name : kGpuDrivers) {
        int index = driverIndex(name);
        if (index < 0) {
            continue;
        }
        if (SDL_Renderer* r = SDL_CreateRenderer(window, index, SDL_RENDERER_ACCELERATED)) {
            trace("view: renderer sdl (%s)", name);
            return r;
        }
        log("view: renderer sdl (%s) unavailable: %s", name, SDL_GetError());
    }
    SDL_Renderer* r = SDL_CreateRenderer(window, driverIndex("software"), SDL_RENDERER_SOFTWARE);
    if (r) {
        trace("view: renderer sdl (software)");
    } else {
        log("view: no renderer: %s", SDL_GetError());
    }
    return r;
}

}  // namespace

SdlRenderDevice* SdlRenderDevice::create(SDL_Window* window, bool headless) {
    SDL_Renderer* sdl = makeRenderer(window);
    return sdl ? new SdlRenderDevice(sdl, headless) : nullptr;
}

// An offscreen GL surface has no real swap: without a finish the software
// GL only queues each frame, holding every queued frame's memory, and then
// stalls to work through the queue. Finishing at every present keeps one
// frame in flight. SDL's software renderer draws at once.
SdlRenderDevice::SdlRenderDevice(SDL_Renderer* sdl, bool headless) : sdl_(sdl) {
    SDL_RendererInfo info;
    if (headless && SDL_GetRendererInfo(sdl, &info) == 0 && std::strncmp(info.name, "opengl", 6) == 0) {
        finish_ = reinterpret_cast<FinishFunction>(SDL_GL_GetProcAddress("glFinish"));
        if (!finish_) {
            log("view: no glFinish; headless frames are not waited for");
        }
    }
}

SdlRenderDevice::~SdlRenderDevice() {
    SDL_DestroyRenderer(sdl_);
}

bool SdlRenderDevice::outputSize(int& width, int& height) const {
    return SDL_GetRendererOutputSize(sdl_, &width, &height) == 0;
}

// Never handed premultiplied pixels: its premultipliedOrder() asks for none.
std::unique_ptr<GpuTexture> SdlRenderDevice::makeTexture(SDL_Surface* surface, bool, std::string& error,
                                                         const PixelSource&) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl_, surface);
    if (!texture) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // SDL's default filter follows a global hint; textures start linear.
    setTextureFilter(texture, false);
    return std::unique_ptr<GpuTexture>(new SdlTexture(texture));
}

void SdlRenderDevice::clear(const Color4B& color) {
    SDL_SetRenderDrawColor(sdl_, color.r, color.g, color.b, color.a);
    SDL_RenderClear(sdl_);
}

void SdlRenderDevice::setClip(const int* xywh) {
    if (!xywh) {
        SDL_RenderSetClipRect(sdl_, nullptr);
        return;
    }
    SDL_Rect clip{xywh[0], xywh[1], xywh[2], xywh[3]};
    SDL_RenderSetClipRect(sdl_, &clip);
}

void SdlRenderDevice::draw(const DrawCall& call) {
    SDL_Texture* texture = call.texture ? call.texture->sdlTexture() : nullptr;
    drawState_.apply(sdl_, texture, call.blend, call.nearest);
    SDL_RenderGeometry(sdl_, texture, call.vertices, call.vertexCount, call.indices, call.indexCount);
}

bool SdlRenderDevice::readPixels(int x, int y, int width, int height, void* rgba) {
    int outW = 0, outH = 0;
    if (!outputSize(outW, outH) || long(x) + width > outW || long(y) + height > outH) {
        return false;
    }
    SDL_Rect rect{x, outH - y - height, width, height};
    int pitch = width * 4;
    if (SDL_RenderReadPixels(sdl_, &rect, SDL_PIXELFORMAT_RGBA32, rgba, pitch) != 0) {
        log("renderer: reading pixels failed: %s", SDL_GetError());
        return false;
    }
    // SDL reads top-down; callers expect the bottom row first.
    auto* bytes = static_cast<uint8_t*>(rgba);
    std::vector<uint8_t> row(static_cast<size_t>(pitch));
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        uint8_t* a = bytes + size_t(top) * pitch;
        uint8_t* b = bytes + size_t(bottom) * pitch;
        std::memcpy(row.data(), a, size_t(pitch));
        std::memcpy(a, b, size_t(pitch));
        std::memcpy(b, row.data(), size_t(pitch));
    }
    return true;
}

void SdlRenderDevice::present(bool finish) {
    SDL_RenderPresent(sdl_);
    if (finish && finish_) {
        finish_();  // the present flushed SDL's queue into the renderer's current context
    }
}

}  // namespace eng
