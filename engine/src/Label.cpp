// Text labels: each change renders the whole text, line by line with
// SDL_ttf, into one texture that the sprite underneath draws.
#include "eng/Label.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "FontCache.h"
#include "eng/Director.h"
#include "eng/FileUtils.h"
#include "eng/Log.h"
#include "eng/Renderer.h"
#include "eng/Texture2D.h"

namespace eng {

namespace {

// Cuts at each '\n' and drops one '\r' before it, so "\r\n" text gives the same lines. Empty text
// gives no lines at all, while "a\n" gives two, "a" and "", so a trailing newline still adds a
// line to the height.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    if (text.empty()) {
        return lines;
    }
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
        if (end == std::string::npos) {
            return lines;
        }
        start = end + 1;
    }
}

// insert().second is true only the first time a name is seen, and the set lasts as long as the
// process. It has no lock, so calls must stay on one thread.
void logMissingFontOnce(const std::string& name) {
    static std::set<std::string> logged;
    if (logged.insert(name).second) {
        log("label: font not found: %s", name.c_str());
    }
}

// Keyed by font path and code point: a character missing from two fonts is logged for each, but
// not again for another text or size.
void logMissingGlyphsOnce(TTF_Font* font, const std::string& path, const std::string& text) {
    static std::set<std::pair<std::string, char32_t>> logged;
    for (char32_t cp : missingGlyphs(font, text)) {
        if (logged.insert({path, cp}).second) {
            log("label: %s has no glyph for U+%04X, drawn as a box in \"%.64s\"", path.c_str(), unsigned(cp),
                text.c_str());
        }
    }
}

// With box 100 and used 40 the modes give 0, 30 and 60. Content larger than the box gives a
// negative offset except in mode 0: box 40, used 100, centred, gives -30, and the blit clips both
// sides. The label's alignment enums are cast straight to mode, so their values must keep this
// order.
int alignedOffset(int box, int used, int mode) {  // mode 0 start, 1 centre, 2 end
    return mode == 0 ? 0 : mode == 1 ? (box - used) / 2 : box - used;
}

// The rendered lines, each nullptr when empty or unrenderable.
struct RenderedLines {
    std::vector<SDL_Surface*> surfaces;
    int pitch = 0;  // from one line's top to the next
    int width = 0;
    int height = 0;
    // Owns the surfaces, so pass this by reference: a copy would free them twice. SDL_FreeSurface
    // ignores the null entries.
    ~RenderedLines() {
        for (SDL_Surface* s : surfaces) {
            SDL_FreeSurface(s);
        }
    }
};

// One line in the canvas's byte order, so that layOver can read both.
SDL_Surface* renderLine(TTF_Font* font, const std::string& line, const SDL_Color& fg) {
    SDL_Surface* drawn = line.empty() ? nullptr : TTF_RenderUTF8_Blended(font, line.c_str(), fg);
    if (!line.empty() && !drawn) {
        log("label: cannot render a line: %s", TTF_GetError());
    }
    SDL_Surface* rgba = drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (drawn && !rgba) {
        log("label: cannot convert a line: %s", SDL_GetError());
    }
    SDL_FreeSurface(drawn);
    return rgba;
}

void renderLines(TTF_Font* font, const std::vector<std::string>& lines, const Color4B& c, int pitch,
                 RenderedLines& out) {
    out.pitch = pitch;
    SDL_Color fg{c.r, c.g, c.b, c.a};
    for (const std::string& line : lines) {
        SDL_Surface* s = renderLine(font, line, fg);
        out.surfaces.push_back(s);
        out.width = std::max(out.width, s ? s->w : 0);
    }
    if (!lines.empty()) {
        out.height = int(lines.size() - 1) * pitch + TTF_FontHeight(font);
    }
}

// A line's picture laid over the canvas at (x, y), both RGBA32. Lines set
// closer than the face's line box overlap: a plain copy would wipe the
// line above's descenders with this line's empty top. Where both hold ink
// the coverages add up, as two layers of the one text colour do; elsewhere
// the line's pixels are copied as they are.
void layOver(SDL_Surface* canvas, const SDL_Surface* line, int x, int y) {
    const int top = std::max(0, y), bottom = std::min(canvas->h, y + line->h);
    const int left = std::max(0, x), right = std::min(canvas->w, x + line->w);
    for (int row = top; row < bottom; ++row) {
        auto* dst = static_cast<uint8_t*>(canvas->pixels) + row * canvas->pitch + left * 4;
        auto* src = static_cast<const uint8_t*>(line->pixels) + (row - y) * line->pitch + (left - x) * 4;
        for (int col = left; col < right; ++col, dst += 4, src += 4) {
            if (dst[3] == 0) {
                std::copy(src, src + 4, dst);
            } else if (src[3] != 0) {
                const int alpha = src[3] + (dst[3] * (255 - src[3]) + 127) / 255;
                std::copy(src, src + 3, dst);
                dst[3] = uint8_t(alpha);
            }
        }
    }
}

