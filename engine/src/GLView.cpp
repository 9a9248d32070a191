// The view: the window or hidden offscreen window with its render device, and
// the mapping of the design resolution into the frame.
#include "eng/GLView.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "GlRenderDevice.h"
#include "SdlRenderDevice.h"
#include "WindowSize.h"
#include "eng/Log.h"
#include "eng/Texture2D.h"

namespace eng {

namespace {

// SDL counts these starts: the one made for a view is given back by the view's destructor.
bool startVideo(bool headless) {
    if (headless) {
        const char* current = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : nullptr;
        // SDL reads the driver hint only while video starts, so another driver that is already
        // running has to be stopped before the hint can count.
        if (current && std::strcmp(current, "offscreen") != 0) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log("view: cannot start video: %s", SDL_GetError());
        return false;
    }
    return true;
}

// A size SDL can open, with the video started for it.
bool canOpen(int width, int height, bool headless) {
    // Checked before video starts, so a bad size leaves SDL's video state as it was.
    if (width <= 0 || height <= 0) {
        log("view: bad frame size %dx%d", width, height);
        return false;
    }
    return startVideo(headless);
}

// Read when a window is made: a change affects views opened later and leaves an open one with the
// device it has.
RendererChoice g_choice = RendererChoice::OWN_GL;

// For the engine's renderer no depth or stencil buffer: it uses neither, and
// with either Mesa's software GL leaves its fast path. SDL's renderer gets
// SDL's defaults, as it always had.
SDL_Window* makeWindow(const std::string& title, int width, int height, Uint32 flags, bool gl) {
    // GL attributes are global to SDL and outlive the window they were set for. Without the reset,
    // the plain window made after a failed GL one would inherit its settings.
    SDL_GL_ResetAttributes();
    if (gl) {
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
#ifdef __ANDROID__
        // Android offers OpenGL ES instead of desktop GL, so the context has to be asked for as
        // ES.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
#endif
        flags |= SDL_WINDOW_OPENGL;
    }
    // With high DPI allowed, the output can have more pixels than the window has units, so
    // windowResized() asks for the two sizes separately.
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                            flags | SDL_WINDOW_ALLOW_HIGHDPI);
}

void logFallback(const std::string& why) {
    log("view: own GL renderer unavailable (%s); SDL's renderer draws instead", why.c_str());
}

// A GL window where the engine's renderer is to draw; without GL (no GL or
// EGL library) a plain one for SDL's renderer. gl says which it is.
SDL_Window* makeWindowFor(const std::string& title, int width, int height, Uint32 flags, bool& gl) {
    gl = g_choice == RendererChoice::OWN_GL;
    SDL_Window* window = makeWindow(title, width, height, flags, gl);
    if (!window && gl) {
        // The error text is taken before the second attempt, which may replace it.
        logFallback(std::string("no GL window: ") + SDL_GetError());
        gl = false;
        window = makeWindow(title, width, height, flags, false);
    }
    return window;
}

// gl must be the value makeWindowFor() left behind. If the GL device cannot be made, SDL's
// renderer is tried on the same window; a null result leaves the window for the caller to destroy.
RenderDevice* makeDevice(SDL_Window* window, bool headless, bool gl) {
    if (gl) {
        std::string error;
        if (RenderDevice* device = GlRenderDevice::create(window, headless, error)) {
            return device;
        }
        logFallback(error);
    }
    return SdlRenderDevice::create(window, headless);
}

}  // namespace

// Headless, the frame gets exactly the size asked for. Otherwise the size goes through
// defaultWindowSize(), so the window may open at another one.
GLView* GLView::create(const std::string& title, int width, int height, bool headless) {
    if (!canOpen(width, height, headless)) {
        return nullptr;
    }
    if (headless) {
        return open(title, width, height, true, SDL_WINDOW_HIDDEN);
    }
    WindowSize size = defaultWindowSize({width, height});
    return open(title, size.width, size.height, false, SDL_WINDOW_RESIZABLE);
}

