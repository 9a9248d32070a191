// CPU pictures: raw RGBA in, image files in, PNG out (SDL_image).
#include "eng/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <limits>

#include "eng/Log.h"

namespace eng {

// Holds a picture as tightly packed rows of four bytes per pixel, filled from memory or from a
// decoded file and written out as PNG. Both loaders leave data_, width_ and height_ in agreement,
// which saveToFile relies on when it wraps the buffer without copying. Input that is rejected or
// cannot be decoded leaves the previous picture in place.
bool Image::initWithRawData(const unsigned char* data, size_t length, int width, int height,
                            int bitsPerComponent, bool preMultipliedAlpha) {
    (void)preMultipliedAlpha;  // kept as given: PNG stores straight alpha either way
    // The width limit keeps width * 4, the row length saveToFile passes as an int, from
    // overflowing.
    if (!data || width <= 0 || height <= 0 || width > std::numeric_limits<int>::max() / 4 ||
        bitsPerComponent != 8) {
        log("image: raw data rejected (%dx%d, %d bits)", width, height, bitsPerComponent);
        return false;
    }
    // Dividing first proves that the product in the second test cannot wrap. A 2x3 picture needs
    // 24 bytes; a longer buffer is accepted and its tail ignored.
    if (size_t(width) > std::numeric_limits<size_t>::max() / 4 / size_t(height) ||
        length < size_t(width) * size_t(height) * 4) {
        log("image: raw data of %zu bytes is too short for %dx%d RGBA", length, width, height);
        return false;
    }
    data_.assign(data, data + size_t(width) * size_t(height) * 4);
    width_ = width;
    height_ = height;
    return true;
}

bool Image::initWithImageFile(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        log("image: cannot read %s: %s", path.c_str(), IMG_GetError());
        return false;
    }
    // RGBA32 names the byte order in memory, R first on any endianness, so the copied bytes match
    // what saveToFile declares.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        log("image: cannot convert %s: %s", path.c_str(), SDL_GetError());
        return false;
    }
    width_ = rgba->w;
    height_ = rgba->h;
    data_.resize(size_t(width_) * size_t(height_) * 4);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may exceed width * 4; the padding is dropped.
    for (int y = 0; y < height_; ++y) {
        std::memcpy(&data_[size_t(y) * size_t(width_) * 4],
                    static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch, size_t(width_) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

bool Image::saveToFile(const std::string& path, bool isToRGB) const {
    if (data_.empty()) {
        log("image: nothing to save to %s", path.c_str());
        return false;
    }
    // SDL only reads through this pointer.
    void* pixels = const_cast<uint8_t*>(data_.data());
    SDL_Surface* rgba =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, width_, height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
    // Without isToRGB, out is the same surface as rgba, hence the comparison before freeing. If
    // the conversion fails, out is null and rgba still gets freed below.
    SDL_Surface* out = rgba && isToRGB ? SDL_ConvertSurfaceFormat(rgba, SDL_PIXELFORMAT_RGB24, 0) : rgba;
    bool ok = out && IMG_SavePNG(out, path.c_str()) == 0;
    if (!ok) {
        log("image: cannot save %s: %s", path.c_str(), SDL_GetError());
    }
    if (out && out != rgba) {
        SDL_FreeSurface(out);
    }
    if (rgba) {
        // Frees only the surface header: the pixels belong to data_.
        SDL_FreeSurface(rgba);
    }
    return ok;
}

}  // namespace eng
