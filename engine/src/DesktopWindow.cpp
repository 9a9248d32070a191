// The desktop window's first size and the remembered one.
#include "DesktopWindow.h"

#include <SDL.h>

#include <cstring>
#include <fstream>

#include "eng/Director.h"
#include "eng/FileUtils.h"
#include "eng/GLView.h"
#include "eng/Log.h"
#include "eng/Runner.h"

namespace eng {

namespace {

std::string windowFilePath() {
    return FileUtils::getInstance()->getWritablePath() + "window.txt";
}

std::string overlayFilePath() {
    return FileUtils::getInstance()->getWritablePath() + "overlay.txt";
}

// A size from another display (or too large a scale) must not put the
// title bar or the bottom of the game off screen. One that fits the usable
// area is the player's choice and stays.
WindowSize fittedToDisplay(WindowSize size, const char* source) {
    WindowSize area, asked = size;
    if (usableDisplayArea(area) && (size.width > area.width || size.height > area.height)) {
        fitInto(size, windowShare(area));
        log("window: %s %dx%d does not fit the display's usable %dx%d: the window is %dx%d", source,
            asked.width, asked.height, area.width, area.height, size.width, size.height);
    }
    return size;
}

WindowSize firstWindowSize(const RunnerOptions& options, WindowSize design) {
    if (options.windowScale > 0.0) {
        return fittedToDisplay(scaledSize(design, options.windowScale), "--window-scale");
    }
    WindowSize remembered;
    if (readWindowSize(windowFilePath(), remembered)) {
        return fittedToDisplay(remembered, "the remembered size");
    }
    return defaultWindowSize(design);
}

}  // namespace

GLView* openDesktopWindow(const RunnerOptions& options, WindowSize design) {
    WindowSize size = firstWindowSize(options, design);
    trace("window: %dx%d%s", size.width, size.height, options.fullscreen ? ", fullscreen" : "");
    return GLView::createWindow(options.title, size.width, size.height, options.fullscreen);
}

bool desktopCanShowBoxes() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) {
        driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);  // before the video starts: what it will be
    }
    return !driver || (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0);
}

void showDesktopMessage(const GLView* view, const std::string& title, const std::string& text, bool warning) {
    if (!desktopCanShowBoxes()) {
        return;
    }
    SDL_Window* window = view ? static_cast<SDL_Window*>(view->getWindow()) : nullptr;
    Uint32 kind = warning ? SDL_MESSAGEBOX_WARNING : SDL_MESSAGEBOX_INFORMATION;
    if (SDL_ShowSimpleMessageBox(kind, title.c_str(), text.c_str(), window) != 0) {
        log("window: the message box could not be shown: %s", SDL_GetError());
    }
}

void rememberDesktopWindow(const GLView& view) {
    Size windowed = view.getWindowedSize();
    writeWindowSize(windowFilePath(), {static_cast<int>(windowed.width), static_cast<int>(windowed.height)});
}

// A file that says neither leaves the launch's choice, with a log line.
void applyRememberedOverlay() {
    std::ifstream in(overlayFilePath(), std::ios::binary);
    std::string word;
    if (!in.is_open() || !(in >> word)) {
        return;
    }
    if (word != "on" && word != "off") {
        log("window: %s says neither on nor off: the overlay stays as the game set it",
            clipForMessage(overlayFilePath()).c_str());
        return;
    }
    Director::getInstance()->setDisplayStats(word == "on");
}

void toggleOverlay() {
    Director* director = Director::getInstance();
    director->setDisplayStats(!director->isDisplayStats());
    std::ofstream out(overlayFilePath(), std::ios::binary | std::ios::trunc);
    out << (director->isDisplayStats() ? "on" : "off") << '\n';
    out.close();
    if (!out) {
        log("window: cannot remember the overlay's choice in %s", clipForMessage(overlayFilePath()).c_str());
    }
}

}  // namespace eng
