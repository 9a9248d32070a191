// The SDL state a draw call needs: the blend mode of its texture (or of
// flat colour) and the texture's filter.
#pragma once
#include <SDL.h>

#include <cstdint>

namespace eng {

class RenderDrawState {
public:
    RenderDrawState();
    // Sets the blend mode for blend kind (BlendKind) and the filter; returns the blend mode.
    SDL_BlendMode apply(SDL_Renderer* sdl, SDL_Texture* texture, uint8_t kind, bool nearest);

private:
    SDL_BlendMode blendMode(SDL_Renderer* sdl, SDL_Texture* texture, uint8_t kind);

    SDL_BlendMode additive_;
    bool additiveChecked_ = false;
};

}  // namespace eng
