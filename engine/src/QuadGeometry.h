// Frame-pixel geometry of the renderer's quads: their bounds, the part of
// the frame they cover, and whether one lies wholly inside a rectangle.
#pragma once
#include <SDL.h>

namespace eng {

struct PixelRect {
    float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;  // left, top, right, bottom

    bool isEmpty() const { return !(x1 > x0 && y1 > y0); }
    bool contains(const PixelRect& r) const { return r.x0 >= x0 && r.y0 >= y0 && r.x1 <= x1 && r.y1 <= y1; }
    PixelRect intersection(const PixelRect& r) const;
};

// The bounding rectangle of a quad's four corners.
PixelRect boundsOf(const SDL_Vertex* quad);

// The area of the quad (four corners in order round it) inside clip, in
// pixels: the pixels it makes the rasteriser fill, give or take its edges.
double coveredArea(const SDL_Vertex* quad, const PixelRect& clip);

// True when the quad's corners are those of a rectangle with edges along
// the frame's axes, as an unrotated, unskewed sprite's are.
bool isAxisAligned(const SDL_Vertex* quad);

// True when the quad puts one texel on each pixel, unturned, unmirrored and
// on the pixel grid: every pixel centre then falls on a texel centre, where
// the linear filter reads that texel alone, exactly as the nearest does.
bool isPixelExact(const SDL_Vertex* quad, float textureWidth, float textureHeight);

// A quad that puts one texel on each pixel, unturned and unmirrored, but off
// the pixel grid (a street scrolled by a third of a pixel) moves by less
// than half a pixel onto it, whole. Off the grid the linear filter mixes
// neighbouring texels into a blur, and the software GL draws such a quad on
// its general path at about three times the cost. True when it moved.
bool snapToPixelGrid(SDL_Vertex* quad, float textureWidth, float textureHeight);

}  // namespace eng
