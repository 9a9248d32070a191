// tavin::Util: the screen capture. One render command, made at the first
// request and kept for the life of the process, runs after every node of the
// frame has been drawn; it reads the frame back, turns it top side up and
// saves it as a PNG without alpha, with the host's progress indicator up for
// the while.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <new>
#include <system_error>

#include "eng/Director.h"
#include "eng/FileUtils.h"
#include "eng/GLView.h"
#include "eng/Image.h"
#include "eng/Log.h"
#include "eng/Renderer.h"
#include "platform/Dialog.h"
#include "util/TavinUtil.h"

namespace tavin {

namespace {

const char* const kTag = "tavin::Util";

// The request the command will carry out. The command may have been queued
// more than once in a frame; the first run takes the request and the others
// find none, so a frame is captured once, for the latest request.
struct CaptureRequest {
    bool waiting = false;
    Util::CaptureCallback callback;
    std::string filename;
};

CaptureRequest& Request() {
    static CaptureRequest request;
    return request;
}

void RunRequest() {
    CaptureRequest& r = Request();
    if (!r.waiting)
        return;
    r.waiting = false;
    Util::CaptureCallback callback = std::move(r.callback);
    std::string filename = std::move(r.filename);
    Util::onCaptureScreen(callback, filename);
}

eng::CustomCommand& Command() {
    static eng::CustomCommand command;
    return command;
}

std::unique_ptr<unsigned char[]> FrameBuffer(size_t bytes) {
    return std::unique_ptr<unsigned char[]>(new (std::nothrow) unsigned char[bytes]);
}

// The frame buffer's rows run bottom-up, the picture's top-down.
void FlipRows(const unsigned char* from, unsigned char* to, int w, int h) {
    const size_t row = static_cast<size_t>(w) * 4;
    for (int r = 0; r < h; ++r) std::memcpy(to + static_cast<size_t>(h - 1 - r) * row, from + r * row, row);
}

std::string OutputPath(const std::string& filename) {
    if (eng::FileUtils::isAbsolutePath(filename))
        return filename;
    if (filename.find('/') != std::string::npos)
        eng::logTag(kTag, "The existence of a relative path is not guaranteed!");
    return eng::FileUtils::getInstance()->getWritablePath() + filename;
}

// The host is handed the file to read, so a save that left nothing there
// (the null device takes every byte and keeps none) is no picture.
bool PictureIsThere(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    return !error && size > 0;
}

// False when nothing could be read or kept; path is set once the pixels are in hand.
bool SaveFrame(const std::string& filename, std::string& path) {
    eng::Director* director = eng::Director::getInstance();
    eng::GLView* view = director->getOpenGLView();
    if (!view || !director->getRenderer())
        return false;
    const int w = static_cast<int>(view->getFrameSize().width);
    const int h = static_cast<int>(view->getFrameSize().height);
    const size_t bytes = static_cast<size_t>(w > 0 ? w : 0) * static_cast<size_t>(h > 0 ? h : 0) * 4;
    std::unique_ptr<unsigned char[]> drawn = FrameBuffer(bytes);
    if (!drawn || !director->getRenderer()->readPixels(0, 0, w, h, drawn.get()))
        return false;
    std::unique_ptr<unsigned char[]> picture = FrameBuffer(bytes);
    if (!picture)
        return false;
    FlipRows(drawn.get(), picture.get(), w, h);
    eng::Image image;
    path = OutputPath(filename);
    return image.initWithRawData(picture.get(), bytes, w, h, 8, false) && image.saveToFile(path, true) &&
           PictureIsThere(path);
}

}  // namespace

void Util::captureScreen(const CaptureCallback& callback, const std::string& filename) {
    eng::Renderer* renderer = eng::Director::getInstance()->getRenderer();
    if (!renderer) {
        eng::logTag(kTag, "captureScreen: nothing is drawn yet, so nothing is captured");
        if (callback)
            callback(false, std::string());
        return;
    }
    eng::CustomCommand& command = Command();
    command.init(std::numeric_limits<float>::max());
    command.func = RunRequest;
    CaptureRequest& r = Request();
    r.waiting = true;
    r.callback = callback;
    r.filename = filename;
    renderer->addCommand(&command);
}

void Util::onCaptureScreen(const CaptureCallback& callback, const std::string& filename) {
    Dialog::showProgress();
    std::string path;
    bool ok = SaveFrame(filename, path);
    if (!ok)
        eng::logTag(kTag, "captureScreen: the frame could not be saved (%s)",
                    eng::clipForMessage(path.empty() ? filename : path).c_str());
    Dialog::hideProgress();
    if (callback)
        callback(ok, path);
}

}  // namespace tavin
