// GlRenderDevice's drawing: textures made from surfaces, the clear, the clip,
// the programs, binds and blends of each batch, the readback and the present.
#include "GlRenderDevice.h"

#include <memory>
#include <string>

#include "GlTexture.h"
#include "PremultipliedPixels.h"
#include "eng/Log.h"

namespace eng {

namespace {

// Each quad goes as two triangles of its own vertices, not through an index
// buffer: Mesa's software GL recognises rectangles (and takes its fast path
// for them) only in unindexed draws; indexed, a quad smaller than its 64-pixel
// tiles was rasterised as two general triangles.
const int kQuadCorners[6] = {0, 1, 2, 0, 2, 3};

}  // namespace

bool GlRenderDevice::outputSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return width > 0 && height > 0;
}

// Makes the context current and catches up with the window's size. restore() zeroes the stored
// size, so a new context gets its viewport here too.
bool GlRenderDevice::followDrawable() {
    if (!makeCurrent()) {
        return false;
    }
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    if (w != width_ || h != height_) {
        width_ = w;
        height_ = h;
        gl_.Viewport(0, 0, w, h);
        // Each program holds its own copy of the uniform, so both go stale and each is set when
        // next used.
        mapStale_[0] = mapStale_[1] = true;
    }
    return true;
}

uint32_t GlRenderDevice::premultipliedOrder() const {
    return bgra_ ? SDL_PIXELFORMAT_BGRA32 : SDL_PIXELFORMAT_RGBA32;
}

// The caller compares the result with its own surface and frees it only when they differ.
SDL_Surface* GlRenderDevice::uploadable(SDL_Surface* surface, bool premultiplied) const {
    if (!premultiplied) {
        return premultipliedCopy(surface, premultipliedOrder());
    }
    // Uploads read the rows as one block, so a surface 3 pixels wide must have a pitch of exactly
    // 12.
    if (surface->format->format == premultipliedOrder() && surface->pitch == surface->w * 4) {
        return surface;
    }
    return SDL_ConvertSurfaceFormat(surface, premultipliedOrder(), 0);
}

std::unique_ptr<GpuTexture> GlRenderDevice::makeTexture(SDL_Surface* surface, bool premultiplied,
                                                        std::string& error, const PixelSource& again) {
    SDL_Surface* pixels = uploadable(surface, premultiplied);
    if (!pixels) {
        error = SDL_GetError();
        return nullptr;
    }
    auto texture = std::make_unique<GlTexture>(this, pixels, again);
    // A lost context is made again first, with every texture it had.
    bool current = makeCurrent();
    // Listed only after makeCurrent(): a restore in there uploads every listed texture, and this
    // one would then be uploaded twice.
    textures_.push_back(texture.get());
    GLenum rc = GL_NO_ERROR;
    // Without a context it is made with the others once the context is back.
    bool uploaded = !current || texture->upload(gl_, bgra_, es_, pixels, rc);
    if (pixels != surface) {
        SDL_FreeSurface(pixels);
    }
    if (!current) {
        return texture;
    }
    // The upload left its texture bound, so the cache must follow. On failure the texture's
    // destructor calls forget(), which clears this again.
    bound_ = texture->name();
    if (!uploaded) {
        error = "GL error " + std::to_string(rc) + " making a " + std::to_string(surface->w) + "x" +
                std::to_string(surface->h) + " texture";
        return nullptr;
    }
    return texture;
}

void GlRenderDevice::clear(const Color4B& c) {
    if (!followDrawable()) {
        return;
    }
    // GL's clear obeys the scissor, and this one is to cover the whole frame.
    if (clipOn_) {
        gl_.Disable(GL_SCISSOR_TEST);
    }
    gl_.ClearColor(premultiply(c.r, c.a) / 255.0f, premultiply(c.g, c.a) / 255.0f,
                   premultiply(c.b, c.a) / 255.0f, c.a / 255.0f);
    gl_.Clear(GL_COLOR_BUFFER_BIT);
    if (clipOn_) {
        gl_.Enable(GL_SCISSOR_TEST);
    }
}

void GlRenderDevice::setClip(const int* xywh) {
    clipOn_ = xywh != nullptr;
    if (!followDrawable()) {
        return;
    }
    if (!clipOn_) {
        gl_.Disable(GL_SCISSOR_TEST);
        return;
    }
    // GL counts rows from the bottom.
    clip_[0] = xywh[0];
    // In a drawable 600 high, a clip at y 50 and 100 high starts at row 600 - 50 - 100 = 450.
    clip_[1] = height_ - xywh[1] - xywh[3];
    clip_[2] = xywh[2];
    clip_[3] = xywh[3];
    gl_.Scissor(clip_[0], clip_[1], clip_[2], clip_[3]);
    gl_.Enable(GL_SCISSOR_TEST);
}

