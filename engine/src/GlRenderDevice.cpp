#include "GlRenderDevice.h"

#include <cstddef>
#include <cstring>
#include <vector>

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

class GlTexture : public GpuTexture {
public:
    GlTexture(GlRenderDevice* device, GLuint name) : device_(device), name_(name) {}
    ~GlTexture() override { device_->deleteTexture(name_); }
    GLuint name() const { return name_; }
    bool nearest = false;  // the filter the texture is set to

private:
    GlRenderDevice* device_;
    GLuint name_;
};

GlRenderDevice* GlRenderDevice::create(SDL_Window* window, bool headless, std::string& error) {
    auto* device = new GlRenderDevice(window);
    if (!device->start(headless, error)) {
        delete device;
        return nullptr;
    }
    return device;
}

bool GlRenderDevice::start(bool headless, std::string& error) {
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = std::string("no GL context: ") + SDL_GetError();
        return false;
    }
    const char* missing = nullptr;
    if (SDL_GL_MakeCurrent(window_, context_) != 0 || !gl_.load(missing)) {
        error = missing ? std::string("no ") + missing : std::string(SDL_GetError());
        return false;
    }
    const char* version = reinterpret_cast<const char*>(gl_.GetString(GL_VERSION));
    const char* extensions = reinterpret_cast<const char*>(gl_.GetString(GL_EXTENSIONS));
    es_ = version && std::strstr(version, "OpenGL ES") != nullptr;
    bgra_ = !es_ || (extensions && std::strstr(extensions, "GL_EXT_texture_format_BGRA8888"));
    if (!programs_.build(gl_, es_, error)) {
        return false;
    }
    // Headless there is no display to wait for; a window presents with vsync.
    if (SDL_GL_SetSwapInterval(headless ? 0 : 1) != 0 && !headless) {
        log("view: no vsync: %s", SDL_GetError());
    }
    makeBuffers();
    int depth = -1, stencil = -1;
    SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &depth);
    SDL_GL_GetAttribute(SDL_GL_STENCIL_SIZE, &stencil);
    trace("view: renderer gl (%s, %s, depth %d, stencil %d, %s textures)", version ? version : "?",
          reinterpret_cast<const char*>(gl_.GetString(GL_RENDERER)), depth, stencil, bgra_ ? "BGRA" : "RGBA");
    return true;
}

void GlRenderDevice::makeBuffers() {
    gl_.GenBuffers(1, &vertexBuffer_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    const auto stride = GLsizei(sizeof(SDL_Vertex));
    gl_.VertexAttribPointer(kAttribPosition, 2, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(offsetof(SDL_Vertex, position)));
    gl_.VertexAttribPointer(kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                            reinterpret_cast<const void*>(offsetof(SDL_Vertex, color)));
    gl_.VertexAttribPointer(kAttribUv, 2, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(offsetof(SDL_Vertex, tex_coord)));
    gl_.EnableVertexAttribArray(kAttribPosition);
    gl_.EnableVertexAttribArray(kAttribUv);
    gl_.ActiveTexture(GL_TEXTURE0);
    gl_.Disable(GL_DEPTH_TEST);
    gl_.Disable(GL_CULL_FACE);
    SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    if (white) {
        SDL_FillRect(white, nullptr, 0xffffffffu);
        std::string error;
        white_ = makeTexture(white, false, error);
        SDL_FreeSurface(white);
    }
}

// Another view's context may be the current one (the next view is made
// before the last one goes): it is current again afterwards.
GlRenderDevice::~GlRenderDevice() {
    if (!context_) {
        return;
    }
    SDL_Window* otherWindow = SDL_GL_GetCurrentWindow();
    SDL_GLContext other = SDL_GL_GetCurrentContext();
    SDL_GL_MakeCurrent(window_, context_);
    white_.reset();
    if (gl_.DeleteBuffers) {
        gl_.DeleteBuffers(1, &vertexBuffer_);
        programs_.destroy(gl_);
    }
    SDL_GL_DeleteContext(context_);
    if (other && other != context_) {
        SDL_GL_MakeCurrent(otherWindow, other);
    }
}

// Each view has its own context, and the last one made or used is current.
void GlRenderDevice::makeCurrent() {
    if (SDL_GL_GetCurrentContext() != context_) {
        SDL_GL_MakeCurrent(window_, context_);
    }
}

void GlRenderDevice::deleteTexture(unsigned name) {
    makeCurrent();
    auto n = GLuint(name);
    if (bound_ == n) {
        bound_ = 0;
    }
    gl_.DeleteTextures(1, &n);
}

bool GlRenderDevice::outputSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return width > 0 && height > 0;
}

void GlRenderDevice::followDrawable() {
    makeCurrent();
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    if (w != width_ || h != height_) {
        width_ = w;
        height_ = h;
        gl_.Viewport(0, 0, w, h);
        mapStale_[0] = mapStale_[1] = true;
    }
}

uint32_t GlRenderDevice::premultipliedOrder() const {
    return bgra_ ? SDL_PIXELFORMAT_BGRA32 : SDL_PIXELFORMAT_RGBA32;
}

