#include "TextureFilter.h"

#include <SDL.h>

namespace eng {

namespace {

// Renderers without GL refuse both, harmlessly: they draw at once and keep no such record.
void bindAndUnbind(SDL_Texture* texture) {
    if (SDL_GL_BindTexture(texture, nullptr, nullptr) == 0) {
        SDL_GL_UnbindTexture(texture);
    }
}

}  // namespace

void setTextureFilter(SDL_Texture* texture, bool nearest) {
    bindAndUnbind(texture);
    SDL_SetTextureScaleMode(texture, nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    bindAndUnbind(texture);
}

}  // namespace eng
