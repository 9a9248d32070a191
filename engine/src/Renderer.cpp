// The frame's command queue: quads already mapped to frame pixels, ordered by
// global z, grouped into SDL_RenderGeometry calls per texture and blend.
// Nothing here allocates per frame once the buffers have grown.
#include "eng/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "QuadGeometry.h"
#include "RenderSort.h"
#include "eng/Log.h"
#include "eng/Texture2D.h"

namespace eng {

namespace {

enum BlendKind : uint8_t { kBlendAlpha = 0, kBlendAdditive = 1 };

struct QuadInfo {
    SDL_Texture* texture;
    uint8_t blend;
};

// A growable array of plain values whose storage is kept between frames;
// unlike std::vector::resize it never initialises what it hands out.
template <typename T>
class FrameBuffer {
public:
    T* grow(size_t n) {
        if (count_ + n > store_.size()) {
            store_.resize(std::max(store_.size() * 2, std::max<size_t>(count_ + n, 1024)));
        }
        T* p = store_.data() + count_;
        count_ += n;
        return p;
    }
    void push(const T& v) { *grow(1) = v; }
    void clear() { count_ = 0; }
    size_t size() const { return count_; }
    T& operator[](size_t i) { return store_[i]; }
    const T& operator[](size_t i) const { return store_[i]; }

private:
    std::vector<T> store_;
    size_t count_ = 0;
};

struct Queue {
    std::vector<QueueEntry> entries;
    FrameBuffer<SDL_Vertex> vertices;  // four per quad, frame pixels
    FrameBuffer<QuadInfo> quads;
    std::vector<CustomCommand*> commands;
    void clear() {
        entries.clear();
        vertices.clear();
        quads.clear();
        commands.clear();
    }
};

// One draw call, or one custom command when command is set.
struct Batch {
    SDL_Texture* texture;
    uint8_t blend;
    bool gathered;   // vertices copied to the gather buffer (not contiguous in the queue)
    uint32_t first;  // first vertex, in the queue's or the gather buffer
    uint32_t quads;
    CustomCommand* command;
};

}  // namespace

struct Renderer::Impl {
    Queue queue;  // the frame being built, then drawn
    Queue late;   // queued by custom commands while the frame is drawn: the next frame's start
    std::vector<QueueEntry> scratch;
    FrameBuffer<SDL_Vertex> gathered;
    std::vector<Batch> batches;
    std::vector<int> indices;  // 0 1 2 0 2 3, then the same for each further quad
    float scaleX = 1.0f, scaleY = 1.0f;
    float offsetX = 0.0f, offsetY = 0.0f;
    float designHeight = 0.0f;
    int frameWidth = 0, frameHeight = 0;
    SDL_BlendMode additive = SDL_BLENDMODE_ADD;
    bool additiveChecked = false;
    bool submitting = false;
    double covered = 0.0;  // pixels of the batched quads
    std::function<void(const DrawCall&)> observer;

    PixelRect clipRect() const;
    void appendQuad(Batch& b, uint32_t quad, const Queue& q);
    void moveLateIntoQueue();
    void ensureIndices(uint32_t quads);
    SDL_BlendMode blendMode(SDL_Renderer* sdl, SDL_Texture* texture, uint8_t kind);
};

Renderer::Renderer(SDL_Renderer* sdl) : impl_(new Impl()), sdl_(sdl) {
    impl_->additive =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    if (sdl_) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(sdl_, &w, &h);
        setViewport(w, h, 1.0f, 0.0f, 0.0f, float(h));
    }
}

Renderer::~Renderer() = default;

void Renderer::setViewport(int frameWidth, int frameHeight, float scale, float offsetX, float offsetY,
                           float designHeight) {
    setViewport(frameWidth, frameHeight, scale, scale, offsetX, offsetY, designHeight);
}

void Renderer::setViewport(int frameWidth, int frameHeight, float scaleX, float scaleY, float offsetX,
                           float offsetY, float designHeight) {
    impl_->frameWidth = frameWidth;
    impl_->frameHeight = frameHeight;
    impl_->scaleX = scaleX;
    impl_->scaleY = scaleY;
    impl_->offsetX = offsetX;
    impl_->offsetY = offsetY;
    impl_->designHeight = designHeight;
}