// The surface itself when it is already as uploaded (premultiplied in the
// device's order, rows packed), else a new one.
SDL_Surface* GlRenderDevice::uploadable(SDL_Surface* surface, bool premultiplied) const {
    if (!premultiplied) {
        return premultipliedCopy(surface, premultipliedOrder());
    }
    if (surface->format->format == premultipliedOrder() && surface->pitch == surface->w * 4) {
        return surface;
    }
    return SDL_ConvertSurfaceFormat(surface, premultipliedOrder(), 0);
}

std::unique_ptr<GpuTexture> GlRenderDevice::makeTexture(SDL_Surface* surface, bool premultiplied,
                                                        std::string& error) {
    SDL_Surface* pixels = uploadable(surface, premultiplied);
    if (!pixels) {
        error = SDL_GetError();
        return nullptr;
    }
    makeCurrent();
    GLuint name = 0;
    gl_.GenTextures(1, &name);
    gl_.BindTexture(GL_TEXTURE_2D, name);
    bound_ = name;
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
    while (gl_.GetError() != GL_NO_ERROR) {
    }
    // Desktop GL stores BGRA data given to an unsized RGBA texture as BGRA8;
    // ES takes it with the extension's own format.
    GLint internal = bgra_ && es_ ? GLint(GL_BGRA_EXT) : GLint(GL_RGBA);
    GLenum format = bgra_ ? GLenum(GL_BGRA_EXT) : GLenum(GL_RGBA);
    gl_.TexImage2D(GL_TEXTURE_2D, 0, internal, pixels->w, pixels->h, 0, format, GL_UNSIGNED_BYTE,
                   pixels->pixels);
    if (pixels != surface) {
        SDL_FreeSurface(pixels);
    }
    GLenum rc = gl_.GetError();
    auto texture = std::make_unique<GlTexture>(this, name);
    if (rc != GL_NO_ERROR) {
        error = "GL error " + std::to_string(rc) + " making a " + std::to_string(surface->w) + "x" +
                std::to_string(surface->h) + " texture";
        return nullptr;
    }
    return texture;
}

void GlRenderDevice::clear(const Color4B& c) {
    followDrawable();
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
    if (!clipOn_) {
        makeCurrent();
        gl_.Disable(GL_SCISSOR_TEST);
        return;
    }
    followDrawable();
    // GL counts rows from the bottom.
    gl_.Scissor(xywh[0], height_ - xywh[1] - xywh[3], xywh[2], xywh[3]);
    gl_.Enable(GL_SCISSOR_TEST);
}

void GlRenderDevice::useProgram(bool plain) {
    int which = plain ? 0 : 1;
    const GlProgram& p = plain ? programs_.plain : programs_.modulating;
    if (program_ != which) {
        gl_.UseProgram(p.program);
        if (plain) {
            gl_.DisableVertexAttribArray(kAttribColor);
        } else {
            gl_.EnableVertexAttribArray(kAttribColor);
        }
        program_ = which;
    }
    if (mapStale_[which] && width_ > 0 && height_ > 0) {
        gl_.Uniform4f(p.map, 2.0f / float(width_), -2.0f / float(height_), -1.0f, 1.0f);
        mapStale_[which] = false;
    }
}

void GlRenderDevice::bindTexture(GlTexture* t, bool nearest) {
    if (bound_ != t->name()) {
        gl_.BindTexture(GL_TEXTURE_2D, t->name());
        bound_ = t->name();
    }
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
        if (blend_ < 0 || blend_ == kBlendOpaque) {
            gl_.Enable(GL_BLEND);
        }
        if (kind == kBlendAdditive) {
            gl_.BlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);  // the frame's alpha stays
        } else {
            gl_.BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }
    }
    blend_ = kind;
}

// The call's indices are the renderer's quad pattern: six corners a quad.
void GlRenderDevice::draw(const DrawCall& call) {
    auto* texture = static_cast<GlTexture*>(call.texture ? call.texture : white_.get());
    if (!texture || call.vertexCount < 4) {
        return;
    }
    followDrawable();
    useProgram(call.plain);
    bindTexture(texture, call.nearest);
    applyBlend(call.blend);
    size_t quads = size_t(call.vertexCount / 4);
    triangles_.resize(quads * 6);
    for (size_t q = 0; q < quads; ++q) {
        for (int k = 0; k < 6; ++k) {
            triangles_[q * 6 + size_t(k)] = call.vertices[q * 4 + size_t(kQuadCorners[k])];
        }
    }
    gl_.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(triangles_.size() * sizeof(SDL_Vertex)), triangles_.data(),
                   GL_STREAM_DRAW);
    gl_.DrawArrays(GL_TRIANGLES, 0, GLsizei(triangles_.size()));
}

bool GlRenderDevice::readPixels(int x, int y, int width, int height, void* rgba) {
    int outW = 0, outH = 0;
    if (!outputSize(outW, outH) || long(x) + width > outW || long(y) + height > outH) {
        return false;
    }
    makeCurrent();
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
    makeCurrent();
    SDL_GL_SwapWindow(window_);
    if (finish) {
        gl_.Finish();
    }
}

}  // namespace eng
