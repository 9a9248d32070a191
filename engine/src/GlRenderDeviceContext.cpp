// GlRenderDevice's context and its life: making it, making it current,
// losing it (a driver's reset, or on purpose in a test) and making it again
// with every texture, each from its kept pixels or its source.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

#include "GlRenderDevice.h"
#include "GlTexture.h"
#include "eng/Log.h"

namespace eng {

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
        white_ = makeTexture(white, false, error, {});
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
// every live texture, with the state cache forgotten.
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
        if (!t->restore(gl_, bgra_, es_, rc)) {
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

}  // namespace eng
