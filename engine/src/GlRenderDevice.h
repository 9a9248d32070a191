// The engine's own GL renderer, on a context SDL makes for the window: one
// code path for ES 2 (the phone) and desktop GL (here), shader sources per
// context. Premultiplied alpha throughout, BGRA8 textures where the context
// takes them, the texture-only program for white opaque quads, no depth or
// stencil buffer: what Mesa's software GL needs for its fast path.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "GlFunctions.h"
#include "GlPrograms.h"
#include "eng/RenderDevice.h"

namespace eng {

class GlTexture;

// Textures keep their pixels, so that a lost context is made again with
// everything on it (dropContext() loses it on purpose, as a test does).

class GlRenderDevice : public RenderDevice {
public:
    // The window must have been made with SDL_WINDOW_OPENGL. Null with the
    // reason when no usable context can be made.
    static GlRenderDevice* create(SDL_Window* window, bool headless, std::string& error);
    ~GlRenderDevice() override;

    const char* name() const override { return "gl"; }
    bool premultiplied() const override { return true; }
    // Linear is the faster filter on the software GL's fast path.
    bool nearestWhenPixelExact() const override { return false; }
    bool hasPlainPath() const override { return true; }
    bool outputSize(int& width, int& height) const override;
    uint32_t premultipliedOrder() const override;
    std::unique_ptr<GpuTexture> makeTexture(SDL_Surface* surface, bool premultiplied, std::string& error,
                                            const PixelSource& again) override;
    void clear(const Color4B& color) override;
    void setClip(const int* xywh) override;
    void draw(const DrawCall& call) override;
    bool readPixels(int x, int y, int width, int height, void* rgba) override;
    void present(bool finish) override;
    bool dropContext() override;
    void checkContext() override;

    void forget(GlTexture* texture);
    // The surface itself when it is already as uploaded (premultiplied in
    // the device's order, rows packed), else a new one; null on failure.
    SDL_Surface* uploadable(SDL_Surface* surface, bool premultiplied) const;

private:
    GlRenderDevice(SDL_Window* window, bool headless) : window_(window), headless_(headless) {}
    SDL_GLContext makeContext();
    bool start(std::string& error);
    bool restore();
    void dropIfReset();
    void dropLost();
    void makeBuffers();
    void makeWhite();
    bool makeCurrent();
    bool followDrawable();
    void useProgram(bool plain);
    void bindTexture(GlTexture* texture, bool nearest);
    void applyBlend(uint8_t kind);

    SDL_Window* window_;
    bool headless_;
    SDL_GLContext context_ = nullptr;
    GlFunctions gl_;
    GlPrograms programs_;
    bool bgra_ = false;  // BGRA uploads taken
    bool es_ = false;
    GLuint vertexBuffer_ = 0;
    std::vector<SDL_Vertex> triangles_;  // the call's quads as triangles
    std::vector<GlTexture*> textures_;   // every live one, made again with a new context
    std::unique_ptr<GpuTexture> white_;  // what flat colour samples
    int width_ = 0, height_ = 0;         // the drawable, as the viewport was last set
    bool mapStale_[2] = {true, true};    // per program: plain, modulating
    int program_ = -1;                   // 0 plain, 1 modulating
    GLuint bound_ = 0;
    int blend_ = -1;
    bool clipOn_ = false;
    int clip_[4] = {0, 0, 0, 0};  // the scissor, rows from the bottom
};

}  // namespace eng
