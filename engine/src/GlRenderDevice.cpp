#include "GlRenderDevice.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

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

GlRenderDevice* GlRenderDevice::create(SDL_Window* window, bool headless, std::string& error) {
    auto* device = new GlRenderDevice(window, headless);
    if (!device->start(error)) {
        delete device;
        return nullptr;
    }
    device->makeWhite();
    return device;
}

// Asked to say when the driver loses it, where the driver can; else without.
SDL_GLContext GlRenderDevice::makeContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_RESET_NOTIFICATION, SDL_GL_CONTEXT_RESET_LOSE_CONTEXT);
    SDL_GLContext context = SDL_GL_CreateContext(window_);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_RESET_NOTIFICATION, SDL_GL_CONTEXT_RESET_NO_NOTIFICATION);
    return context ? context : SDL_GL_CreateContext(window_);
}

bool GlRenderDevice::start(std::string& error) {
    context_ = makeContext();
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
    if (SDL_GL_SetSwapInterval(headless_ ? 0 : 1) != 0 && !headless_) {
        log("view: no vsync: %s", SDL_GetError());
    }
    makeBuffers();
    GLint alpha = -1, depth = -1, stencil = -1;
    gl_.GetIntegerv(GL_ALPHA_BITS, &alpha);
    gl_.GetIntegerv(GL_DEPTH_BITS, &depth);
    gl_.GetIntegerv(GL_STENCIL_BITS, &stencil);
    trace("view: renderer gl (%s, %s, alpha %d, depth %d, stencil %d, %s textures)", version ? version : "?",
          reinterpret_cast<const char*>(gl_.GetString(GL_RENDERER)), alpha, depth, stencil,
          bgra_ ? "BGRA" : "RGBA");
    return true;
}

void GlRenderDevice::makeWhite() {
    SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    if (white) {
        SDL_FillRect(white, nullptr, 0xffffffffu);
        std::string error;
        white_ = makeTexture(white, false, error);
        SDL_FreeSurface(white);
    }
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
// A lost one is made again first; false while that fails.
bool GlRenderDevice::makeCurrent() {
    if (!context_) {
        return restore();
    }
    if (SDL_GL_GetCurrentContext() != context_) {
        SDL_GL_MakeCurrent(window_, context_);
    }
    return true;
}

void GlRenderDevice::forget(GlTexture* texture) {
    auto it = std::find(textures_.begin(), textures_.end(), texture);
    if (it != textures_.end()) {
        *it = textures_.back();
        textures_.pop_back();
    }
    GLuint n = texture->name();
    if (n == 0 || !context_) {
        return;
    }
    makeCurrent();
    if (bound_ == n) {
        bound_ = 0;
    }
    gl_.DeleteTextures(1, &n);
}

// Drops the context as a driver's reset does: every GL object goes with it.
bool GlRenderDevice::dropContext() {
    if (!context_) {
        return true;
    }
    if (SDL_GL_GetCurrentContext() == context_) {
        SDL_GL_MakeCurrent(window_, nullptr);
    }
    SDL_GL_DeleteContext(context_);
    context_ = nullptr;
    for (GlTexture* t : textures_) {
        t->forgetName();
    }
    programs_ = GlPrograms();
    vertexBuffer_ = 0;
    return true;
}

// A driver may lose the context on a window change (a fullscreen toggle);
// one that can tell says so through the reset status, checked each frame.
void GlRenderDevice::checkContext() {
    if (context_ && SDL_GL_MakeCurrent(window_, context_) != 0) {
        dropLost();
    } else {
        dropIfReset();
    }
}

void GlRenderDevice::dropIfReset() {
    if (context_ && gl_.GetGraphicsResetStatus && gl_.GetGraphicsResetStatus() != GL_NO_ERROR) {
        dropLost();
    }
}

void GlRenderDevice::dropLost() {
    log("view: the GL context was lost; making it and its textures again");
    dropContext();
}

// A new context with everything the lost one had: programs, buffers and
// every live texture from its kept pixels, with the state cache forgotten.
bool GlRenderDevice::restore() {
    program_ = -1;
    bound_ = 0;
    blend_ = -1;
    width_ = height_ = 0;
    std::string error;
    if (!start(error)) {
        if (context_) {
            SDL_GL_DeleteContext(context_);
            context_ = nullptr;
        }
        log("view: cannot make the GL context again: %s", error.c_str());
        return false;
    }
    for (GlTexture* t : textures_) {
        GLenum rc = GL_NO_ERROR;
        if (!t->upload(gl_, bgra_, es_, rc)) {
            log("view: GL error %u making a %dx%d texture again", unsigned(rc), t->width(), t->height());
        }
        bound_ = t->name();
    }
    if (clipOn_) {
        gl_.Scissor(clip_[0], clip_[1], clip_[2], clip_[3]);
        gl_.Enable(GL_SCISSOR_TEST);
    }
    trace("view: GL context made again with %zu textures", textures_.size());
    return true;
}

bool GlRenderDevice::outputSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return width > 0 && height > 0;
}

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
        mapStale_[0] = mapStale_[1] = true;
    }
    return true;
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
    auto texture = std::make_unique<GlTexture>(this, pixels);
    if (pixels != surface) {
        SDL_FreeSurface(pixels);
    }
    // A lost context is made again first, with every texture it had.
    bool current = makeCurrent();
    textures_.push_back(texture.get());
    if (!current) {
        return texture;  // uploaded with the others once the context is back
    }
    GLenum rc = GL_NO_ERROR;
    bool uploaded = texture->upload(gl_, bgra_, es_, rc);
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
    if (!texture || call.vertexCount < 4 || !followDrawable()) {
        return;
    }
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
    dropIfReset();
}

}  // namespace eng
