// The renderer's frame queue: quads already mapped to frame pixels with
// what they are drawn with, and the custom commands, in the order queued.
#pragma once
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "RenderSort.h"
#include "eng/RenderDevice.h"

namespace eng {

class CustomCommand;

struct QuadInfo {
    GpuTexture* texture;
    uint8_t blend;  // BlendKind
    bool nearest;   // sampled nearest: an aliased texture, or one drawn texel for pixel where that is faster
    bool plain;     // white and opaque at every corner, on a device with a path for the texture alone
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

struct RenderQueue {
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
    const SDL_Vertex* quadVertices(uint32_t quad) const { return &vertices[size_t(quad) * 4]; }
};

}  // namespace eng
