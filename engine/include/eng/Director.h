// The director runs the frame loop: input, scheduled updates, asynchronous
// texture callbacks, the scene visit and rendering, the statistics overlay,
// and the timing of each frame's phases.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "eng/FrameStats.h"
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
    Size getWinSize() const;  // the design size; zero without a view
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return interval_; }
    // The statistics overlay: frames per second and the mean time of a
    // frame's work, both by the real clock whatever dt the frames are given,
    // with the draw calls and nodes (quads) drawn.
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation() {
        animating_ = true;
        fpsStart_ = -1.0;  // the time stopped is no frame
    }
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
    // The phases of the last drawn frame, by the real clock.
    const FrameStats& getFrameStats() const { return frameStats_; }
    // Frames per second as the overlay shows it, over the last half second or so.
    double getFrameRate() const { return fps_; }

    // Per-frame update registry used by Node::scheduleUpdate.
    void scheduleUpdate(Node* node);
    void unscheduleUpdate(Node* node);

    // Runs once after the next frame has been drawn, overlay included.
    void runAfterDraw(std::function<void()> job);
    // Runs once after the next frame's scene has been drawn, before the
    // statistics overlay, whose figures differ from run to run: what the
    // game drew (screenshots).
    void runAfterScene(std::function<void()> job);

    ~Director();

private:
    Director();
    void drawScene();
    void renderFrame();  // the scene, the after-scene jobs and the overlay
    void followFrameSize();
    void drawStats();
    void runUpdates(float dt);
    void runJobs(std::vector<std::function<void()>>& jobs);
    void countFrameRate();
    double lapMs();  // since the last lap

    GLView* view_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<EventDispatcher> dispatcher_;
    Scene* runningScene_ = nullptr;
    std::vector<Node*> scheduled_;
    std::vector<std::function<void()>> afterDraw_;
    std::vector<std::function<void()>> afterScene_;
    double interval_ = 1.0 / 60.0;
    bool displayStats_ = false;
    bool animating_ = true;
    bool ended_ = false;
    bool drawing_ = true;
    float deltaTime_ = 0.0f;
    unsigned long frames_ = 0;
    FrameStats frameStats_;
    double lapStart_ = 0.0;  // seconds on the real clock
    double fps_ = 0.0;
    double meanFrameMs_ = 0.0;
    double fpsStart_ = -1.0;  // real-clock seconds at the start of the frame-rate figure's period
    unsigned fpsFrames_ = 0;  // frames counted towards it
    double fpsWorkMs_ = 0.0;  // and the time of their work
    std::unique_ptr<StatsOverlay> stats_;
};

}  // namespace eng
