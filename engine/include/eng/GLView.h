// The view: the frame (the window or the offscreen surface, in pixels) and
// the design resolution mapped into it.
#pragma once
#include <string>

#include "eng/Types.h"

namespace eng {

enum class ResolutionPolicy { SHOW_ALL, EXACT_FIT, NO_BORDER };

class GLView {
public:
    // headless: an offscreen surface of the given size and no window.
    static GLView* create(const std::string& title, int width, int height, bool headless);
    ~GLView();

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return design_; }
    Size getFrameSize() const { return frame_; }
    void setFrameSize(float width, float height);  // follows window resizes
    // The part of the design area on screen, in design units. With show-all
    // the whole design area is visible: size = design size, origin (0, 0).
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // The design area's left and bottom (= top) margins in frame pixels;
    // negative when the policy crops it.
    float getViewportOffsetX() const { return offsetX_; }
    float getViewportOffsetY() const { return offsetY_; }
    // Frame pixel (top-left origin) to design point (bottom-left origin).
    Vec2 frameToDesign(float px, float py) const;
    bool isHeadless() const { return headless_; }
    void* getWindow() const { return window_; }         // SDL_Window*
    void* getSDLRenderer() const { return renderer_; }  // SDL_Renderer*
    // Shows the frame. Headless on GL, it also waits until the frame is drawn.
    void swapBuffers();

private:
    GLView() = default;
    void updateScale();
    Size design_{640, 1136};
    Size frame_{640, 1136};
    ResolutionPolicy policy_ = ResolutionPolicy::SHOW_ALL;
    float scaleX_ = 1.0f, scaleY_ = 1.0f;
    float offsetX_ = 0.0f, offsetY_ = 0.0f;  // letterbox, in pixels
    bool headless_ = false;
    void* window_ = nullptr;
    void* renderer_ = nullptr;
    void (*finish_)() = nullptr;  // glFinish, headless on GL only
};

}  // namespace eng
