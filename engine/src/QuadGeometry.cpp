// Quads are convex (an affine image of a rectangle), so clipping one to a
// rectangle is four half-plane cuts of a convex polygon, and its area is
// the shoelace sum over the corners.
#include "QuadGeometry.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Measures and classifies quads that are already in frame pixels. coveredArea copies the corners
// into a small fixed polygon, cuts it by the four sides of the clip only when the bounds stick
// out, and sums what remains. The two tests at the end compare corners alone: one exactly, for
// edges along the axes, the other within a tolerance, for texels that match pixels.
const int kMaxCorners = 8;  // four corners, each cut adding at most one
// Far below the 1/256 of a texel that a filter weight can show.
const float kGridTolerance = 1.0f / 1024.0f;

// Corners in order round the shape; the last joins back to the first.
struct Polygon {
    SDL_FPoint p[kMaxCorners + 1];
    int n = 0;
};

// One cut: keeps the side where inside(point) holds; t gives where an edge crosses.
template <typename Inside, typename Cross>
void cut(Polygon& poly, Inside inside, Cross cross) {
    Polygon out;
    // Walks the edges a to b, keeping a when it is inside and adding the crossing when the edge
    // changes sides. An empty polygon skips the loop, so the modulo never sees zero.
    for (int i = 0; i < poly.n && out.n < kMaxCorners; ++i) {
        const SDL_FPoint& a = poly.p[i];
        const SDL_FPoint& b = poly.p[(i + 1) % poly.n];
        bool ina = inside(a), inb = inside(b);
        if (ina) {
            out.p[out.n++] = a;
        }
        if (ina != inb && out.n < kMaxCorners) {
            out.p[out.n++] = cross(a, b);
        }
    }
    poly = out;
}

// Called only for an edge whose ends lie on opposite sides of x, so the divisor is not zero. From
// (0, 0) to (10, 20) with x = 5, t is 0.5 and the result (5, 10).
SDL_FPoint atX(const SDL_FPoint& a, const SDL_FPoint& b, float x) {
    float t = (x - a.x) / (b.x - a.x);
    return {x, a.y + (b.y - a.y) * t};
}

SDL_FPoint atY(const SDL_FPoint& a, const SDL_FPoint& b, float y) {
    float t = (y - a.y) / (b.y - a.y);
    return {a.x + (b.x - a.x) * t, y};
}

void clipTo(Polygon& poly, const PixelRect& c) {
    cut(
        poly, [&](const SDL_FPoint& p) { return p.x >= c.x0; },
        [&](const SDL_FPoint& a, const SDL_FPoint& b) { return atX(a, b, c.x0); });
    cut(
        poly, [&](const SDL_FPoint& p) { return p.x <= c.x1; },
        [&](const SDL_FPoint& a, const SDL_FPoint& b) { return atX(a, b, c.x1); });
    cut(
        poly, [&](const SDL_FPoint& p) { return p.y >= c.y0; },
        [&](const SDL_FPoint& a, const SDL_FPoint& b) { return atY(a, b, c.y0); });
    cut(
        poly, [&](const SDL_FPoint& p) { return p.y <= c.y1; },
        [&](const SDL_FPoint& a, const SDL_FPoint& b) { return atY(a, b, c.y1); });
}

bool onGrid(float v) {
    return std::fabs(v - std::round(v)) <= kGridTolerance;
}

// For corners (0,0), (4,0), (4,3), (0,3) the sum is 24 and the area 12. The absolute value makes
// the winding direction irrelevant.
double shoelace(const Polygon& poly) {
    double twice = 0.0;
    for (int i = 0; i < poly.n; ++i) {
        const SDL_FPoint& a = poly.p[i];
        const SDL_FPoint& b = poly.p[(i + 1) % poly.n];
        twice += double(a.x) * double(b.y) - double(b.x) * double(a.y);
    }
    return std::fabs(twice) * 0.5;
}

}  // namespace

// Rectangles that do not meet give x1 below x0 or y1 below y0, which isEmpty reports.
PixelRect PixelRect::intersection(const PixelRect& r) const {
    return {std::max(x0, r.x0), std::max(y0, r.y0), std::min(x1, r.x1), std::min(y1, r.y1)};
}

PixelRect boundsOf(const SDL_Vertex* q) {
    PixelRect r{q[0].position.x, q[0].position.y, q[0].position.x, q[0].position.y};
    for (int i = 1; i < 4; ++i) {
        r.x0 = std::min(r.x0, q[i].position.x);
        r.y0 = std::min(r.y0, q[i].position.y);
        r.x1 = std::max(r.x1, q[i].position.x);
        r.y1 = std::max(r.y1, q[i].position.y);
    }
    return r;
}

double coveredArea(const SDL_Vertex* q, const PixelRect& clip) {
    Polygon poly;
    poly.n = 4;
    for (int i = 0; i < 4; ++i) {
        poly.p[i] = q[i].position;
    }
    if (!clip.contains(boundsOf(q))) {
        clipTo(poly, clip);
    }
    return poly.n < 3 ? 0.0 : shoelace(poly);
}

// Accepts a first edge along either axis. The comparison is exact, so a rounding difference gives
// false.
bool isAxisAligned(const SDL_Vertex* q) {
    const SDL_FPoint &a = q[0].position, &b = q[1].position, &c = q[2].position, &d = q[3].position;
    bool alongX = a.y == b.y && c.y == d.y && a.x == d.x && b.x == c.x;
    bool alongY = a.x == b.x && c.x == d.x && a.y == d.y && b.y == c.y;
    return alongX || alongY;
}

namespace {

// Where texel (0, 0)'s corner lies in the frame, when every corner puts one
// texel on each pixel, unturned and unmirrored.
bool texelOrigin(const SDL_Vertex* q, float tw, float th, float& ox, float& oy) {
    ox = q[0].position.x - q[0].tex_coord.x * tw;
    oy = q[0].position.y - q[0].tex_coord.y * th;
    for (int i = 1; i < 4; ++i) {
        if (std::fabs(q[i].position.x - q[i].tex_coord.x * tw - ox) > kGridTolerance ||
            std::fabs(q[i].position.y - q[i].tex_coord.y * th - oy) > kGridTolerance) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool isPixelExact(const SDL_Vertex* q, float tw, float th) {
    float ox = 0.0f, oy = 0.0f;
    return texelOrigin(q, tw, th, ox, oy) && onGrid(ox) && onGrid(oy);
}

bool snapToPixelGrid(SDL_Vertex* q, float tw, float th) {
    float ox = 0.0f, oy = 0.0f;
    if (!texelOrigin(q, tw, th, ox, oy) || (onGrid(ox) && onGrid(oy))) {
        return false;
    }
    float dx = std::round(ox) - ox, dy = std::round(oy) - oy;
    for (int i = 0; i < 4; ++i) {
        q[i].position.x += dx;
        q[i].position.y += dy;
    }
    return true;
}

}  // namespace eng
