// The shared font cache. SDL_ttf is started on first use.
#include "FontCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <utility>

#include "eng/Log.h"

namespace eng {

namespace {

const char32_t kReplacement = 0xFFFD;

// Lead byte: the sequence length and the bits it carries; 0 for a byte
// that cannot start a sequence.
int sequenceLength(unsigned char lead, char32_t& bits) {
    static const struct {
        unsigned char mask, value;
        int length;
    } kLeads[] = {
        {0x80, 0x00, 1},
        {0xE0, 0xC0, 2},
        {0xF0, 0xE0, 3},
        {0xF8, 0xF0, 4},
    };
    for (const auto& l : kLeads) {
        if ((lead & l.mask) == l.value) {
            bits = lead & char32_t(~l.mask & 0xFF);
            return l.length;
        }
    }
    return 0;
}

// The code point at text[at], moving at past it. Overlong forms, surrogates
// and values past U+10FFFF give U+FFFD and move one byte on.
char32_t nextCodePoint(const std::string& text, size_t& at) {
    char32_t cp = 0;
    int length = sequenceLength(static_cast<unsigned char>(text[at]), cp);
    static const char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    bool ok = length > 0 && at + length <= text.size();
    for (int i = 1; ok && i < length; ++i) {
        unsigned char c = static_cast<unsigned char>(text[at + i]);
        ok = (c & 0xC0) == 0x80;
        cp = (cp << 6) | (c & 0x3F);
    }
    ok = ok && cp >= kSmallest[length] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
    at += ok ? length : 1;
    return ok ? cp : kReplacement;
}

}  // namespace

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

std::vector<char32_t> missingGlyphs(TTF_Font* font, const std::string& utf8) {
    std::vector<char32_t> missing;
    for (size_t at = 0; at < utf8.size();) {
        char32_t cp = nextCodePoint(utf8, at);
        bool drawn = cp != '\n' && cp != '\r';
        bool lacking = cp == kReplacement || !TTF_GlyphIsProvided32(font, Uint32(cp));
        if (drawn && lacking && std::find(missing.begin(), missing.end(), cp) == missing.end()) {
            missing.push_back(cp);
        }
    }
    return missing;
}

}  // namespace eng
