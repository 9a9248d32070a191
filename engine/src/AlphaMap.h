// Where a picture has any ink: one bit per pixel, set when the pixel is not
// fully transparent. Made once when the picture is decoded, it lets a
// sprite draw only the part of its rectangle that can change a pixel.
#pragma once
#include <cstdint>
#include <vector>

#include "eng/Types.h"

struct SDL_Surface;

namespace eng {

class AlphaMap {
public:
    // surface: RGBA32, as the decoder makes it.
    explicit AlphaMap(const SDL_Surface* surface);

    // The part of rect (texture pixels, y down) that holds every pixel with
    // ink, grown by one pixel for the linear filter's reach and kept inside
    // rect; an empty rect when there is none.
    Rect visiblePart(const Rect& rect) const;

private:
    const uint64_t* row(int y) const { return &bits_[size_t(y) * size_t(wordsPerRow_)]; }
    uint64_t wordWithin(int y, int w, int x0, int x1) const;
    int firstInk(int y, int x0, int x1) const;  // -1 when none in x0..x1
    int lastInk(int y, int x0, int x1) const;

    int width_ = 0, height_ = 0;
    int wordsPerRow_ = 0;
    std::vector<uint64_t> bits_;
};

}  // namespace eng
