// The shared font cache. SDL_ttf is started on first use.
#include "FontCache.h"

#include <SDL_ttf.h>

#include <map>
#include <utility>

#include "eng/Log.h"

namespace eng {

TTF_Font* cachedFont(const std::string& fullPath, int pixelSize) {
    // Kept reachable and never closed: closing after TTF_Quit would crash.
    static auto* fonts = new std::map<std::pair<std::string, int>, TTF_Font*>();
    if (!TTF_WasInit() && TTF_Init() != 0) {
        log("font: SDL_ttf failed to start: %s", TTF_GetError());
        return nullptr;
    }
    auto key = std::make_pair(fullPath, pixelSize);
    auto it = fonts->find(key);
    if (it != fonts->end()) {
        return it->second;
    }
    TTF_Font* font = TTF_OpenFont(fullPath.c_str(), pixelSize);
    if (!font) {
        log("font: cannot open %s: %s", fullPath.c_str(), TTF_GetError());
    }
    (*fonts)[key] = font;  // a failure is remembered too, so it logs once
    return font;
}

}  // namespace eng