void Renderer::addQuad(float globalZ, Texture2D* texture, const BlendFunc& blend, const QuadVertex v[4]) {
    SDL_Texture* sdlTexture = texture ? texture->getSDLTexture() : nullptr;
    if (texture && !sdlTexture) {
        return;  // the picture has no GPU copy; drawing it flat would be wrong
    }
    Impl& m = *impl_;
    Queue& q = m.submitting ? m.late : m.queue;
    q.entries.push_back({orderKey(globalZ), uint32_t(q.quads.size())});
    uint8_t kind = blend.dst == BlendFactor::ONE ? kBlendAdditive : kBlendAlpha;
    q.quads.push({sdlTexture, kind});
    SDL_Vertex* out = q.vertices.grow(4);
    for (int i = 0; i < 4; ++i) {
        out[i].position.x = m.offsetX + v[i].pos.x * m.scaleX;
        out[i].position.y = m.offsetY + (m.designHeight - v[i].pos.y) * m.scaleY;
        out[i].color = SDL_Color{v[i].color.r, v[i].color.g, v[i].color.b, v[i].color.a};
        out[i].tex_coord.x = v[i].uv.x;
        out[i].tex_coord.y = v[i].uv.y;
    }
}

void Renderer::addCommand(CustomCommand* command) {
    if (!command) {
        return;
    }
    Queue& q = impl_->submitting ? impl_->late : impl_->queue;
    q.entries.push_back(
        {orderKey(command->getGlobalZOrder()), kCustomCommandBit | uint32_t(q.commands.size())});
    q.commands.push_back(command);
}

void Renderer::render() {
    sortAndBatch();
    submit();
}

void Renderer::Impl::appendQuad(Batch& b, uint32_t quad, const Queue& q) {
    const SDL_Vertex* src = &q.vertices[size_t(quad) * 4];
    if (!b.gathered) {
        if (size_t(quad) * 4 == size_t(b.first) + size_t(b.quads) * 4) {
            ++b.quads;
            return;
        }
        // The run breaks: move what it has so far to the gather buffer.
        size_t start = gathered.size();
        size_t n = size_t(b.quads) * 4;
        std::memcpy(gathered.grow(n), &q.vertices[b.first], n * sizeof(SDL_Vertex));
        b.first = uint32_t(start);
        b.gathered = true;
    }
    std::memcpy(gathered.grow(4), src, 4 * sizeof(SDL_Vertex));
    ++b.quads;
}

void Renderer::setDrawCallObserver(std::function<void(const DrawCall&)> observer) {
    impl_->observer = std::move(observer);
}

// The design area in frame pixels: nothing is drawn outside it.
PixelRect Renderer::Impl::clipRect() const {
    float x = std::max(0.0f, float(std::lround(offsetX)));
    float y = std::max(0.0f, float(std::lround(offsetY)));
    return {x, y, float(frameWidth) - x, float(frameHeight) - y};
}

void Renderer::sortAndBatch() {
    Impl& m = *impl_;
    if (m.submitting) {
        log("renderer: render called from a custom command, ignored");
        return;
    }
    Queue& q = m.queue;
    sortQueue(q.entries, m.scratch);
    m.batches.clear();
    m.gathered.clear();
    m.covered = 0.0;
    PixelRect clip = m.clipRect();
    for (const QueueEntry& e : q.entries) {
        if (e.ref & kCustomCommandBit) {
            m.batches.push_back({nullptr, 0, false, 0, 0, q.commands[e.ref & ~kCustomCommandBit]});
            continue;
        }
        const QuadInfo& info = q.quads[e.ref];
        m.covered += coveredArea(&q.vertices[size_t(e.ref) * 4], clip);
        if (!m.batches.empty()) {
            Batch& last = m.batches.back();
            if (!last.command && last.texture == info.texture && last.blend == info.blend) {
                m.appendQuad(last, e.ref, q);
                continue;
            }
        }
        m.batches.push_back({info.texture, info.blend, false, e.ref * 4, 1, nullptr});
    }
}

void Renderer::Impl::ensureIndices(uint32_t quads) {
    size_t have = indices.size() / 6;
    if (have >= quads) {
        return;
    }
    indices.resize(size_t(quads) * 6);
    for (size_t i = have; i < quads; ++i) {
        int v = int(i * 4);
        int* o = &indices[i * 6];
        o[0] = v;
        o[1] = v + 1;
        o[2] = v + 2;
        o[3] = v;
        o[4] = v + 2;
        o[5] = v + 3;
    }
}

