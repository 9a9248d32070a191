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

// Bit i set when pixel i of the n (at most 64) whose alphas lie 4 bytes apart has ink.
uint64_t inkBits(const uint8_t* alpha, int n) {
    uint64_t bits = 0;
    for (int i = 0; i < n; ++i) {
        bits |= uint64_t{alpha[i * 4] != 0} << i;
    }
    return bits;
}

}  // namespace

AlphaMap::AlphaMap(const SDL_Surface* s) : width_(s->w), height_(s->h), wordsPerRow_((s->w + 63) / 64) {
    bits_.assign(size_t(wordsPerRow_) * size_t(height_), 0);
    for (int y = 0; y < height_; ++y) {
        const auto* alpha = static_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch) + 3;
        uint64_t* out = &bits_[size_t(y) * size_t(wordsPerRow_)];
        for (int w = 0; w < wordsPerRow_; ++w) {
            out[w] = inkBits(alpha + size_t(w) * 64 * 4, std::min(64, width_ - w * 64));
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

// Ink just outside rect counts too: at the rect's edge the filter reads it.
Rect AlphaMap::visiblePart(const Rect& rect) const {
    int x0 = std::max(0, int(std::floor(rect.getMinX())) - 1),
        y0 = std::max(0, int(std::floor(rect.getMinY())) - 1);
    int x1 = std::min(width_, int(std::ceil(rect.getMaxX())) + 1) - 1;
    int y1 = std::min(height_, int(std::ceil(rect.getMaxY())) + 1) - 1;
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
    // One pixel more on each side: the filter reads a pixel's neighbours.
    float l = std::max(rect.getMinX(), float(left - 1)), t = std::max(rect.getMinY(), float(top - 1));
    float r = std::min(rect.getMaxX(), float(right + 2)), b = std::min(rect.getMaxY(), float(bottom + 2));
    if (top < 0 || r <= l || b <= t) {
        return Rect(rect.origin.x, rect.origin.y, 0.0f, 0.0f);
    }
    return Rect(l, t, r - l, b - t);
}

bool AlphaMap::anyInk(int x0, int y0, int x1, int y1) const {
    for (int y = y0; y <= y1; ++y) {
        if (firstInk(y, x0, x1) >= 0) {
            return true;
        }
    }
    return false;
}

// One row of tiles, rows y0..y1 of the picture, between columns x0 and x1.
void AlphaMap::inkRuns(int y0, int y1, int x0, int x1, int tile, const Rect& keep,
                       std::vector<Rect>& out) const {
    int start = -1;
    for (int tx = x0;; tx += tile) {
        // A tile counts with the pixel round it: the filter reaches that far.
        bool inked = tx <= x1 && anyInk(std::max(0, tx - 1), std::max(0, y0 - 1),
                                        std::min(width_ - 1, std::min(x1, tx + tile - 1) + 1),
                                        std::min(height_ - 1, y1 + 1));
        if (inked && start < 0) {
            start = tx;
        } else if (!inked && start >= 0) {
            Rect run(float(start), float(y0), float(std::min(tx, x1 + 1) - start), float(y1 + 1 - y0));
            float l = std::max(run.getMinX(), keep.getMinX()), r = std::min(run.getMaxX(), keep.getMaxX());
            float t = std::max(run.getMinY(), keep.getMinY()), b = std::min(run.getMaxY(), keep.getMaxY());
            if (r > l && b > t) {
                out.push_back(Rect(l, t, r - l, b - t));
            }
            start = -1;
        }
        if (tx > x1) {
            return;
        }
    }
}

void AlphaMap::inkTiles(const Rect& rect, int tile, std::vector<Rect>& out) const {
    out.clear();
    Rect keep = visiblePart(rect);
    if (keep.size.width <= 0.0f || keep.size.height <= 0.0f || tile <= 0) {
        return;
    }
    int x0 = std::max(0, int(std::floor(rect.getMinX()))), y0 = std::max(0, int(std::floor(rect.getMinY())));
    int x1 = std::min(width_, int(std::ceil(rect.getMaxX()))) - 1;
    int y1 = std::min(height_, int(std::ceil(rect.getMaxY()))) - 1;
    for (int ty = y0; ty <= y1; ty += tile) {
        inkRuns(ty, std::min(y1, ty + tile - 1), x0, x1, tile, keep, out);
    }
}

}  // namespace eng
