// A texture of the engine's GL renderer. It keeps its pixels as uploaded,
// since a lost context takes every GL object with it and the picture's file
// (or the label it was drawn from) may be gone by then.
#pragma once
#include <cstdint>
#include <vector>

#include "GlFunctions.h"
#include "eng/RenderDevice.h"

namespace eng {

class GlRenderDevice;

class GlTexture : public GpuTexture {
public:
    // pixels: premultiplied, rows packed, in the device's upload order.
    GlTexture(GlRenderDevice* device, const SDL_Surface* pixels);
    ~GlTexture() override;
    GLuint name() const { return name_; }
    // Makes the GL texture (again, after a loss) from the kept pixels, bound,
    // linear; false with the GL error.
    bool upload(const GlFunctions& gl, bool bgra, bool es, GLenum& rc);
    // The name no longer means anything: the context that had it is gone.
    void forgetName() { name_ = 0; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool nearest = false;  // the filter the texture is set to

private:
    GlRenderDevice* device_;
    GLuint name_ = 0;
    int width_, height_;
    std::vector<uint8_t> pixels_;
};

}  // namespace eng
