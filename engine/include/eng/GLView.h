// The view: the frame (the window or the offscreen surface, in pixels) and
// the design resolution mapped into it.
#pragma once
#include <string>

#include "eng/Types.h"

namespace eng {

enum class ResolutionPolicy { SHOW_ALL, EXACT_FIT, NO_BORDER };

// What draws: the engine's own GL renderer (the default; SDL's when no GL
// context can be made), or SDL's renderer.
enum class RendererChoice { OWN_GL, SDL };

class RenderDevice;

class GLView {
public:
    // headless: an offscreen surface of the given size and no window.
    static GLView* create(const std::string& title, int width, int height, bool headless);
    // A resizable desktop window of exactly width x height window points (the
    // caller has fitted it to the display), in desktop fullscreen from the start if asked.
    static GLView* createWindow(const std::string& title, int width, int height, bool fullscreen);
    ~GLView();
    // For the views made from now on.
    static void setRendererChoice(RendererChoice choice);
    static RendererChoice getRendererChoice();

    // Until the game sets one, the design area is the frame as it opened, shown all (one unit a pixel).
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
    // Desktop fullscreen on or off; leaving it brings back the last windowed
    // size. Nothing happens headless.
    void setFullscreen(bool on);
    bool isFullscreen() const;
    // After the window changed size: the frame follows, and a size outside
    // fullscreen and maximised is kept as the windowed one.
    void windowResized();
    Size getWindowedSize() const { return windowed_; }  // window points
    void* getWindow() const { return window_; }         // SDL_Window*
    // SDL_Renderer* when SDL's renderer draws, else null.
    void* getSDLRenderer() const;
    RenderDevice* getRenderDevice() const { return device_; }
    // Shows the frame. Headless on GL, it also waits until the frame is drawn.
    void swapBuffers();

private:
    GLView() = default;
    static GLView* open(const std::string& title, int width, int height, bool headless, unsigned flags);
    void updateScale();
    Size design_;
    Size frame_;
    ResolutionPolicy policy_ = ResolutionPolicy::SHOW_ALL;
    float scaleX_ = 1.0f, scaleY_ = 1.0f;
    float offsetX_ = 0.0f, offsetY_ = 0.0f;  // letterbox, in pixels
    Size windowed_;
    bool headless_ = false;
    void* window_ = nullptr;
    RenderDevice* device_ = nullptr;
};

}  // namespace eng
