// The frame's command queue: quads already mapped to frame pixels, ordered by
// global z, thinned of what cannot show, grouped into the device's draw
// calls per texture, blend, filter and shader. Nothing here allocates per frame once
// the buffers have grown.
#include "eng/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "PremultipliedPixels.h"
#include "QuadGeometry.h"
#include "RenderCull.h"
#include "RenderQueue.h"
#include "RenderSort.h"
#include "eng/Log.h"
#include "eng/Texture2D.h"

namespace eng {

namespace {

// One draw call, or one custom command when command is set.
struct Batch {
    QuadInfo info;
    bool gathered;   // vertices copied to the gather buffer (not contiguous in the queue)
    uint32_t first;  // first vertex, in the queue's or the gather buffer
    uint32_t quads;
    // Not owned; set from the queue's command list, and while it is set the other fields carry
    // nothing to draw.
    CustomCommand* command;
};

// Quads can share one draw call only when all four fields agree; a single difference, even in the
// filter alone, starts a new batch.
bool sameDrawState(const QuadInfo& a, const QuadInfo& b) {
    return a.texture == b.texture && a.blend == b.blend && a.nearest == b.nearest && a.plain == b.plain;
}

bool isFullyOpaque(const QuadVertex v[4]) {
    return v[0].color.a == 255 && v[1].color.a == 255 && v[2].color.a == 255 && v[3].color.a == 255;
}

// The AND of the four bytes is 255 only if each is 255, so alpha counts too: white at alpha 254 is
// not white here.
bool isWhite(const Color4B& c) {
    return (c.r & c.g & c.b & c.a) == 255;
}

bool isPlain(const QuadVertex v[4]) {
    return isWhite(v[0].color) && isWhite(v[1].color) && isWhite(v[2].color) && isWhite(v[3].color);
}

}  // namespace

// A frame passes through this state in order: addQuad and addCommand fill queue, sortAndBatch
// turns it into batches, submit draws those and empties it. Batches refer to vertices by index
// into queue or gathered, so both must stay unchanged between batching and the end of submit.
struct Renderer::Impl {
    RenderQueue queue;  // the frame being built, then drawn
    RenderQueue late;   // queued by custom commands while the frame is drawn: the next frame's start
    // Second buffer for the sort, which may swap storage with the queue's entries; its content
    // means nothing between calls.
    std::vector<QueueEntry> scratch;
    std::vector<uint8_t> hidden;  // per quad of the queue
    FrameBuffer<SDL_Vertex> gathered;
    std::vector<Batch> batches;
    std::vector<int> indices;  // 0 1 2 0 2 3, then the same for each further quad
    float scaleX = 1.0f, scaleY = 1.0f;
    float offsetX = 0.0f, offsetY = 0.0f;
    float designHeight = 0.0f;
    int frameWidth = 0, frameHeight = 0;
    bool premultiply = false;
    std::function<void(const DrawCall&)> observer;
    // True while submit walks the batches. Custom commands run in that time, so new work goes to
    // late, and a nested sortAndBatch or submit returns at once.
    bool submitting = false;
    double covered = 0.0;  // pixels of the batched quads