SDL_BlendMode Renderer::Impl::blendMode(SDL_Renderer* sdl, SDL_Texture* texture, uint8_t kind) {
    SDL_BlendMode mode = kind == kBlendAdditive ? additive : SDL_BLENDMODE_BLEND;
    int rc = texture ? SDL_SetTextureBlendMode(texture, mode) : SDL_SetRenderDrawBlendMode(sdl, mode);
    if (rc != 0 && kind == kBlendAdditive && !additiveChecked) {
        // SDL's own additive mode is the same function, where custom modes are refused.
        log("renderer: custom additive blend refused (%s), using SDL's additive mode", SDL_GetError());
        additive = SDL_BLENDMODE_ADD;
        mode = additive;
        if (texture) {
            SDL_SetTextureBlendMode(texture, mode);
        } else {
            SDL_SetRenderDrawBlendMode(sdl, mode);
        }
    }
    if (kind == kBlendAdditive) {
        additiveChecked = true;
    }
    return mode;
}

void Renderer::submit() {
    Impl& m = *impl_;
    if (m.submitting) {
        return;  // logged by sortAndBatch
    }
    m.submitting = true;
    const Queue& q = m.queue;
    drawCalls_ = 0;
    drawnQuads_ = 0;
    coveredPixels_ = m.covered;
    if (sdl_ && m.frameWidth > 0 && m.frameHeight > 0) {
        // Keep the letterbox bands black whatever strays outside the design area.
        PixelRect c = m.clipRect();
        SDL_Rect clip{int(c.x0), int(c.y0), int(c.x1 - c.x0), int(c.y1 - c.y0)};
        SDL_RenderSetClipRect(sdl_, &clip);
    }
    for (size_t i = 0; i < m.batches.size(); ++i) {
        const Batch& b = m.batches[i];
        if (b.command) {
            if (b.command->func) {
                b.command->func();
            }
            continue;
        }
        m.ensureIndices(b.quads);
        const SDL_Vertex* v = b.gathered ? &m.gathered[b.first] : &q.vertices[b.first];
        if (sdl_) {
            SDL_BlendMode mode = m.blendMode(sdl_, b.texture, b.blend);
            SDL_RenderGeometry(sdl_, b.texture, v, int(b.quads * 4), m.indices.data(), int(b.quads * 6));
            if (m.observer) {
                SDL_ScaleMode filter = SDL_ScaleModeLinear;
                SDL_GetTextureScaleMode(b.texture, &filter);
                m.observer({b.texture, int(mode), b.texture && filter == SDL_ScaleModeNearest, v,
                            int(b.quads * 4), m.indices.data(), int(b.quads * 6)});
            }
        }
        ++drawCalls_;
        drawnQuads_ += b.quads;
    }
    if (sdl_) {
        SDL_RenderSetClipRect(sdl_, nullptr);
    }
    m.submitting = false;
    m.batches.clear();
    m.queue.clear();
    m.moveLateIntoQueue();
}

void Renderer::Impl::moveLateIntoQueue() {
    // The queue is empty, so the late commands' indices stay valid as they are.
    for (const QueueEntry& e : late.entries) {
        queue.entries.push_back(e);
    }
    for (size_t i = 0; i < late.quads.size(); ++i) {
        queue.quads.push(late.quads[i]);
    }
    if (late.vertices.size() > 0) {
        std::memcpy(queue.vertices.grow(late.vertices.size()), &late.vertices[0],
                    late.vertices.size() * sizeof(SDL_Vertex));
    }
    for (CustomCommand* c : late.commands) {
        queue.commands.push_back(c);
    }
    late.clear();
}

void Renderer::clear(const Color4B& color) {
    if (!sdl_) {
        return;
    }
    SDL_SetRenderDrawColor(sdl_, color.r, color.g, color.b, color.a);
    SDL_RenderClear(sdl_);
}

bool Renderer::readPixels(int x, int y, int width, int height, void* rgba) const {
    if (!sdl_ || !rgba || width <= 0 || height <= 0 || x < 0 || y < 0) {
        return false;
    }
    int outW = 0, outH = 0;
    if (SDL_GetRendererOutputSize(sdl_, &outW, &outH) != 0 || long(x) + width > outW ||
        long(y) + height > outH) {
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

}  // namespace eng
