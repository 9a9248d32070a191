// Blend modes and filters per draw call.
#include "RenderDrawState.h"

#include "RenderQueue.h"
#include "TextureFilter.h"
#include "eng/Log.h"

namespace eng {

// Sets the blend mode and filter a draw call needs, starting from a custom additive mode that adds
// source colour times alpha and leaves the target's alpha alone; the first additive draw decides
// whether that mode is kept.
RenderDrawState::RenderDrawState()
    : additive_(SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE,
                                           SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE,
                                           SDL_BLENDOPERATION_ADD)) {}

// A null texture has no filter, so only the renderer's blend mode is set. The filter is touched
// just when it differs from the wanted one.
SDL_BlendMode RenderDrawState::apply(SDL_Renderer* sdl, SDL_Texture* texture, uint8_t kind, bool nearest) {
    SDL_ScaleMode now = SDL_ScaleModeLinear;
    if (texture && SDL_GetTextureScaleMode(texture, &now) == 0 && (now == SDL_ScaleModeNearest) != nearest) {
        setTextureFilter(texture, nearest);
    }
    return blendMode(sdl, texture, kind);
}

SDL_BlendMode RenderDrawState::blendMode(SDL_Renderer* sdl, SDL_Texture* texture, uint8_t kind) {
    SDL_BlendMode mode = kind == kBlendAdditive ? additive_
                         : kind == kBlendOpaque ? SDL_BLENDMODE_NONE
                                                : SDL_BLENDMODE_BLEND;
    int rc = texture ? SDL_SetTextureBlendMode(texture, mode) : SDL_SetRenderDrawBlendMode(sdl, mode);
    // Only the first additive call can switch modes; the replacement stays in additive_ for later
    // calls and is also what the caller gets back.
    if (rc != 0 && kind == kBlendAdditive && !additiveChecked_) {
        // SDL's own additive mode is the same function, where custom modes are refused.
        log("renderer: custom additive blend refused (%s), using SDL's additive mode", SDL_GetError());
        additive_ = SDL_BLENDMODE_ADD;
        mode = additive_;
        if (texture) {
            SDL_SetTextureBlendMode(texture, mode);
        } else {
            SDL_SetRenderDrawBlendMode(sdl, mode);
        }
    }
    if (kind == kBlendAdditive) {
        additiveChecked_ = true;
    }
    return mode;
}

}  // namespace eng
