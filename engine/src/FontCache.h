// Open TTF fonts, one per (file, pixel size), shared by labels and the
// statistics overlay. Fonts stay open for the life of the process.
#pragma once
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace eng {

// fullPath must name an existing file. nullptr (with one log line per file
// and size) when SDL_ttf cannot open it.
TTF_Font* cachedFont(const std::string& fullPath, int pixelSize);

// The characters of a UTF-8 text that the font has no glyph for, each once,
// in the order they first appear. Line breaks are not drawn and never count;
// bytes that form no valid UTF-8 sequence count as U+FFFD, which is missing
// whatever the font holds.
std::vector<char32_t> missingGlyphs(TTF_Font* font, const std::string& utf8);

}  // namespace eng
