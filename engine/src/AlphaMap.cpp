// The ink map is built in one pass over the pixels and searched a word of
// 64 pixels at a time.
#include "AlphaMap.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Bits lo..63 of a word.
uint64_t fromBit(int lo) {
    return ~uint64_t{0} << lo;
}

// Bits 0..hi of a word.
uint64_t toBit(int hi) {
    return hi >= 63 ? ~uint64_t{0} : (uint64_t{1} << (hi + 1)) - 1;
}

}  // namespace

AlphaMap::AlphaMap(const SDL_Surface* s) : width_(s->w), height_(s->h), wordsPerRow_((s->w + 63) / 64) {
    bits_.assign(size_t(wordsPerRow_) * size_t(height_), 0);
    for (int y = 0; y < height_; ++y) {
        const auto* px = static_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch);
        uint64_t* out = &bits_[size_t(y) * size_t(wordsPerRow_)];
        for (int x = 0; x < width_; ++x) {
            out[x >> 6] |= uint64_t{px[x * 4 + 3] != 0} << (x & 63);
        }
    }
}

// Word w of a row, with the bits outside x0..x1 cleared.
uint64_t AlphaMap::wordWithin(int y, int w, int x0, int x1) const {
    uint64_t bits = row(y)[w];
    if (w == x0 >> 6) {
        bits &= fromBit(x0 & 63);
    }
    if (w == x1 >> 6) {
        bits &= toBit(x1 & 63);
    }
    return bits;
}

int AlphaMap::firstInk(int y, int x0, int x1) const {
    for (int w = x0 >> 6; w <= x1 >> 6; ++w) {
        if (uint64_t bits = wordWithin(y, w, x0, x1)) {
            return w * 64 + __builtin_ctzll(bits);
        }
    }
    return -1;
}

int AlphaMap::lastInk(int y, int x0, int x1) const {
    for (int w = x1 >> 6; w >= x0 >> 6; --w) {
        if (uint64_t bits = wordWithin(y, w, x0, x1)) {
            return w * 64 + 63 - __builtin_clzll(bits);
        }
    }
    return -1;
}

Rect AlphaMap::visiblePart(const Rect& rect) const {
    int x0 = std::max(0, int(std::floor(rect.getMinX()))), y0 = std::max(0, int(std::floor(rect.getMinY())));
    int x1 = std::min(width_, int(std::ceil(rect.getMaxX()))) - 1;
    int y1 = std::min(height_, int(std::ceil(rect.getMaxY()))) - 1;
    int top = -1, bottom = -1, left = x1 + 1, right = x0 - 1;
    for (int y = y0; y <= y1 && x0 <= x1; ++y) {
        int first = firstInk(y, x0, std::min(x1, left - 1));
        int last = lastInk(y, std::max(x0, right + 1), x1);
        if (first < 0 && last < 0 && (left > x1 || firstInk(y, left, right) < 0)) {
            continue;
        }
        top = top < 0 ? y : top;
        bottom = y;
        left = first >= 0 ? first : left;
        right = last >= 0 ? last : right;
    }
    if (top < 0) {
        return Rect(rect.origin.x, rect.origin.y, 0.0f, 0.0f);
    }
    // One pixel more on each side: the filter reads a pixel's neighbours.
    float l = std::max(rect.getMinX(), float(left - 1)), t = std::max(rect.getMinY(), float(top - 1));
    float r = std::min(rect.getMaxX(), float(right + 2)), b = std::min(rect.getMaxY(), float(bottom + 2));
    return Rect(l, t, r - l, b - t);
}

}  // namespace eng
