// CPU pictures: raw RGBA in, image files in, PNG out (SDL_image).
#include "eng/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>

#include "eng/Log.h"

namespace eng {

namespace {

// SDL_image's PNG writer drops the errors of the stream it writes to (a full
// disk shows only at the close), so the picture is packed in memory first and
// written by writeWhole, which checks every step.
size_t appendBytes(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    // The vector behind data1 belongs to encodePng's caller. An allocation failure is caught here
    // because a C++ exception must not unwind through SDL_image's C code.
    auto* bytes = static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1);
    const auto* from = static_cast<const uint8_t*>(data);
    try {
        bytes->insert(bytes->end(), from, from + size * count);
    } catch (const std::bad_alloc&) {
        SDL_OutOfMemory();
        return 0;
    }
    // SDL's write callback reports whole items, not bytes: 4 items of 8 bytes append 32 bytes and
    // return 4, while 0 tells the writer that it failed.
    return count;
}

Sint64 noSize(SDL_RWops*) {
    return -1;
}

Sint64 noSeek(SDL_RWops*, Sint64, int) {
    // SDL_SetError returns -1, which is also what a failed seek must return.
    return SDL_SetError("a picture being packed cannot seek");
}

size_t noRead(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}

// Called through SDL_RWclose. It frees only the stream object; the packed bytes stay with the
// vector's owner.
int freeStream(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

bool encodePng(SDL_Surface* surface, std::vector<uint8_t>& png) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw)
        return false;
    rw->size = noSize;
    rw->seek = noSeek;
    rw->read = noRead;
    rw->write = appendBytes;
    rw->close = freeStream;
    rw->hidden.unknown.data1 = &png;
    // The 0 keeps IMG_SavePNG_RW from closing the stream, so the single close below serves success
    // and failure alike. A save that reports success but produced no bytes counts as failed.
    bool ok = IMG_SavePNG_RW(surface, rw, 0) == 0 && !png.empty();
    SDL_RWclose(rw);
    return ok;
}

// False with errno set when any of the bytes may not have reached the file.
bool writeWhole(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    // fflush pushes out stdio's buffer, so that a write error shows here, while errno still
    // describes it.
    const bool written =
        std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
    // Kept because fclose may change errno even when it succeeds. If the close itself fails, its
    // own errno is the one left for the caller.
    const int writeError = errno;
    const bool closed = std::fclose(file) == 0;
    if (closed)
        errno = writeError;
    return written && closed;
}

}  // namespace

bool Image::initWithRawData(const unsigned char* data, size_t length, int width, int height,
                            int bitsPerComponent, bool preMultipliedAlpha) {
    (void)preMultipliedAlpha;  // kept as given: PNG stores straight alpha either way
    // The width limit keeps width * 4, the row pitch that saveToFile passes as an int, from
    // overflowing.
    if (!data || width <= 0 || height <= 0 || width > std::numeric_limits<int>::max() / 4 ||
        bitsPerComponent != 8) {
        log("image: raw data rejected (%dx%d, %d bits)", width, height, bitsPerComponent);
        return false;
    }
    // Dividing first keeps the size product from wrapping. With a 32-bit size_t and height 40000,
    // widths above 26843 are refused before the multiplication is reached.
    if (size_t(width) > std::numeric_limits<size_t>::max() / 4 / size_t(height) ||
        length < size_t(width) * size_t(height) * 4) {
        log("image: raw data of %zu bytes is too short for %dx%d RGBA", length, width, height);
        return false;
    }
    // Surplus input is ignored: a 2x2 picture takes 16 bytes even if length is 20. Rejected input
    // never gets this far, so the previous picture survives it.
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
    // Copied row by row because a surface's pitch may be larger than width * 4, while data_ holds
    // its rows without gaps.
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
    // This surface borrows data_ instead of copying it, so freeing it leaves the pixels alone.
    SDL_Surface* rgba =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, width_, height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
    // Without conversion out is the same surface as rgba, which is why the cleanup below compares
    // them before freeing both.
    SDL_Surface* out = rgba && isToRGB ? SDL_ConvertSurfaceFormat(rgba, SDL_PIXELFORMAT_RGB24, 0) : rgba;
    std::vector<uint8_t> png;
    // Packing finishes before the file is opened, so a failed encode leaves an existing file at
    // path untouched.
    bool ok = out && encodePng(out, png);
    if (!ok) {
        log("image: cannot save %s: %s", path.c_str(), SDL_GetError());
    } else if (!writeWhole(path, png)) {
        log("image: cannot save %s: %s", path.c_str(), std::strerror(errno));
        ok = false;
    }
    if (out && out != rgba) {
        SDL_FreeSurface(out);
    }
    if (rgba) {
        SDL_FreeSurface(rgba);
    }
    return ok;
}

}  // namespace eng
