// The statistics overlay. The text changes a few times a second at most, so
// its texture is remade only when the text or the size changes.
#include "StatsOverlay.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "FontCache.h"
#include "eng/FileUtils.h"
#include "eng/Renderer.h"
#include "eng/Texture2D.h"

namespace eng {

namespace {

// Keeps one rendered line of text as a texture between frames and paints it near the bottom left.
// Drawing first needs a font path and a font at the wanted pixel size, then remakes the texture if
// the text differs or none is held. A size change reaches that same test by clearing the
// remembered text.
const float kTextSize = 20.0f;  // design units
const unsigned kFramesBetweenSearches = 60;

}  // namespace

StatsOverlay::~StatsOverlay() {
    if (texture_) {
        texture_->release();
    }
}

bool StatsOverlay::findFont(int pixelSize) {
    if (fontPath_.empty()) {
        // Starting at 0, the counter lets the first call search at once; after a miss the next 60
        // calls give up here and the 61st searches again.
        if (framesToNextSearch_ > 0) {
            --framesToNextSearch_;
            return false;
        }
        framesToNextSearch_ = kFramesBetweenSearches;
        fontPath_ = FileUtils::getInstance()->fullPathForFilename("font.ttf");
        if (fontPath_.empty()) {
            return false;
        }
    }
    if (pixelSize != pixelSize_) {
        pixelSize_ = pixelSize;
        shown_.clear();
    }
    return cachedFont(fontPath_, pixelSize_) != nullptr;
}

void StatsOverlay::remake(Renderer* renderer, const std::string& text) {
    if (texture_) {
        texture_->release();
        texture_ = nullptr;
    }
    // Remembered even if rendering fails below; the null texture then makes the next draw try
    // again.
    shown_ = text;
    TTF_Font* font = cachedFont(fontPath_, pixelSize_);
    SDL_Surface* s = font ? TTF_RenderUTF8_Shaded(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                  SDL_Color{0, 0, 0, 255})
                          : nullptr;
    if (!s) {
        return;
    }
    std::string error;
    texture_ = renderer->makeTexture(s, "<stats>", false, error);
    SDL_FreeSurface(s);
}

void StatsOverlay::draw(Renderer* renderer, const std::string& text, float scale, int left, int bottom,
                        int frameHeight) {
    // Scale 1.5 asks for 30 pixels; scale 0.4 would give 8 and is raised to 10.
    if (!renderer || !renderer->getDevice() || !findFont(std::max(10, int(std::lround(kTextSize * scale))))) {
        return;
    }
    if (text != shown_ || !texture_) {
        remake(renderer, text);
    }
    if (!texture_) {
        return;
    }
    int w = texture_->getPixelsWide(), h = texture_->getPixelsHigh();
    // y counts down from the top: frame height 720, bottom margin 40 and text height 24 give 656.
    renderer->drawNow(texture_, std::max(0, left), frameHeight - std::max(0, bottom) - h, w, h);
}

}  // namespace eng
