// The director runs the frame loop: input, scheduled updates, asynchronous
// texture callbacks, the scene visit and rendering, the statistics overlay.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "eng/Types.h"

namespace eng {

class EventDispatcher;
class GLView;
class Node;
class Renderer;
class Scene;
class StatsOverlay;

class Director {
public:
    static Director* getInstance();
    static void destroyInstance();

    void setOpenGLView(GLView* view);  // takes ownership
    GLView* getOpenGLView() const { return view_; }
    Renderer* getRenderer() const { return renderer_.get(); }
    EventDispatcher* getEventDispatcher() const { return dispatcher_.get(); }

    void runWithScene(Scene* scene);
    Scene* getRunningScene() const { return runningScene_; }

    // Visible area and sizes, from the view.
    Size getWinSize() const;  // the design size
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return interval_; }
    // Frame statistics: frames per second, draw calls, nodes (quads) drawn.
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    void end() { ended_ = true; }
    bool isEnded() const { return ended_; }
    // Off: frames still update but nothing is drawn or presented; jobs
    // waiting for a draw run after the updates. For runs that nobody watches.
    void setDrawing(bool on) { drawing_ = on; }
    bool isDrawing() const { return drawing_; }

    // One frame: updates with dt, then draws. While the animation is stopped
    // nothing is updated or drawn.
    void mainLoop(float dt);
    float getDeltaTime() const { return deltaTime_; }
    unsigned long getTotalFrames() const { return frames_; }

    // Per-frame update registry used by Node::scheduleUpdate.
    void scheduleUpdate(Node* node);
    void unscheduleUpdate(Node* node);

    // Runs once after the next frame has been drawn (screenshots).
    void runAfterDraw(std::function<void()> job);

    ~Director();

private:
    Director();
    void drawScene();
    void drawStats();
    void runUpdates(float dt);
    void runAfterDrawJobs();
    void countFrameRate(float dt);

    GLView* view_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<EventDispatcher> dispatcher_;
    Scene* runningScene_ = nullptr;
    std::vector<Node*> scheduled_;
    std::vector<std::function<void()>> afterDraw_;
    double interval_ = 1.0 / 60.0;
    bool displayStats_ = false;
    bool animating_ = true;
    bool ended_ = false;
    bool drawing_ = true;
    float deltaTime_ = 0.0f;
    unsigned long frames_ = 0;
    float fps_ = 0.0f;
    float fpsTime_ = 0.0f;    // seconds counted towards the next frame-rate figure
    unsigned fpsFrames_ = 0;  // frames counted towards it
    std::unique_ptr<StatsOverlay> stats_;
};

}  // namespace eng
