// The two conversions of the ad views.
#include "ad/AdScreen.h"

#include "eng/Director.h"
#include "eng/GLView.h"
#include "util/TavinUtil.h"

namespace tavin {

namespace {

// Without a view there is no frame: every pixel value comes out as 0.
eng::Size Frame() {
    eng::GLView* view = eng::Director::getInstance()->getOpenGLView();
    return view ? view->getFrameSize() : eng::Size();
}

eng::Size Win() {
    return eng::Director::getInstance()->getWinSize();
}

float Share(float part, float whole) {
    return whole > 0.0f ? part / whole : 0.0f;
}

}  // namespace

float AdScreen::iconRowPixelY(float y) {
    const float frameHeight = Frame().height, winHeight = Win().height;
    // The subtraction flips the origin from bottom to top: with a frame 1920 high and a window of
    // 960, y 240 gives 1920 - 480 = 1440.
    return winHeight > 0.0f ? frameHeight - frameHeight * y / winHeight : frameHeight;
}

float AdScreen::iconColumnPixelX(float x) {
    const float frameWidth = Frame().width, winWidth = Win().width;
    return winWidth > 0.0f ? frameWidth * x / winWidth : 0.0f;
}

AdScreen::PixelRect AdScreen::triggerRect(float x, float y, float width, float height) {
    const eng::Size frame = Frame(), win = Win(), blank = Util::getBlankSize();
    // Both side bands come off the frame width, and one scale serves both axes: a 1000 x 1800
    // frame, bands of 20 and a 640 x 960 window give (1000 - 40) / 640 = 1.5.
    const float scale = Share(frame.width - 2.0f * blank.width, win.width);
    // Half of the height left over, (1800 - 1440) / 2 = 180 in that example, where x 100, y 760
    // lands at pixel 170, 480.
    const float offset = (frame.height - win.height * scale) / 2.0f;
    return PixelRect{static_cast<int>(blank.width + x * scale),
                     static_cast<int>((win.height - y) * scale + offset), static_cast<int>(width * scale),
                     static_cast<int>(height * scale)};
}

}  // namespace tavin
