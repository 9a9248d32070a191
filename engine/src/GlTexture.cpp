#include "GlTexture.h"

#include <cstring>

#include "GlRenderDevice.h"

namespace eng {

GlTexture::GlTexture(GlRenderDevice* device, const SDL_Surface* pixels)
    : device_(device), width_(pixels->w), height_(pixels->h) {
    const auto* p = static_cast<const uint8_t*>(pixels->pixels);
    pixels_.assign(p, p + size_t(width_) * size_t(height_) * 4);
}

GlTexture::~GlTexture() {
    device_->forget(this);
}

bool GlTexture::upload(const GlFunctions& gl, bool bgra, bool es, GLenum& rc) {
    gl.GenTextures(1, &name_);
    gl.BindTexture(GL_TEXTURE_2D, name_);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    nearest = false;
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
    while (gl.GetError() != GL_NO_ERROR) {
    }
    // Desktop GL stores BGRA data given to an unsized RGBA texture as BGRA8;
    // ES takes it with the extension's own format.
    GLint internal = bgra && es ? GLint(GL_BGRA_EXT) : GLint(GL_RGBA);
    GLenum format = bgra ? GLenum(GL_BGRA_EXT) : GLenum(GL_RGBA);
    gl.TexImage2D(GL_TEXTURE_2D, 0, internal, width_, height_, 0, format, GL_UNSIGNED_BYTE, pixels_.data());
    rc = gl.GetError();
    return rc == GL_NO_ERROR;
}

}  // namespace eng
