// The queue is walked from the top down, collecting the rectangles of
// opaque, axis-aligned quads; a quad below one of them is hidden when every
// pixel it would fill lies inside it. Only the few largest are kept: the
// screen-sized pictures are the ones that hide anything.
#include "RenderCull.h"

#include <array>
#include <cfloat>

namespace eng {

namespace {

const size_t kMaxCovers = 4;

struct Covers {
    std::array<PixelRect, kMaxCovers> rects;
    size_t count = 0;
};

// The pixels certainly filled by an opaque quad with these bounds: a pixel
// belongs to a quad when its centre does, so each edge inside the design
// area moves in by half a pixel; an edge at or past the area's edge reaches
// as far as anything can be drawn.
PixelRect filledPart(const PixelRect& b, const PixelRect& clip) {
    return {b.x0 <= clip.x0 ? -FLT_MAX : b.x0 + 0.5f, b.y0 <= clip.y0 ? -FLT_MAX : b.y0 + 0.5f,
            b.x1 >= clip.x1 ? FLT_MAX : b.x1 - 0.5f, b.y1 >= clip.y1 ? FLT_MAX : b.y1 - 0.5f};
}

float areaOf(const PixelRect& r) {
    return (r.x1 - r.x0) * (r.y1 - r.y0);
}

void keepCover(Covers& covers, const PixelRect& cover) {
    if (covers.count < kMaxCovers) {
        covers.rects[covers.count++] = cover;
        return;
    }
    PixelRect* smallest = &covers.rects[0];
    for (PixelRect& c : covers.rects) {
        smallest = areaOf(c) < areaOf(*smallest) ? &c : smallest;
    }
    if (areaOf(cover) > areaOf(*smallest)) {
        *smallest = cover;
    }
}

bool isTransparent(const SDL_Vertex* v) {
    return v[0].color.a == 0 && v[1].color.a == 0 && v[2].color.a == 0 && v[3].color.a == 0;
}

bool isCovered(const Covers& covers, const PixelRect& drawn) {
    for (size_t i = 0; i < covers.count; ++i) {
        if (covers.rects[i].contains(drawn)) {
            return true;
        }
    }
    return false;
}

}  // namespace

void findHiddenQuads(const RenderQueue& q, const PixelRect& clip, std::vector<uint8_t>& hidden) {
    hidden.assign(q.quads.size(), 0);
    Covers covers;
    for (size_t i = q.entries.size(); i-- > 0;) {
        uint32_t ref = q.entries[i].ref;
        if (ref & kCustomCommandBit) {
            covers.count = 0;
            continue;
        }
        const SDL_Vertex* v = q.quadVertices(ref);
        PixelRect bounds = boundsOf(v);
        PixelRect drawn = bounds.intersection(clip);
        bool opaque = q.quads[ref].blend == kBlendOpaque;
        if (drawn.isEmpty() || (!opaque && isTransparent(v)) || isCovered(covers, drawn)) {
            hidden[ref] = 1;
        } else if (opaque && isAxisAligned(v)) {
            keepCover(covers, filledPart(bounds, clip));
        }
    }
}

}  // namespace eng
