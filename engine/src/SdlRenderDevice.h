// Drawing through SDL's renderer (its GL, GLES2 or software driver): the
// fallback when the engine's own GL renderer cannot start, and the one
// `--renderer sdl` picks for comparison.
#pragma once
#include <SDL.h>

#include "RenderDrawState.h"
#include "eng/RenderDevice.h"

namespace eng {

class SdlRenderDevice : public RenderDevice {
public:
    // GPU first (Mesa's software GL when headless), SDL's software renderer
    // last; null when none starts.
    static SdlRenderDevice* create(SDL_Window* window, bool headless);
    ~SdlRenderDevice() override;

    const char* name() const override { return "sdl"; }
    bool premultiplied() const override { return false; }
    bool nearestWhenPixelExact() const override { return true; }
    bool hasPlainPath() const override { return false; }
    bool outputSize(int& width, int& height) const override;
    uint32_t premultipliedOrder() const override { return 0; }
    std::unique_ptr<GpuTexture> makeTexture(SDL_Surface* surface, bool premultiplied, std::string& error,
                                            const PixelSource& again) override;
    void clear(const Color4B& color) override;
    void setClip(const int* xywh) override;
    void draw(const DrawCall& call) override;
    bool readPixels(int x, int y, int width, int height, void* rgba) override;
    void present(bool finish) override;
    SDL_Renderer* sdlRenderer() const override { return sdl_; }

private:
    SdlRenderDevice(SDL_Renderer* sdl, bool headless);

    SDL_Renderer* sdl_;
    RenderDrawState drawState_;
    using FinishFunction = void (*)();
    FinishFunction finish_ = nullptr;  // glFinish, on SDL's GL drivers only
};

}  // namespace eng
