// Open TTF fonts, one per (file, pixel size), shared by labels and the
// statistics overlay. Fonts stay open for the life of the process.
#pragma once
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace eng {

// fullPath must name an existing file. nullptr (with one log line per file
// and size) when SDL_ttf cannot open it.
TTF_Font* cachedFont(const std::string& fullPath, int pixelSize);

}  // namespace eng
