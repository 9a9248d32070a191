// The view: the window or hidden offscreen window with its SDL renderer, and
// the mapping of the design resolution into the frame.
#include "eng/GLView.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "WindowSize.h"
#include "eng/Log.h"
#include "eng/Texture2D.h"

namespace eng {

namespace {

bool startVideo(bool headless) {
    if (headless) {
        const char* current = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : nullptr;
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
    if (width <= 0 || height <= 0) {
        log("view: bad frame size %dx%d", width, height);
        return false;
    }
    return startVideo(headless);
}

int driverIndex(const char* name) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, name) == 0) {
            return i;
        }
    }
    return -1;
}

// GPU first (Mesa's software GL when headless), SDL's software renderer last.
SDL_Renderer* makeRenderer(SDL_Window* window) {
    // Naming a driver turns SDL's command batching off unless asked for.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const char* const kGpuDrivers[] = {"opengl", "opengles2"};
    for (const char* name : kGpuDrivers) {
        int index = driverIndex(name);
        if (index < 0) {
            continue;
        }
        if (SDL_Renderer* r = SDL_CreateRenderer(window, index, SDL_RENDERER_ACCELERATED)) {
            trace("view: renderer %s", name);
            return r;
        }
        log("view: renderer %s unavailable: %s", name, SDL_GetError());
    }
    SDL_Renderer* r = SDL_CreateRenderer(window, driverIndex("software"), SDL_RENDERER_SOFTWARE);
    if (r) {
        trace("view: renderer software");
    } else {
        log("view: no renderer: %s", SDL_GetError());
    }
    return r;
}

// An offscreen GL surface has no real swap: without a finish the software
// GL only queues each frame, holding every queued frame's memory, and then
// stalls to work through the queue. Finishing at every present keeps one
// frame in flight. Not wanted on a window, where the swap paces the driver.
using FinishFunction = void (*)();

FinishFunction headlessFinish(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) {
        return nullptr;  // SDL's software renderer draws at once
    }
    auto finish = reinterpret_cast<FinishFunction>(SDL_GL_GetProcAddress("glFinish"));
    if (!finish) {
        log("view: no glFinish; headless frames are not waited for");
    }
    return finish;
}

}  // namespace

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

GLView* GLView::open(const std::string& title, int width, int height, bool headless, unsigned flags) {
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window) {
        log("view: cannot open a window: %s", SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = makeRenderer(window);
    if (!renderer) {
        SDL_DestroyWindow(window);
        return nullptr;
    }
    auto* view = new GLView();
    view->headless_ = headless;
    view->window_ = window;
    view->renderer_ = renderer;
    view->finish_ = headless ? headlessFinish(renderer) : nullptr;
    view->frame_ = view->windowed_ = Size(float(width), float(height));
    view->updateScale();
    view->windowResized();
    return view;
}

GLView::~GLView() {
    if (renderer_) {
        Texture2D::destroyAllSDLTextures();
        SDL_DestroyRenderer(static_cast<SDL_Renderer*>(renderer_));
    }
    if (window_) {
        SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);  // balances create()
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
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
    trace("view: fullscreen %s", on ? "on" : "off");
}

bool GLView::isFullscreen() const {
    return window_ && (SDL_GetWindowFlags(static_cast<SDL_Window*>(window_)) & SDL_WINDOW_FULLSCREEN) != 0;
}

void GLView::windowResized() {
    auto* window = static_cast<SDL_Window*>(window_);
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(static_cast<SDL_Renderer*>(renderer_), &w, &h) == 0) {
        setFrameSize(float(w), float(h));
    }
    const Uint32 notWindowed = SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED;
    if (!headless_ && window && (SDL_GetWindowFlags(window) & notWindowed) == 0) {
        SDL_GetWindowSize(window, &w, &h);
        windowed_ = Size(float(w), float(h));
    }
}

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
        return Size(frame_.width / scaleX_, frame_.height / scaleY_);
    }
    return design_;
}

Vec2 GLView::getVisibleOrigin() const {
    if (policy_ == ResolutionPolicy::NO_BORDER) {
        Size visible = getVisibleSize();
        return Vec2((design_.width - visible.width) * 0.5f, (design_.height - visible.height) * 0.5f);
    }
    return Vec2();
}

Vec2 GLView::frameToDesign(float px, float py) const {
    return Vec2((px - offsetX_) / scaleX_, (frame_.height - py - offsetY_) / scaleY_);
}

void GLView::swapBuffers() {
    if (renderer_) {
        SDL_RenderPresent(static_cast<SDL_Renderer*>(renderer_));
    }
    if (finish_) {
        finish_();  // the present flushed SDL's queue into the renderer's current context
    }
}

}  // namespace eng
