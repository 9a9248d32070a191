// Per-frame command queue. Nodes queue quad commands while the scene is
// visited; custom commands run arbitrary work at their place in the order.
// At the end of the frame the queue is sorted by global z (stable: equal
// values keep the order of queueing), what cannot change a pixel is left out
// (outside the design area, fully transparent, or covered by an opaque quad
// drawn later), and the rest is handed to the render device (the engine's own
// GL renderer, or SDL's) in draw calls that share a texture, blend, filter
// and shader. Opaque quads are written without blending; quads that put one
// texel on each pixel are sampled with whichever filter is faster on the
// device (the same pixels come out); white opaque quads take the device's
// texture-only path where it has one.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "eng/RenderDevice.h"
#include "eng/Types.h"

namespace eng {

class Texture2D;

class CustomCommand {
public:
    void init(float globalZOrder) { globalZ_ = globalZOrder; }
    float getGlobalZOrder() const { return globalZ_; }
    std::function<void()> func;

private:
    float globalZ_ = 0.0f;
};

struct QuadVertex {
    Vec2 pos;       // world (design) units
    Color4B color;  // tint and opacity
    Vec2 uv;        // 0..1
};

class Renderer {
public:
    // device may be null: everything is queued and counted, nothing drawn.
    explicit Renderer(RenderDevice* device);
    ~Renderer();

    // A texture of the surface's pixels on the device (the caller keeps the
    // surface); without a device, one that only measures. Null with the
    // reason when the device refuses it. premultiplied: the surface's pixels
    // already are, in the device's premultipliedOrder(). again: where the
    // device can have the pixels again (see PixelSource).
    Texture2D* makeTexture(SDL_Surface* surface, const std::string& path, bool placeholder,
                           std::string& error, bool premultiplied = false, const PixelSource& again = {});

    // Queues one textured quad (corners in the order bottom-left,
    // bottom-right, top-right, top-left). texture may be null for a flat
    // colour. opaque promises that every texel the quad shows is fully
    // opaque: at full opacity it is then written without blending and hides
    // what lies under it.
    void addQuad(float globalZ, Texture2D* texture, const BlendFunc& blend, const QuadVertex v[4],
                 bool opaque = false);
    // The command must live until the frame is drawn; it is not copied.
    void addCommand(CustomCommand* command);
    // Sorts and draws everything queued, then clears the queue.
    void render();
    // Draws the texture at once over the frame rectangle (pixels, top-left
    // origin), unclipped and unblended: for overlays after the frame.
    void drawNow(Texture2D* texture, int x, int y, int width, int height);

    // render() in its two halves, for measuring the CPU side alone:
    // sortAndBatch orders the queue and groups it into draw calls (no SDL
    // calls); submit issues them, runs the custom commands and empties the
    // queue. Call them in pairs. Work queued from inside a custom command
    // goes to the next frame.
    void sortAndBatch();
    void submit();
    void clear(const Color4B& color);

    // The drawn frame's pixels as 8-bit RGBA, rows bottom-up (row 0 is the
    // bottom of the frame), x and y in frame pixels. False on failure.
    bool readPixels(int x, int y, int width, int height, void* rgba) const;
    // The device's frame in pixels; false without one.
    bool getOutputSize(int& width, int& height) const;
    // Frame size in pixels and the mapping of design units into it.
    // offsetX/offsetY: the design area's left and top margins in pixels
    // (negative when it is cropped).
    void setViewport(int frameWidth, int frameHeight, float scale, float offsetX, float offsetY,
                     float designHeight);
    void setViewport(int frameWidth, int frameHeight, float scaleX, float scaleY, float offsetX,
                     float offsetY, float designHeight);

    // Statistics of the last rendered frame. Covered pixels are those of the
    // frame inside the design area that the drawn quads fill, overlaps
    // counted once per quad.
    unsigned getDrawCalls() const { return drawCalls_; }
    unsigned getDrawnQuads() const { return drawnQuads_; }
    double getCoveredPixels() const { return coveredPixels_; }
    RenderDevice* getDevice() const { return device_; }
    // SDL's renderer when the device is that, else null.
    SDL_Renderer* getSDLRenderer() const { return device_ ? device_->sdlRenderer() : nullptr; }
    // Called after each draw call is handed to the device; null stops it.
    void setDrawCallObserver(std::function<void(const DrawCall&)> observer);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    RenderDevice* device_;
    unsigned drawCalls_ = 0;
    unsigned drawnQuads_ = 0;
    double coveredPixels_ = 0.0;
};

}  // namespace eng
