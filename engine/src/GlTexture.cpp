/*
 * Makes a GL texture from pixels, and makes it again after its context is lost. Both upload() and
 * restore() end in uploadBytes(), which creates a new name and leaves it bound, so the device must
 * update its record of the bound texture afterwards. The destructor goes through the device, which
 * takes the texture off its list and deletes the name.
 */
#include "GlTexture.h"

#include <cstring>
#include <utility>

#include "GlRenderDevice.h"
#include "eng/Log.h"

namespace eng {

GlTexture::GlTexture(GlRenderDevice* device, const SDL_Surface* pixels, PixelSource again)
    : device_(device), width_(pixels->w), height_(pixels->h), again_(std::move(again)) {
    // Copied as one block, which relies on packed rows: 256x256 keeps 262144 bytes.
    if (!again_) {
        const auto* p = static_cast<const uint8_t*>(pixels->pixels);
        pixels_.assign(p, p + size_t(width_) * size_t(height_) * 4);
    }
}

GlTexture::~GlTexture() {
    device_->forget(this);
}

bool GlTexture::upload(const GlFunctions& gl, bool bgra, bool es, const SDL_Surface* pixels, GLenum& rc) {
    return uploadBytes(gl, bgra, es, pixels->pixels, rc);
}

bool GlTexture::restore(const GlFunctions& gl, bool bgra, bool es, GLenum& rc) {
    if (!again_) {
        return uploadBytes(gl, bgra, es, pixels_.data(), rc);
    }
    SDL_Surface* made = again_(device_->premultipliedOrder());
    // Gives made itself or a converted copy, so below the copy is freed only when it differs, and
    // made in either case.
    SDL_Surface* pixels = made ? device_->uploadable(made, true) : nullptr;
    bool fits = pixels && pixels->w == width_ && pixels->h == height_;
    if (made && !fits) {
        log("view: a %dx%d texture's picture came back in another size; it stays transparent", width_,
            height_);
    }
    std::vector<uint8_t> clear;
    if (!fits) {
        clear.assign(size_t(width_) * size_t(height_) * 4, 0);
    }
    bool ok = uploadBytes(gl, bgra, es, fits ? pixels->pixels : clear.data(), rc);
    if (pixels && pixels != made) {
        SDL_FreeSurface(pixels);
    }
    if (made) {
        SDL_FreeSurface(made);
    }
    return ok;
}

bool GlTexture::uploadBytes(const GlFunctions& gl, bool bgra, bool es, const void* bytes, GLenum& rc) {
    gl.GenTextures(1, &name_);
    gl.BindTexture(GL_TEXTURE_2D, name_);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    nearest = false;
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Errors queue up in GL; emptying them first ties rc to the upload below.
    while (gl.GetError() != GL_NO_ERROR) {
    }
    // Desktop GL stores BGRA data given to an unsized RGBA texture as BGRA8;
    // ES takes it with the extension's own format.
    GLint internal = bgra && es ? GLint(GL_BGRA_EXT) : GLint(GL_RGBA);
    GLenum format = bgra ? GLenum(GL_BGRA_EXT) : GLenum(GL_RGBA);
    gl.TexImage2D(GL_TEXTURE_2D, 0, internal, width_, height_, 0, format, GL_UNSIGNED_BYTE, bytes);
    rc = gl.GetError();
    return rc == GL_NO_ERROR;
}

}  // namespace eng