void GlRenderDevice::useProgram(bool plain) {
    int which = plain ? 0 : 1;
    const GlProgram& p = plain ? programs_.plain : programs_.modulating;
    if (program_ != which) {
        gl_.UseProgram(p.program);
        // The texture-only program has no colour input, so its array is switched off with it.
        if (plain) {
            gl_.DisableVertexAttribArray(kAttribColor);
        } else {
            gl_.EnableVertexAttribArray(kAttribColor);
        }
        program_ = which;
    }
    // A window without a size would divide by zero; the uniform stays stale until there is one.
    if (mapStale_[which] && width_ > 0 && height_ > 0) {
        // At 800x600, x 0 and 800 map to -1 and 1, and y 0 and 600 to 1 and -1: the negative scale
        // puts row 0 at the top.
        gl_.Uniform4f(p.map, 2.0f / float(width_), -2.0f / float(height_), -1.0f, 1.0f);
        mapStale_[which] = false;
    }
}

void GlRenderDevice::bindTexture(GlTexture* t, bool nearest) {
    if (bound_ != t->name()) {
        gl_.BindTexture(GL_TEXTURE_2D, t->name());
        bound_ = t->name();
    }
    // The filter belongs to the texture object, so it is remembered there, and can be changed only
    // while that texture is bound.
    if (t->nearest != nearest) {
        GLint filter = nearest ? GL_NEAREST : GL_LINEAR;
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        t->nearest = nearest;
    }
}

void GlRenderDevice::applyBlend(uint8_t kind) {
    if (blend_ == kind) {
        return;
    }
    if (kind == kBlendOpaque) {
        gl_.Disable(GL_BLEND);
    } else {
        // Below zero means a new context, whose state is not yet known to the cache.
        if (blend_ < 0 || blend_ == kBlendOpaque) {
            gl_.Enable(GL_BLEND);
        }
        if (kind == kBlendAdditive) {
            gl_.BlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);  // the frame's alpha stays
        } else {
            // The source colour is already scaled by its alpha, hence GL_ONE: scaling again would
            // darken soft edges.
            gl_.BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }
    }
    blend_ = kind;
}

// The call's indices are the renderer's quad pattern: six corners a quad.
void GlRenderDevice::draw(const DrawCall& call) {
    auto* texture = static_cast<GlTexture*>(call.texture ? call.texture : white_.get());
    if (!texture || call.vertexCount < 4 || !followDrawable()) {
        return;
    }
    useProgram(call.plain);
    bindTexture(texture, call.nearest);
    applyBlend(call.blend);
    // Eight vertices give two quads and twelve corners, the last being vertex 1 * 4 + 3 = 7.
    // Vertices beyond a multiple of four are not drawn.
    size_t quads = size_t(call.vertexCount / 4);
    triangles_.resize(quads * 6);
    for (size_t q = 0; q < quads; ++q) {
        for (int k = 0; k < 6; ++k) {
            triangles_[q * 6 + size_t(k)] = call.vertices[q * 4 + size_t(kQuadCorners[k])];
        }
    }
    // New storage for each draw, so the driver need not wait for earlier draws. The buffer's name
    // stays the same, and so the vertex pointers hold.
    gl_.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(triangles_.size() * sizeof(SDL_Vertex)), triangles_.data(),
                   GL_STREAM_DRAW);
    gl_.DrawArrays(GL_TRIANGLES, 0, GLsizei(triangles_.size()));
}

// y counts from the bottom and the bottom row comes first, as GL has it; nothing here flips them.
bool GlRenderDevice::readPixels(int x, int y, int width, int height, void* rgba) {
    int outW = 0, outH = 0;
    if (!outputSize(outW, outH) || long(x) + width > outW || long(y) + height > outH) {
        return false;
    }
    if (!makeCurrent()) {
        return false;
    }
    gl_.PixelStorei(GL_PACK_ALIGNMENT, 4);
    gl_.ReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    GLenum rc = gl_.GetError();
    if (rc != GL_NO_ERROR) {
        log("renderer: reading pixels failed: GL error %u", unsigned(rc));
        return false;
    }
    return true;
}

void GlRenderDevice::present(bool finish) {
    if (!makeCurrent()) {
        return;
    }
    SDL_GL_SwapWindow(window_);
    if (finish) {
        gl_.Finish();
    }
    // Only drops a lost context; the next makeCurrent() makes it again.
    dropIfReset();
}

}  // namespace eng
