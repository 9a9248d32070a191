// What the renderer draws through: SDL's renderer, or the engine's own GL
// renderer. The renderer hands a device whole draw calls of quads already
// in frame pixels; the device owns the GPU side of textures, the clip, the
// frame's readback and its present.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "eng/Types.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace eng {

// How a quad meets what is below it: blended by its alpha, added, or
// written over it (an opaque picture at full opacity).
enum BlendKind : uint8_t { kBlendAlpha = 0, kBlendAdditive = 1, kBlendOpaque = 2 };

// Makes a texture's pixels again after a lost context took them: the picture
// decoded anew, premultiplied in the byte order given (0: straight alpha);
// null, having said why, when it cannot.
using PixelSource = std::function<SDL_Surface*(uint32_t premultipliedOrder)>;

// A texture's copy on the device; freed with it.
class GpuTexture {
public:
    virtual ~GpuTexture() = default;
    // The SDL texture when the device is SDL's renderer, else null.
    virtual SDL_Texture* sdlTexture() const { return nullptr; }
};

// One draw call: vertices in frame pixels (y down), six indices a quad
// (0 1 2 0 2 3 and so on).
struct DrawCall {
    GpuTexture* texture;  // null: flat colour
    uint8_t blend;        // BlendKind
    bool nearest;         // sampled nearest
    bool plain;           // every vertex white and opaque: the texture alone
    const SDL_Vertex* vertices;
    int vertexCount;
    const int* indices;
    int indexCount;
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    // "gl" or "sdl".
    virtual const char* name() const = 0;
    // Textures and vertex colours carry premultiplied alpha.
    virtual bool premultiplied() const = 0;
    // Quads that put one texel on each pixel may be sampled nearest for
    // speed; the same pixels come out either way.
    virtual bool nearestWhenPixelExact() const = 0;
    // A separate, cheaper path for quads drawn with the texture alone.
    virtual bool hasPlainPath() const = 0;
    // The frame in pixels.
    virtual bool outputSize(int& width, int& height) const = 0;
    // The byte order (an SDL_PIXELFORMAT) in which the device takes pixels
    // premultiplied as they are; 0: it takes straight alpha.
    virtual uint32_t premultipliedOrder() const = 0;
    // A copy of the surface's pixels (the caller keeps the surface); null
    // with the reason on failure. premultiplied: the surface's pixels are,
    // in premultipliedOrder(). again: where the pixels can be had again, so
    // that a device which must remake its textures need not keep a copy.
    virtual std::unique_ptr<GpuTexture> makeTexture(SDL_Surface* surface, bool premultiplied,
                                                    std::string& error, const PixelSource& again) = 0;
    virtual void clear(const Color4B& color) = 0;
    // Frame pixels (top-left origin) outside clip are left alone; null: none.
    virtual void setClip(const int* xywh) = 0;
    virtual void draw(const DrawCall& call) = 0;
    // 8-bit RGBA, rows bottom-up, x and y from the bottom left.
    virtual bool readPixels(int x, int y, int width, int height, void* rgba) = 0;
    // Shows the frame; finish: also waits until it is drawn.
    virtual void present(bool finish) = 0;
    // Loses the GPU context as a driver's reset would; the next use makes it
    // again with every texture. False where the device cannot.
    virtual bool dropContext() { return false; }
    // After a window change: finds whether the driver lost the context.
    virtual void checkContext() {}
    // SDL's renderer when the device is that, else null.
    virtual SDL_Renderer* sdlRenderer() const { return nullptr; }
};

}  // namespace eng
