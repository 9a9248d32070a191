#include "PremultipliedPixels.h"

namespace eng {

SDL_Surface* premultipliedCopy(SDL_Surface* surface, Uint32 byteOrder) {
    SDL_Surface* out = SDL_ConvertSurfaceFormat(surface, byteOrder, 0);
    if (!out) {
        return nullptr;
    }
    // Alpha is the fourth byte in both orders.
    for (int y = 0; y < out->h; ++y) {
        auto* p = static_cast<uint8_t*>(out->pixels) + size_t(y) * size_t(out->pitch);
        for (int x = 0; x < out->w; ++x, p += 4) {
            unsigned a = p[3];
            if (a != 255) {
                p[0] = premultiply(p[0], a);
                p[1] = premultiply(p[1], a);
                p[2] = premultiply(p[2], a);
            }
        }
    }
    return out;
}

}  // namespace eng
