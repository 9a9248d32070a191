// Per-frame command queue. Nodes queue quad commands while the scene is
// visited; custom commands run arbitrary work at their place in the order.
// At the end of the frame the queue is sorted by global z (stable: equal
// values keep the order of queueing), what cannot change a pixel is left out
// (outside the design area, fully transparent, or covered by an opaque quad
// drawn later), and the rest is drawn in batches of SDL_RenderGeometry calls
// that share a texture, blend and filter. Opaque quads are written without
// blending, and quads that put one texel on each pixel are sampled nearest,
// which gives the same pixels as the linear filter for less work.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "eng/Types.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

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

// One draw call as the renderer hands it to SDL, for tools that replay or
// study a frame: vertices in frame pixels, six indices a quad.
struct DrawCall {
    SDL_Texture* texture;  // null: flat colour
    int blendMode;         // an SDL_BlendMode
    bool nearest;          // sampled nearest
    const SDL_Vertex* vertices;
    int vertexCount;
    const int* indices;
    int indexCount;
};

class Renderer {
public:
    explicit Renderer(SDL_Renderer* sdl);
    ~Renderer();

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
    SDL_Renderer* getSDLRenderer() const { return sdl_; }
    // Called after each draw call is handed to SDL; null stops it.
    void setDrawCallObserver(std::function<void(const DrawCall&)> observer);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    SDL_Renderer* sdl_;
    unsigned drawCalls_ = 0;
    unsigned drawnQuads_ = 0;
    double coveredPixels_ = 0.0;
};

}  // namespace eng