// Takes the size as it stands, unlike create(): a caller that wants it fitted to the display does
// that first.
GLView* GLView::createWindow(const std::string& title, int width, int height, bool fullscreen) {
    if (!canOpen(width, height, false)) {
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE;
    if (fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    return open(title, width, height, false, flags);
}

// Expects canOpen() to have succeeded, since the window needs video running. The view takes
// ownership of window and device only once both exist; until then a failure has to destroy the
// window here.
GLView* GLView::open(const std::string& title, int width, int height, bool headless, unsigned flags) {
    bool gl = false;
    SDL_Window* window = makeWindowFor(title, width, height, flags, gl);
    if (!window) {
        log("view: cannot open a window: %s", SDL_GetError());
        return nullptr;
    }
    RenderDevice* device = makeDevice(window, headless, gl);
    if (!device) {
        SDL_DestroyWindow(window);
        return nullptr;
    }
    auto* view = new GLView();
    view->headless_ = headless;
    view->window_ = window;
    view->device_ = device;
    // All three sizes start as the size asked for, giving scale 1 and no offset. windowResized()
    // then puts the real output size into the frame, while windowed_ keeps this value if the
    // window opens fullscreen.
    view->design_ = view->frame_ = view->windowed_ = Size(float(width), float(height));
    view->updateScale();
    view->windowResized();
    return view;
}

GLView::~GLView() {
    // The order matters: textures on the GPU belong to the device, and the device draws into the
    // window, so each goes before what it depends on.
    if (device_) {
        Texture2D::destroyAllGpuTextures();
        delete device_;
    }
    if (window_) {
        SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);  // balances create()
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    // Written as a negated comparison so that NaN is refused too. The sizes are divisors in
    // updateScale(), so zero must not get through.
    if (!(width > 0.0f) || !(height > 0.0f)) {
        log("view: bad design resolution %gx%g ignored", double(width), double(height));
        return;
    }
    design_ = Size(width, height);
    policy_ = policy;
    updateScale();
}

void GLView::setFrameSize(float width, float height) {
    if (!(width > 0.0f) || !(height > 0.0f)) {
        return;  // a minimised window keeps the last mapping
    }
    frame_ = Size(width, height);
    // Headless, the frame is the hidden window: make it follow.
    if (headless_ && window_) {
        auto* window = static_cast<SDL_Window*>(window_);
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        // Window sizes are whole numbers, so the comparison is made after truncation and an
        // unchanged size causes no resize.
        if (w != int(width) || h != int(height)) {
            SDL_SetWindowSize(window, int(width), int(height));
        }
    }
    updateScale();
}

void GLView::setFullscreen(bool on) {
    auto* window = static_cast<SDL_Window*>(window_);
    if (headless_ || !window || on == isFullscreen()) {
        return;
    }
    if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log("view: cannot turn fullscreen %s: %s", on ? "on" : "off", SDL_GetError());
        return;
    }
    if (!on) {
        // Not every video driver puts the windowed size back by itself.
        SDL_SetWindowSize(window, int(windowed_.width), int(windowed_.height));
    }
    device_->checkContext();
    trace("view: fullscreen %s", on ? "on" : "off");
}

bool GLView::isFullscreen() const {
    // SDL's desktop fullscreen flag includes the SDL_WINDOW_FULLSCREEN bit, so this test covers
    // both kinds.
    return window_ && (SDL_GetWindowFlags(static_cast<SDL_Window*>(window_)) & SDL_WINDOW_FULLSCREEN) != 0;
}

void GLView::windowResized() {
    auto* window = static_cast<SDL_Window*>(window_);
    int w = 0, h = 0;
    // The frame is measured in output pixels; if the device cannot tell, the last mapping stays.
    if (device_->outputSize(w, h)) {
        setFrameSize(float(w), float(h));
    }
    const Uint32 notWindowed = SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED;
    // Only a plain window's size is recorded, in window units, as it is later passed back to
    // SDL_SetWindowSize. A maximised size would otherwise replace the one to return to.
    if (!headless_ && window && (SDL_GetWindowFlags(window) & notWindowed) == 0) {
        SDL_GetWindowSize(window, &w, &h);
        windowed_ = Size(float(w), float(h));
    }
}

// Needs frame_, design_ and policy_ up to date, so each setter ends here. For a design of 800x600
// in a frame of 1600x900, sx is 2 and sy 1.5. SHOW_ALL takes 1.5 and leaves bars 200 wide at the
// left and right; NO_BORDER takes 2, and offsetY_ becomes -150, cutting off the top and bottom;
// EXACT_FIT stretches with no offset.
void GLView::updateScale() {
    float sx = frame_.width / design_.width;
    float sy = frame_.height / design_.height;
    switch (policy_) {
    case ResolutionPolicy::EXACT_FIT:
        scaleX_ = sx;
        scaleY_ = sy;
        break;
    case ResolutionPolicy::NO_BORDER: scaleX_ = scaleY_ = std::max(sx, sy); break;
    case ResolutionPolicy::SHOW_ALL: scaleX_ = scaleY_ = std::min(sx, sy); break;
    }
    offsetX_ = (frame_.width - design_.width * scaleX_) * 0.5f;
    offsetY_ = (frame_.height - design_.height * scaleY_) * 0.5f;
}

Size GLView::getVisibleSize() const {
    if (policy_ == ResolutionPolicy::NO_BORDER) {
        // The part of the design left inside the frame: 1600x900 at scale 2 shows 800x450 of an
        // 800x600 design.
        return Size(frame_.width / scaleX_, frame_.height / scaleY_);
    }
    return design_;
}

Vec2 GLView::getVisibleOrigin() const {
    if (policy_ == ResolutionPolicy::NO_BORDER) {
        Size visible = getVisibleSize();
        // The cut is shared equally by opposite edges: with 450 of 600 visible, the origin lies at
        // y 75.
        return Vec2((design_.width - visible.width) * 0.5f, (design_.height - visible.height) * 0.5f);
    }
    return Vec2();
}

// Undoes the offset and scale and turns y over, since frame y runs down and design y runs up. With
// scale 1.5 and offsetX_ 200 in a frame 900 high, (200, 900) gives (0, 0). Points in the bars land
// outside the design and are not clamped.
Vec2 GLView::frameToDesign(float px, float py) const {
    return Vec2((px - offsetX_) / scaleX_, (frame_.height - py - offsetY_) / scaleY_);
}

// Headless, each frame is finished at its present, so frames never queue up
// in the software GL.
void GLView::swapBuffers() {
    device_->present(headless_);
}

// Has to be called before the view is opened to have an effect on it.
void GLView::setRendererChoice(RendererChoice choice) {
    g_choice = choice;
}

RendererChoice GLView::getRendererChoice() {
    return g_choice;
}

void* GLView::getSDLRenderer() const {
    return device_->sdlRenderer();
}

}  // namespace eng
