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
    // The same ink as rectangles side by side that never overlap: rect cut
    // into rows of tile x tile squares from its top left, the squares with
    // ink within a pixel of them joined into runs along each row, each run
    // kept inside visiblePart(rect). Rows share their edges exactly.
    void inkTiles(const Rect& rect, int tile, std::vector<Rect>& out) const;

private:
    const uint64_t* row(int y) const { return &bits_[size_t(y) * size_t(wordsPerRow_)]; }
    uint64_t wordWithin(int y, int w, int x0, int x1) const;
    int firstInk(int y, int x0, int x1) const;  // -1 when none in x0..x1
    int lastInk(int y, int x0, int x1) const;
    bool anyInk(int x0, int y0, int x1, int y1) const;  // inclusive, inside the picture
    void inkRuns(int y0, int y1, int x0, int x1, int tile, const Rect& keep, std::vector<Rect>& out) const;

    int width_ = 0, height_ = 0;
    int wordsPerRow_ = 0;
    std::vector<uint64_t> bits_;
};

}  // namespace eng
