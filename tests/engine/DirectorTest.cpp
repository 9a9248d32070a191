// The frame loop: update order and removal during updates, stopping the
// animation, frames without drawing, after-draw jobs that read the drawn
// frame, the statistics overlay, and replacing the running scene.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "RenderFixture.h"
#include "eng/FileUtils.h"
#include "eng/Scene.h"
#include "eng/Sprite.h"

using namespace eng;
using namespace render_test;

namespace {

const float kStep = 1.0f / 60.0f;

class Ticker : public Node {
public:
    static Ticker* make(char name, std::string* log) {
        auto* t = new Ticker();
        t->name_ = name;
        t->log_ = log;
        t->autorelease();
        return t;
    }
    void update(float) override {
        *log_ += name_;
        if (onUpdate) {
            onUpdate();
        }
    }
    void visit(Renderer* renderer, const AffineTransform& parent, bool dirty) override {
        ++visits;
        Node::visit(renderer, parent, dirty);
    }
    std::function<void()> onUpdate;
    int visits = 0;

private:
    char name_ = '?';
    std::string* log_ = nullptr;
};

// A running scene with one ticker 'a', scheduled.
Ticker* StartTicking(std::string* log) {
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    Ticker* a = Ticker::make('a', log);
    scene->addChild(a);
    a->scheduleUpdate();
    return a;
}

}  // namespace

TEST(DirectorLoop, UpdatesRunInScheduleOrderOnlyForRunningNodes) {
    Director* d = Director::getInstance();
    Scene* scene = Scene::create();
    d->runWithScene(scene);
    std::string log;
    Ticker* a = Ticker::make('a', &log);
    Ticker* b = Ticker::make('b', &log);
    Ticker* c = Ticker::make('c', &log);
    Ticker* loose = Ticker::make('x', &log);  // scheduled, never attached
    loose->retain();
    for (Ticker* t : {a, b, c}) {
        scene->addChild(t);
    }
    for (Ticker* t : {c, loose, a, b}) {
        t->scheduleUpdate();
    }
    d->mainLoop(kStep);
    EXPECT_EQ(log, "cab");

    // c removes b (later in the order) and unschedules a (also later): neither runs.
    log.clear();
    c->onUpdate = [&] {
        b->removeFromParent();
        a->unscheduleUpdate();
        c->onUpdate = nullptr;
    };
    d->mainLoop(kStep);
    EXPECT_EQ(log, "c");
    log.clear();
    d->mainLoop(kStep);
    EXPECT_EQ(log, "c");
    EXPECT_FLOAT_EQ(d->getDeltaTime(), kStep);
    loose->release();
    Director::destroyInstance();
}

TEST(DirectorLoop, StoppedAnimationRunsNothing) {
    Director* d = Director::getInstance();
    std::string log;
    StartTicking(&log);
    int jobs = 0;
    d->stopAnimation();
    d->runAfterDraw([&] { ++jobs; });
    d->mainLoop(kStep);
    EXPECT_EQ(log, "");
    EXPECT_EQ(jobs, 0);
    EXPECT_EQ(d->getTotalFrames(), 0u);
    d->startAnimation();
    d->mainLoop(kStep);
    d->mainLoop(kStep);
    EXPECT_EQ(log, "aa");
    EXPECT_EQ(jobs, 1);  // once, after the first drawn frame
    Director::destroyInstance();
}

// Frames given 1/60 s each that really take longer: the rate is the real one.
TEST(DirectorLoop, FrameRateFollowsTheRealClockNotTheStep) {
    Director* d = Director::getInstance();
    d->runWithScene(Scene::create());
    for (int i = 0; i < 30; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
        d->mainLoop(kStep);
    }
    EXPECT_GT(d->getFrameRate(), 0.0);
    EXPECT_LT(d->getFrameRate(), 45.0);  // at most 40 frames a second fit
    Director::destroyInstance();
}