// The text drawn into a box of the dimensions (or of the text's size where
// they are 0); nullptr when the box is empty. boxW/boxH get its size.
SDL_Surface* composeText(const RenderedLines& rendered, const Size& dimensions, int hAlign, int vAlign,
                         int& boxW, int& boxH) {
    boxW = dimensions.width > 0.0f ? int(std::ceil(dimensions.width)) : rendered.width;
    boxH = dimensions.height > 0.0f ? int(std::ceil(dimensions.height)) : rendered.height;
    if (boxW <= 0 || boxH <= 0) {
        return nullptr;
    }
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, boxW, boxH, 32, SDL_PIXELFORMAT_RGBA32);
    if (!canvas) {
        log("label: cannot make a %dx%d picture: %s", boxW, boxH, SDL_GetError());
        return nullptr;
    }
    int y = alignedOffset(boxH, rendered.height, vAlign);
    for (SDL_Surface* line : rendered.surfaces) {
        if (line) {
            layOver(canvas, line, alignedOffset(boxW, line->w, hAlign), y);
        }
        y += rendered.pitch;
    }
    return canvas;
}

}  // namespace

Label::Label() = default;

Label::~Label() = default;

// Fills the fields directly instead of through the setters, so the text is rendered once, not once
// per property.
Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    auto* label = new Label();
    label->init();
    label->text_ = text;
    label->fontFile_ = fontFile;
    label->fontSize_ = fontSize;
    label->dimensions_ = dimensions;
    label->hAlign_ = hAlign;
    label->vAlign_ = vAlign;
    label->updateTexture();
    label->autorelease();
    return label;
}

// An empty missing list means full coverage only when this returns true; without a usable font it
// is emptied as well.
bool Label::findMissingGlyphs(const std::string& text, const std::string& fontFile,
                              std::vector<char32_t>& missing) {
    const int kAnySize = 30;  // which glyphs a face holds does not depend on the size
    std::string path = FileUtils::getInstance()->fullPathForFilename(fontFile);
    TTF_Font* font = path.empty() ? nullptr : cachedFont(path, kAnySize);
    missing = font ? missingGlyphs(font, text) : std::vector<char32_t>();
    return font != nullptr;
}

// Like the other setters, does nothing for an equal value, since updateTexture renders all the
// text again and makes a new texture.
void Label::setString(const std::string& text) {
    if (text != text_) {
        text_ = text;
        updateTexture();
    }
}

void Label::setTextColor(const Color4B& color) {
    if (!(color == textColor_)) {
        textColor_ = color;
        updateTexture();
    }
}

void Label::setSystemFontSize(float size) {
    // Compares the unrounded sizes, so going from 20.2 to 20.4 renders again although both use the
    // font at 20.
    if (size != fontSize_) {
        fontSize_ = size;
        updateTexture();
    }
}

void Label::setDimensions(float width, float height) {
    if (width != dimensions_.width || height != dimensions_.height) {
        dimensions_ = Size(width, height);
        updateTexture();
    }
}

void Label::setHorizontalAlignment(TextHAlignment a) {
    if (a != hAlign_) {
        hAlign_ = a;
        updateTexture();
    }
}

void Label::setVerticalAlignment(TextVAlignment a) {
    if (a != vAlign_) {
        vAlign_ = a;
        updateTexture();
    }
}

void Label::setLineHeight(float height) {
    if (height != lineHeight_) {
        lineHeight_ = height;
        updateTexture();
    }
}

void Label::updateTexture() {
    std::vector<std::string> lines = splitLines(text_);
    lines_ = int(lines.size());
    std::string path = FileUtils::getInstance()->fullPathForFilename(fontFile_);
    if (path.empty()) {
        logMissingFontOnce(fontFile_);
    }
    TTF_Font* font = path.empty() ? nullptr : cachedFont(path, std::max(1, int(std::lround(fontSize_))));
    if (!font) {
        pitch_ = 0;
        applyTexture(nullptr);
        return;
    }
    logMissingGlyphsOnce(font, path, text_);
    RenderedLines rendered;
    pitch_ = lineHeight_ > 0.0f ? std::max(1, int(std::lround(lineHeight_))) : TTF_FontLineSkip(font);
    renderLines(font, lines, textColor_, pitch_, rendered);
    int boxW = 0, boxH = 0;
    SDL_Surface* canvas = composeText(rendered, dimensions_, int(hAlign_), int(vAlign_), boxW, boxH);
    if (!canvas) {
        applyTexture(nullptr);
        setContentSize(Size(float(std::max(boxW, 0)), float(std::max(boxH, 0))));
        return;
    }
    Renderer* renderer = Director::getInstance()->getRenderer();
    std::string error;
    Texture2D* texture = renderer ? renderer->makeTexture(canvas, "<label>", false, error) : nullptr;
    SDL_FreeSurface(canvas);
    if (renderer && !texture) {
        log("label: cannot make a %dx%d texture: %s", boxW, boxH, error.c_str());
    }
    // Without a renderer (or with a refused texture) the label still measures its text.
    if (!texture) {
        texture = new Texture2D(nullptr, boxW, boxH, "<label>");
    }
    applyTexture(texture);
    texture->release();
}

}  // namespace eng
