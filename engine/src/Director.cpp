// The director: the frame loop, the running scene, the update registry,
// the view's mapping handed to the renderer each frame and the timing of
// the frame's phases.
#include "eng/Director.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "DirectorAccess.h"
#include "StatsOverlay.h"
#include "eng/AudioEngine.h"
#include "eng/EventDispatcher.h"
#include "eng/GLView.h"
#include "eng/Log.h"
#include "eng/NumberText.h"
#include "eng/Ref.h"
#include "eng/Renderer.h"
#include "eng/Scene.h"
#include "eng/SpriteFrameCache.h"
#include "eng/TextureCache.h"

namespace eng {

namespace {

// Runs the game one frame at a time and holds what a frame needs: the view, its renderer, the
// running scene and the list of nodes to update. mainLoop() takes finished texture loads, advances
// audio, updates the nodes, draws and presents, then drains the autorelease pool. The phase times
// share one lap clock, so a lapMs() call ends one phase and starts the next. The renderer is built
// on the view's SDL renderer and is therefore dropped before the view, at teardown and when the
// view is replaced.
Director* g_director = nullptr;

const double kFpsPeriod = 0.5;  // seconds per frame-rate figure

double secondsNow() {
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

}  // namespace

Director* existingDirector() {
    return g_director;
}

Director* Director::getInstance() {
    if (!g_director) {
        g_director = new Director();
    }
    return g_director;
}

void Director::destroyInstance() {
    // The destructor clears g_director itself, as its last step, so code run during the teardown
    // still reaches the director.
    delete g_director;
}

Director::Director() : dispatcher_(new EventDispatcher()) {}

Director::~Director() {
    // Nodes torn down here still find the director and its dispatcher.
    if (runningScene_) {
        Scene* scene = runningScene_;
        runningScene_ = nullptr;
        scene->onExit();
        scene->cleanup();
        scene->release();
    }
    afterDraw_.clear();
    afterScene_.clear();
    drainAutoreleasePool();
    scheduled_.clear();
    stats_.reset();
    // Pictures belong to the view's renderer; drop them while it exists.
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    TextureCache::destroyInstance();
    renderer_.reset();
    delete view_;
    view_ = nullptr;
    g_director = nullptr;
}

void Director::setOpenGLView(GLView* view) {
    if (view == view_) {
        return;
    }
    stats_.reset();
    renderer_.reset();
    delete view_;
    view_ = view;
    if (view_) {
        renderer_.reset(new Renderer(view_->getRenderDevice()));
    }
}

void Director::runWithScene(Scene* scene) {
    if (!scene || scene == runningScene_) {
        return;
    }
    // Retained before the old scene goes, in case the old scene holds the only other reference to
    // the new one.
    scene->retain();
    if (Scene* old = runningScene_) {
        runningScene_ = nullptr;
        old->onExit();
        old->cleanup();
        old->release();
    }
    runningScene_ = scene;
    scene->onEnter();
}

Size Director::getWinSize() const {
    return view_ ? view_->getDesignResolutionSize() : Size();  // nothing to show without a view
}

Size Director::getVisibleSize() const {
    return view_ ? view_->getVisibleSize() : getWinSize();
}

Vec2 Director::getVisibleOrigin() const {
    return view_ ? view_->getVisibleOrigin() : Vec2();
}

void Director::setAnimationInterval(double seconds) {
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(seconds > 0.0)) {
        log("director: animation interval %g ignored", seconds);
        return;
    }
    interval_ = seconds;
}

void Director::mainLoop(float dt) {
    if (!animating_ || ended_) {
        return;
    }
    deltaTime_ = dt >= 0.0f ? dt : 0.0f;  // also catches NaN
    countFrameRate();
    lapStart_ = secondsNow();
    TextureCache::getInstance()->processAsyncCallbacks();
    AudioEngine::getInstance()->tick(deltaTime_);
    runUpdates(deltaTime_);
    frameStats_.updateMs = lapMs();
    if (drawing_) {
        drawScene();
    } else {
        // Queued jobs run even when nothing is drawn, so they do not pile up until drawing is
        // switched on again.
        runJobs(afterScene_);
        runJobs(afterDraw_);
    }
    fpsWorkMs_ += frameStats_.totalMs();
    drainAutoreleasePool();
    ++frames_;
}

// Returns the milliseconds since the lap started and begins a new lap. A call whose result is
// dropped keeps the time before it out of the figures.
double Director::lapMs() {
    double now = secondsNow();
    double ms = (now - lapStart_) * 1000.0;
    lapStart_ = now;
    return ms;
}

// Frames per second from the real clock between frame starts: a fixed-step
// run is given 1/60 s a frame however fast it really goes.
void Director::countFrameRate() {
    double now = secondsNow();
    // A negative start means no period is open yet, and this frame only opens one. mainLoop() adds
    // a frame's work after this call, so at the next frame start the count and the work cover the
    // same frames.
    if (fpsStart_ < 0.0) {
        fpsStart_ = now;
        fpsFrames_ = 0;
        fpsWorkMs_ = 0.0;
        return;
    }
    ++fpsFrames_;
    double span = now - fpsStart_;
    if (span >= kFpsPeriod) {
        // With frame starts 16 ms apart the period closes after 32 frames, at 0.512 s, and gives
        // 32 / 0.512 = 62.5.
        fps_ = double(fpsFrames_) / span;
        meanFrameMs_ = fpsWorkMs_ / double(fpsFrames_);
        fpsStart_ = now;
        fpsFrames_ = 0;
        fpsWorkMs_ = 0.0;
    }
}

// Scheduling a node twice keeps one entry. The list takes no reference, so a node has to be
// unscheduled before it is destroyed.
void Director::scheduleUpdate(Node* node) {
    if (!node) {
        return;
    }
    node->updateScheduled_ = true;
    if (std::find(scheduled_.begin(), scheduled_.end(), node) == scheduled_.end()) {
        scheduled_.push_back(node);
    }
}

void Director::unscheduleUpdate(Node* node) {
    if (!node) {
        return;
    }
    node->updateScheduled_ = false;
    // Emptied, not erased: the update loop may be walking the list.
    std::replace(scheduled_.begin(), scheduled_.end(), node, static_cast<Node*>(nullptr));
}

void Director::runUpdates(float dt) {
    // Nodes scheduled during this loop start next frame.
    size_t count = scheduled_.size();
    // Walked by index because update() may append and so move the storage. If A in [A, B, C]
    // unschedules B and schedules D, the list becomes [A, null, C, D]: C runs now, D next frame,
    // and the erase below leaves [A, C, D].
    for (size_t i = 0; i < count; ++i) {
        Node* node = scheduled_[i];
        if (node && node->isRunning()) {
            node->update(dt);
        }
    }
    scheduled_.erase(std::remove(scheduled_.begin(), scheduled_.end(), nullptr), scheduled_.end());
}

void Director::runAfterDraw(std::function<void()> job) {
    if (job) {
        afterDraw_.push_back(std::move(job));
    }
}

void Director::runAfterScene(std::function<void()> job) {
    if (job) {
        afterScene_.push_back(std::move(job));
    }
}

void Director::runJobs(std::vector<std::function<void()>>& queue) {
    // Jobs queued by these jobs wait for the next frame.
    std::vector<std::function<void()>> jobs;
    // The swap also keeps the walk valid: a job that queues another appends to the emptied member,
    // not to the vector being iterated.
    jobs.swap(queue);
    for (auto& job : jobs) {
        job();
    }
}

// The jobs read the frame back, which waits for the renderer: their time
// belongs to no phase.
void Director::drawScene() {
    if (!view_ || !renderer_) {
        runJobs(afterScene_);
        runJobs(afterDraw_);
        return;
    }
    followFrameSize();
    renderFrame();
    runJobs(afterDraw_);
    lapMs();
    view_->swapBuffers();
    frameStats_.presentMs = lapMs();
    frameStats_.quads = renderer_->getDrawnQuads();
    frameStats_.drawCalls = renderer_->getDrawCalls();
    frameStats_.pixels = renderer_->getCoveredPixels();
}

void Director::renderFrame() {
    renderer_->clear(Color4B(0, 0, 0, 255));
    if (runningScene_) {
        runningScene_->visit(renderer_.get(), AffineTransform::IDENTITY, false);
    }
    renderer_->sortAndBatch();
    frameStats_.visitMs = lapMs();
    renderer_->submit();
    double submitMs = lapMs();
    // These jobs find the scene without the stats overlay, which is drawn afterwards; the
    // after-draw jobs run once it is there, still before the buffers are swapped.
    runJobs(afterScene_);
    lapMs();
    if (displayStats_) {
        drawStats();
    }
    frameStats_.submitMs = submitMs + lapMs();
}

// The window may have been resized behind the runner's back.
void Director::followFrameSize() {
    int outW = 0, outH = 0;
    if (renderer_->getOutputSize(outW, outH) && outW > 0 && outH > 0 &&
        (float(outW) != view_->getFrameSize().width || float(outH) != view_->getFrameSize().height)) {
        view_->setFrameSize(float(outW), float(outH));
    }
    Size frame = view_->getFrameSize();
    renderer_->setViewport(int(frame.width), int(frame.height), view_->getScaleX(), view_->getScaleY(),
                           view_->getViewportOffsetX(), view_->getViewportOffsetY(),
                           view_->getDesignResolutionSize().height);
}

void Director::drawStats() {
    if (!stats_) {
        stats_.reset(new StatsOverlay());
    }
    std::string text = formatC("%.1f fps  %.2f ms  %u draws  %u nodes", fps_, meanFrameMs_,
                               renderer_->getDrawCalls(), renderer_->getDrawnQuads());
    int frameHeight = int(view_->getFrameSize().height);
    stats_->draw(renderer_.get(), text, view_->getScaleY(), int(view_->getViewportOffsetX()),
                 int(view_->getViewportOffsetY()), frameHeight);
}

}  // namespace eng