    PixelRect clipRect() const;
    void mapVertices(const QuadVertex v[4], SDL_Vertex* out) const;
    void batchQuad(uint32_t quad, const PixelRect& clip);
    void appendQuad(Batch& b, uint32_t quad, const RenderQueue& q);
    void draw(RenderDevice* device, const Batch& b);
    void moveLateIntoQueue();
    void ensureIndices(uint32_t quads);
};

// Works without a device too: quads are still queued, batched and counted, but the viewport stays
// 0 by 0 until setViewport is called. With a device, the default maps the whole output at scale 1.
Renderer::Renderer(RenderDevice* device) : impl_(new Impl()), device_(device) {
    if (device_) {
        impl_->premultiply = device_->premultiplied();
        int w = 0, h = 0;
        device_->outputSize(w, h);
        setViewport(w, h, 1.0f, 0.0f, 0.0f, float(h));
    }
}

// Returns null only when a device fails to make its copy. Without a device the texture is made
// with no GPU copy, and its size still comes from the surface, which must not be null.
Texture2D* Renderer::makeTexture(SDL_Surface* surface, const std::string& path, bool placeholder,
                                 std::string& error, bool premultiplied, const PixelSource& again) {
    std::unique_ptr<GpuTexture> gpu;
    if (device_) {
        gpu = device_->makeTexture(surface, premultiplied, error, again);
        if (!gpu) {
            return nullptr;
        }
    }
    return new Texture2D(std::move(gpu), surface->w, surface->h, path, placeholder);
}

bool Renderer::getOutputSize(int& width, int& height) const {
    return device_ && device_->outputSize(width, height);
}

Renderer::~Renderer() = default;

void Renderer::setViewport(int frameWidth, int frameHeight, float scale, float offsetX, float offsetY,
                           float designHeight) {
    setViewport(frameWidth, frameHeight, scale, scale, offsetX, offsetY, designHeight);
}

// Takes effect in two places: quads are mapped as they are added, so those already queued keep the
// old mapping, while the clip is worked out from these values at batching and again at submit.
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

void Renderer::setDrawCallObserver(std::function<void(const DrawCall&)> observer) {
    impl_->observer = std::move(observer);
}

void Renderer::Impl::mapVertices(const QuadVertex v[4], SDL_Vertex* out) const {
    for (int i = 0; i < 4; ++i) {
        out[i].position.x = offsetX + v[i].pos.x * scaleX;
        // Design y grows upwards and frame y downwards, hence the subtraction. With offsetY 10,
        // designHeight 100 and scaleY 2, y 30 becomes 10 + 70 * 2 = 150.
        out[i].position.y = offsetY + (designHeight - v[i].pos.y) * scaleY;
        const Color4B& c = v[i].color;
        // The member premultiply hides the function of that name, so the eng:: is needed.
        out[i].color = premultiply ? SDL_Color{eng::premultiply(c.r, c.a), eng::premultiply(c.g, c.a),
                                               eng::premultiply(c.b, c.a), c.a}
                                   : SDL_Color{c.r, c.g, c.b, c.a};
        out[i].tex_coord.x = v[i].uv.x;
        out[i].tex_coord.y = v[i].uv.y;
    }
}

// Maps, snaps and classifies the quad at once, so the caller's vertices are not needed afterwards.
// Each quad adds exactly one entry, four vertices and one QuadInfo; the quad's index finds its
// vertices at index * 4, so these three must grow together.
void Renderer::addQuad(float globalZ, Texture2D* texture, const BlendFunc& blend, const QuadVertex v[4],
                       bool opaque) {
    GpuTexture* gpu = texture ? texture->getGpuTexture() : nullptr;
    if (texture && !gpu) {
        return;  // the picture has no GPU copy; drawing it flat would be wrong
    }
    Impl& m = *impl_;
    RenderQueue& q = m.submitting ? m.late : m.queue;
    // The index is taken before the push at the end, so it names the quad being added.
    q.entries.push_back({orderKey(globalZ), uint32_t(q.quads.size())});
    SDL_Vertex* out = q.vertices.grow(4);
    m.mapVertices(v, out);
    if (texture) {
        snapToPixelGrid(out, float(texture->getPixelsWide()), float(texture->getPixelsHigh()));
    }
    // Additive is tested first and wins over opaque. The caller's opaque flag alone is not enough:
    // one corner with alpha below 255 makes the quad blend.
    uint8_t kind = blend.dst == BlendFactor::ONE ? kBlendAdditive
                   : opaque && isFullyOpaque(v)  ? kBlendOpaque
                                                 : kBlendAlpha;
    // Must follow the snapping above, since the pixel-exact test looks at the final positions.
    bool nearest = texture && (texture->isAliased() || (device_ && device_->nearestWhenPixelExact() &&
                                                        isPixelExact(out, float(texture->getPixelsWide()),
                                                                     float(texture->getPixelsHigh()))));
    bool plain = device_ && device_->hasPlainPath() && isPlain(v);
    q.quads.push({gpu, kind, nearest, plain});
}

// Only the pointer is kept, so the command must live until submit has run it. Its z is read here;
// a later change does not move it in the queue. A null command is ignored.
void Renderer::addCommand(CustomCommand* command) {
    if (!command) {
        return;
    }
    RenderQueue& q = impl_->submitting ? impl_->late : impl_->queue;
    q.entries.push_back(
        {orderKey(command->getGlobalZOrder()), kCustomCommandBit | uint32_t(q.commands.size())});
    q.commands.push_back(command);
}

void Renderer::render() {
    sortAndBatch();
    submit();
}

// The design area in frame pixels: nothing is drawn outside it.
PixelRect Renderer::Impl::clipRect() const {
    // Rounded to whole pixels, and a negative offset counts as 0. The same margin is taken off the
    // far side: offsetX 100.4 in a frame 1280 wide gives 100 to 1180.
    float x = std::max(0.0f, float(std::lround(offsetX)));
    float y = std::max(0.0f, float(std::lround(offsetY)));
    return {x, y, float(frameWidth) - x, float(frameHeight) - y};
}

// Extends a batch without copying while its quads lie side by side in the queue. A batch with
// first 8 and 2 quads ends at vertex 16, so quad 4 just raises the count, but quad 6 (vertex 24)
// moves the batch to the gather buffer, where it stays. Only the last batch may be extended: a
// gathered one has to end where the buffer ends.
void Renderer::Impl::appendQuad(Batch& b, uint32_t quad, const RenderQueue& q) {
    const SDL_Vertex* src = q.quadVertices(quad);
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

void Renderer::Impl::batchQuad(uint32_t quad, const PixelRect& clip) {
    const QuadInfo& info = queue.quads[quad];
    // Each quad adds its own area, so overlapping quads count more than once.
    covered += coveredArea(queue.quadVertices(quad), clip);
    if (!batches.empty()) {
        Batch& last = batches.back();
        // A custom command ends the run even between equal quads, which keeps it at its place in
        // the drawing order.
        if (!last.command && sameDrawState(last.info, info)) {
            appendQuad(last, quad, queue);
            return;
        }
    }
    batches.push_back({info, false, quad * 4, 1, nullptr});
}

void Renderer::sortAndBatch() {
    Impl& m = *impl_;
    // Going on would clear the batches that submit is still walking.
    if (m.submitting) {
        log("renderer: render called from a custom command, ignored");
        return;
    }
    RenderQueue& q = m.queue;
    // Sorting comes first: both the search for hidden quads and the batching rely on drawing
    // order.
    sortQueue(q.entries, m.scratch);
    PixelRect clip = m.clipRect();
    findHiddenQuads(q, clip, m.hidden);
    m.batches.clear();
    m.gathered.clear();
    m.covered = 0.0;
    for (const QueueEntry& e : q.entries) {
        // The top bit tells a command from a quad: 0x80000002 is the command at index 2, 2 is the
        // quad at index 2. hidden is looked up by quad index, not by place in the order.
        if (e.ref & kCustomCommandBit) {
            m.batches.push_back(
                {QuadInfo{nullptr, 0, false, false}, false, 0, 0, q.commands[e.ref & ~kCustomCommandBit]});
        } else if (!m.hidden[e.ref]) {
            m.batchQuad(e.ref, clip);
        }
    }
}

// Grows the shared index list and never shrinks it, filling in only the new quads; the second quad
// gets 4 5 6 4 6 7. Growing may move the storage, so take indices.data() after this call.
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

// The observer gets the call after the device has drawn it. Its vertex and index pointers lead
// into buffers that are reused, so they must not be kept.
void Renderer::Impl::draw(RenderDevice* device, const Batch& b) {
    ensureIndices(b.quads);
    const SDL_Vertex* v = b.gathered ? &gathered[b.first] : &queue.vertices[b.first];
    DrawCall call{b.info.texture,   b.info.blend,   b.info.nearest,  b.info.plain, v,
                  int(b.quads * 4), indices.data(), int(b.quads * 6)};
    device->draw(call);
    if (observer) {
        observer(call);
    }
}

// Draws at once, past the queue, the batches and the counters. The rectangle is in frame pixels,
// with neither scale nor offset applied, and texture row 0 lies at y. White at full alpha needs no
// premultiplying.
void Renderer::drawNow(Texture2D* texture, int x, int y, int width, int height) {
    if (!device_ || !texture || !texture->getGpuTexture()) {
        return;
    }
    auto fx = float(x), fy = float(y), fw = float(width), fh = float(height);
    const SDL_Color white{255, 255, 255, 255};
    SDL_Vertex v[4] = {{{fx, fy + fh}, white, {0, 1}},
                       {{fx + fw, fy + fh}, white, {1, 1}},
                       {{fx + fw, fy}, white, {1, 0}},
                       {{fx, fy}, white, {0, 0}}};
    impl_->ensureIndices(1);
    device_->draw({texture->getGpuTexture(), kBlendOpaque, texture->isAliased(), device_->hasPlainPath(), v,
                   4, impl_->indices.data(), 6});
}

void Renderer::submit() {
    Impl& m = *impl_;
    if (m.submitting) {
        return;  // logged by sortAndBatch
    }
    // Set before any command runs and reset only after the last, so that whatever commands add
    // lands in late and the vertices being drawn do not move.
    m.submitting = true;
    drawCalls_ = 0;
    drawnQuads_ = 0;
    coveredPixels_ = m.covered;
    if (device_ && m.frameWidth > 0 && m.frameHeight > 0) {
        // Keep the letterbox bands black whatever strays outside the design area.
        PixelRect c = m.clipRect();
        int clip[4] = {int(c.x0), int(c.y0), int(c.x1 - c.x0), int(c.y1 - c.y0)};
        device_->setClip(clip);
    }
    for (const Batch& b : m.batches) {
        if (b.command) {
            if (b.command->func) {
                b.command->func();
            }
            continue;
        }
        if (device_) {
            m.draw(device_, b);
        }
        // Counted without a device too, so the figures describe the batches; custom commands are
        // not included.
        ++drawCalls_;
        drawnQuads_ += b.quads;
    }
    if (device_) {
        device_->setClip(nullptr);
    }
    m.submitting = false;
    m.batches.clear();
    // Must come before the late work moves in, as that relies on an empty queue. With the batches
    // gone as well, a second submit draws nothing.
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
    // With no late quads there may be no storage at all, and element 0 must not be touched.
    if (late.vertices.size() > 0) {
        std::memcpy(queue.vertices.grow(late.vertices.size()), &late.vertices[0],
                    late.vertices.size() * sizeof(SDL_Vertex));
    }
    for (CustomCommand* c : late.commands) {
        queue.commands.push_back(c);
    }
    late.clear();
}

// Acts at once and is not queued, so call it before render or it wipes what was drawn.
void Renderer::clear(const Color4B& color) {
    if (device_) {
        device_->clear(color);
    }
}

// rgba must have room for width * height * 4 bytes. The rows come bottom first, as saveFrame in
// the runner expects when it turns them over.
bool Renderer::readPixels(int x, int y, int width, int height, void* rgba) const {
    if (!device_ || !rgba || width <= 0 || height <= 0 || x < 0 || y < 0) {
        return false;
    }
    return device_->readPixels(x, y, width, height, rgba);
}

}  // namespace eng
