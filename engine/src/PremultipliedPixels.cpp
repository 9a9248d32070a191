#include "PremultipliedPixels.h"

#include <cstring>

namespace eng {

namespace {

// Two 8-bit channels in the 16-bit lanes of a word (bits 0-7 and 16-23)
// each times alpha, rounded as premultiply() rounds: every lane's
// c * a + 128 stays below 65536, so no lane carries into the next. A decoded
// atlas is four million pixels: a channel at a time it cost the first frame
// tens of milliseconds.
inline uint32_t timesAlpha2(uint32_t lanes, uint32_t a) {
    uint32_t t = lanes * a + 0x00800080u;
    return ((t + ((t >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}

// One pixel, a little-endian word: alpha in the top byte. swap: the first
// and third bytes trade places (RGBA to BGRA). Most of a picture is either
// opaque or clear, which need no multiplying.
inline uint32_t premultipliedPixel(uint32_t p, bool swap) {
    uint32_t a = p >> 24;
    if (a == 0) {
        return 0;
    }
    uint32_t rb = p & 0x00ff00ffu, g = p & 0x0000ff00u;
    if (a != 255) {
        rb = timesAlpha2(rb, a);
        g = timesAlpha2(g >> 8, a) << 8;
    }
    if (swap) {
        rb = ((rb & 0xffu) << 16) | (rb >> 16);
    }
    return (a << 24) | g | rb;
}

void premultiplyRow(const uint8_t* from, uint8_t* to, int width, bool swap) {
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
    for (int x = 0; x < width; ++x, from += 4, to += 4) {
        uint32_t p;
        std::memcpy(&p, from, 4);
        p = premultipliedPixel(p, swap);
        std::memcpy(to, &p, 4);
    }
#else
    for (int x = 0; x < width; ++x, from += 4, to += 4) {
        unsigned a = from[3];
        uint8_t c0 = premultiply(from[0], a), c2 = premultiply(from[2], a);
        to[0] = swap ? c2 : c0;
        to[1] = premultiply(from[1], a);
        to[2] = swap ? c0 : c2;
        to[3] = uint8_t(a);
    }
#endif
}

// Alpha is the fourth byte in both orders.
void premultiplyRows(const SDL_Surface* from, SDL_Surface* to, bool swap) {
    for (int y = 0; y < from->h; ++y) {
        premultiplyRow(static_cast<const uint8_t*>(from->pixels) + size_t(y) * size_t(from->pitch),
                       static_cast<uint8_t*>(to->pixels) + size_t(y) * size_t(to->pitch), from->w, swap);
    }
}

// A surface of another byte order over the same pixels, which it takes over:
// the old one is told they are no longer its own and goes.
SDL_Surface* relabelled(SDL_Surface* surface, Uint32 byteOrder) {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormatFrom(surface->pixels, surface->w, surface->h, 32,
                                                          surface->pitch, byteOrder);
    if (!out) {
        return nullptr;
    }
    out->flags = (out->flags & ~Uint32(SDL_PREALLOC)) | (surface->flags & (SDL_PREALLOC | SDL_SIMD_ALIGNED));
    surface->flags |= SDL_PREALLOC;
    SDL_FreeSurface(surface);
    return out;
}

}  // namespace

SDL_Surface* premultipliedInPlace(SDL_Surface* surface, Uint32 byteOrder) {
    bool rgba = surface->format->format == SDL_PIXELFORMAT_RGBA32 && !SDL_MUSTLOCK(surface);
    if (!rgba || (byteOrder != SDL_PIXELFORMAT_RGBA32 && byteOrder != SDL_PIXELFORMAT_BGRA32)) {
        SDL_Surface* out = premultipliedCopy(surface, byteOrder);
        SDL_FreeSurface(surface);
        return out;
    }
    bool swap = byteOrder == SDL_PIXELFORMAT_BGRA32;
    premultiplyRows(surface, surface, swap);
    if (!swap) {
        return surface;
    }
    SDL_Surface* out = relabelled(surface, byteOrder);
    if (!out) {
        SDL_FreeSurface(surface);
    }
    return out;
}

SDL_Surface* premultipliedCopy(SDL_Surface* surface, Uint32 byteOrder) {
    // The decoder's RGBA32 goes to BGRA32 in the same pass.
    if (surface->format->format == SDL_PIXELFORMAT_RGBA32 && byteOrder == SDL_PIXELFORMAT_BGRA32) {
        SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, byteOrder);
        if (out) {
            premultiplyRows(surface, out, true);
        }
        return out;
    }
    SDL_Surface* out = SDL_ConvertSurfaceFormat(surface, byteOrder, 0);
    if (out) {
        premultiplyRows(out, out, false);
    }
    return out;
}

}  // namespace eng
