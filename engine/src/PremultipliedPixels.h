// Pictures as the GL renderer stores them: 8 bits a channel with each
// colour already multiplied by its alpha, so that filtering never bleeds the
// colour of transparent texels and one blend function serves every quad.
#pragma once
#include <SDL.h>

#include <cstdint>

namespace eng {

// c * a / 255 rounded to the nearest, exactly, for 0..255 each.
inline uint8_t premultiply(unsigned c, unsigned a) {
    unsigned t = c * a + 128;
    return uint8_t((t + (t >> 8)) >> 8);
}

// A new surface of the pixels in byteOrder (SDL_PIXELFORMAT_BGRA32 or
// SDL_PIXELFORMAT_RGBA32), premultiplied, rows packed; null on failure.
SDL_Surface* premultipliedCopy(SDL_Surface* surface, Uint32 byteOrder);

// The same, but in the surface's own pixels where they are RGBA32: takes the
// surface (freed on failure), so that a decoded picture never has a second
// copy beside it.
SDL_Surface* premultipliedInPlace(SDL_Surface* surface, Uint32 byteOrder);

}  // namespace eng
