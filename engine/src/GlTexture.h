// A texture of the engine's GL renderer. A lost context takes every GL
// object with it, so each texture can make its pixels again: a picture from
// a file decodes it anew, and only one with no source (a label, a picture
// made in memory) keeps a copy of its pixels as uploaded.
#pragma once
#include <cstdint>
#include <vector>

#include "GlFunctions.h"
#include "eng/RenderDevice.h"

namespace eng {

class GlRenderDevice;

class GlTexture : public GpuTexture {
public:
    // pixels: premultiplied, rows packed, in the device's upload order; kept
    // unless again can make them.
    GlTexture(GlRenderDevice* device, const SDL_Surface* pixels, PixelSource again);
    ~GlTexture() override;
    GLuint name() const { return name_; }
    // Makes the GL texture, bound, linear, from pixels (as in the
    // constructor); false with the GL error.
    bool upload(const GlFunctions& gl, bool bgra, bool es, const SDL_Surface* pixels, GLenum& rc);
    // Makes the GL texture again after a loss, from the kept pixels or the
    // source; a source that fails leaves it transparent.
    bool restore(const GlFunctions& gl, bool bgra, bool es, GLenum& rc);
    // The name no longer means anything: the context that had it is gone.
    void forgetName() { name_ = 0; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool nearest = false;  // the filter the texture is set to

private:
    bool uploadBytes(const GlFunctions& gl, bool bgra, bool es, const void* bytes, GLenum& rc);

    GlRenderDevice* device_;
    GLuint name_ = 0;
    int width_, height_;
    PixelSource again_;
    std::vector<uint8_t> pixels_;  // only without a source
};

}  // namespace eng