TEST(DirectorLoop, ReplacingTheSceneStopsTheOldOne) {
    Director* d = Director::getInstance();
    Scene* first = Scene::create();
    first->retain();
    d->runWithScene(first);
    Node* child = Node::create();
    first->addChild(child);
    child->scheduleUpdate();
    Scene* second = Scene::create();
    d->runWithScene(second);
    EXPECT_EQ(d->getRunningScene(), second);
    EXPECT_FALSE(first->isRunning());
    EXPECT_FALSE(child->isUpdateScheduled());
    EXPECT_TRUE(second->isRunning());
    first->release();
    Director::destroyInstance();
}

class DirectorFrame : public HeadlessTest {};

TEST_F(DirectorFrame, AfterDrawJobsReadTheDrawnFrame) {
    Director* d = Director::getInstance();
    Scene* scene = Scene::create();
    d->runWithScene(scene);
    Texture2D* t = solidTexture(Color4B(10, 200, 30, 255));
    Sprite* s = Sprite::createWithTexture(t);
    t->release();
    s->setPosition(320, 568);
    s->setScale(10);
    scene->addChild(s);
    Color4B seen;
    d->runAfterDraw([&] { seen = pixelAt(320, 568); });
    d->mainLoop(kStep);
    expectColorNear(seen, 10, 200, 30);
    Director::destroyInstance();
}

// Without drawing the scene is not visited at all, yet it updates, and a job
// waiting for a draw does not wait for ever.
TEST_F(DirectorFrame, FramesWithoutDrawingUpdateAndVisitNothing) {
    Director* d = Director::getInstance();
    std::string log;
    Ticker* a = StartTicking(&log);
    int jobs = 0;
    d->setDrawing(false);
    d->runAfterDraw([&] { ++jobs; });
    d->mainLoop(kStep);
    d->mainLoop(kStep);
    EXPECT_EQ(log, "aa");
    EXPECT_EQ(a->visits, 0);
    EXPECT_EQ(jobs, 1);
    EXPECT_EQ(d->getTotalFrames(), 2u);
    d->setDrawing(true);
    d->mainLoop(kStep);
    EXPECT_EQ(a->visits, 1);
    Director::destroyInstance();
}

TEST_F(DirectorFrame, StatsOverlayDrawsBottomLeftWhenAFontIsFound) {
    const char* font = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
    if (!FileUtils::getInstance()->isFileExist(font)) {
        GTEST_SKIP() << "no test font";
    }
    Director* d = Director::getInstance();
    d->runWithScene(Scene::create());
    d->setDisplayStats(true);
    auto inkNearCorner = [&] {
        int ink = 0;
        d->runAfterDraw([&] {
            std::vector<uint8_t> px(200 * 40 * 4);
            d->getRenderer()->readPixels(0, 0, 200, 40, px.data());
            for (size_t i = 0; i < px.size(); i += 4) {
                ink += px[i] > 128;
            }
        });
        d->mainLoop(kStep);
        return ink;
    };
    std::vector<std::string> roots = FileUtils::getInstance()->getResourceRoots();
    EXPECT_EQ(inkNearCorner(), 0);  // no "font.ttf" yet: skipped silently

    std::string dir = testing::TempDir() + "render_test_stats_" + std::to_string(getpid());
    mkdir(dir.c_str(), 0755);
    std::string link = dir + "/font.ttf";
    std::remove(link.c_str());
    ASSERT_EQ(symlink(font, link.c_str()), 0);
    FileUtils::getInstance()->setResourceRoots({dir});
    for (int i = 0; i < 70; ++i) {  // the font is looked for again about once a second
        d->mainLoop(kStep);
    }
    EXPECT_GT(inkNearCorner(), 20);
    FileUtils::getInstance()->setResourceRoots(roots);
    std::remove(link.c_str());
    rmdir(dir.c_str());
    Director::destroyInstance();
}
