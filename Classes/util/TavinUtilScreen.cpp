// tavin::Util: screen metrics from the engine's view and the host, the
// resolution helpers, and the two button makers.
#include <string>
#include <vector>

#include "eng/Director.h"
#include "eng/FileUtils.h"
#include "eng/GLView.h"
#include "eng/Label.h"
#include "eng/Log.h"
#include "eng/Texture2D.h"
#include "eng/TextureCache.h"
#include "platform/UtilImpl.h"
#include "ui/TavinButton.h"
#include "util/TavinUtil.h"

namespace tavin {

namespace {

const eng::Color4B kButtonTitleColour(100, 100, 100, 255);

// Without a view (or before it has a size) there is nothing to measure; the
// metrics then come out as zero instead of a division by zero.
eng::Size FrameSize() {
    eng::GLView* view = eng::Director::getInstance()->getOpenGLView();
    return view ? view->getFrameSize() : eng::Size();
}

eng::Size VisibleSize() {
    return eng::Director::getInstance()->getVisibleSize();
}

float Ratio(float a, float b) {
    return b > 0.0f ? a / b : 0.0f;
}

// A missing picture comes back as the cache's placeholder: that is no button.
eng::Texture2D* LoadPicture(const std::string& name) {
    eng::Texture2D* texture = eng::TextureCache::getInstance()->addImage(name);
    return texture && !texture->isPlaceholder() ? texture : nullptr;
}

}  // namespace

eng::Size Util::getBlankSize() {
    eng::Size frame = FrameSize(), visible = VisibleSize();
    float scaleX = Ratio(frame.width, visible.width);
    float scaleY = Ratio(frame.height, visible.height);
    eng::Size blank;
    if (scaleX < scaleY) {
        blank.height = (frame.height - visible.height * scaleX) / 2.0f;
    } else if (scaleX > scaleY) {
        blank.width = (frame.width - visible.width * scaleY) / 2.0f;
    }
    eng::trace("Util::getBlankSize w=%f h=%f", double(blank.width), double(blank.height));
    return blank;
}

float Util::getSizeRateWidth(float base) {
    float ret = Ratio(VisibleSize().width, base);
    eng::trace("getSizeRateWidth ret=%f base=%f", double(ret), double(base));
    return ret;
}

float Util::getSizeRateHeight(float base) {
    float ret = Ratio(VisibleSize().height, base);
    eng::trace("getSizeRateHeight ret=%f base=%f", double(ret), double(base));
    return ret;
}

float Util::getAdBannerHeight() {
    return getAdBannerHeightFor(static_cast<float>(UtilImpl::getAdBannerHeight()));
}

// The part of the banner inside the letterbox band covers nothing of the game.
float Util::getAdBannerHeightFor(float bannerPixels) {
    float rate = Ratio(VisibleSize().width, FrameSize().width);
    float ret = (bannerPixels - getBlankSize().height) * rate;
    eng::trace("Util::getAdBannerHeight=%f", double(ret));
    return ret < 0.0f ? 0.0f : ret;
}

float Util::getAdIconHeight() {
    return static_cast<float>(UtilImpl::getAdIconHeight());
}

int Util::getCurrentResolution() {
    eng::Size frame = FrameSize();
    eng::trace("Original visible size w=%f h=%f", double(frame.width), double(frame.height));
    if (frame.height >= 960.0f && frame.width >= 540.0f) {
        eng::trace("Screen resolution is hdpi / Android");
        return 0;
    }
    eng::trace("Screen resolution is sdpi / Android");
    return 1;
}

void Util::setDesignResolutionSize() {
    eng::GLView* view = eng::Director::getInstance()->getOpenGLView();
    if (!view)
        return;
    if (getCurrentResolution() == 1) {
        view->setDesignResolutionSize(320.0f, 480.0f, eng::ResolutionPolicy::SHOW_ALL);
    } else {
        view->setDesignResolutionSize(640.0f, 960.0f, eng::ResolutionPolicy::SHOW_ALL);
    }
}

// The engine has no separate resolution folders: each folder is searched
// in its density subfolder first, then itself.
void Util::setResourcePaths() {
    static const char* const kFolders[] = {"drawable", "custom-fonts", "sound", "txt"};
    std::string density = getCurrentResolution() == 1 ? "sdpi" : "hdpi";
    std::vector<std::string> paths;
    for (const char* folder : kFolders) {
        paths.push_back(std::string(folder) + "/" + density);
        paths.push_back(folder);
    }
    eng::FileUtils::getInstance()->setSearchPaths(paths);
}

int Util::getiOSTerminal() {
    eng::trace("Not iOS Terminal");
    return 0;
}

Button* Util::createButton(const std::string& imageName) {
    eng::Texture2D* texture = LoadPicture(imageName);
    if (!texture)
        return nullptr;
    Button* button = Button::create(texture, nullptr, texture->getContentSize());
    button->setZoomOnTouchDown(true);
    return button;
}

Button* Util::createButtonWithString(const std::string& text, float fontSize, float width, float height) {
    Button* button = Button::create(LoadPicture("titlebutton.png"), LoadPicture("titlebutton_press.png"),
                                    eng::Size(width, height));
    if (!button)
        return nullptr;
    button->setZoomOnTouchDown(true);
    if (!text.empty()) {
        eng::Label* title = eng::Label::createWithTTF(text, "Mosamosa-v1.1.ttf", fontSize);
        title->setTextColor(kButtonTitleColour);
        button->setTitleLabel(title);
    }
    return button;
}

}  // namespace tavin
