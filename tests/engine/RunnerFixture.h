// Shared by the runner tests: a tiny application whose scene and input are
// easy to check, the fixture that runs it through the runner's command
// line, and SDL events pushed as the desktop would send them.
#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "ServicesTestDir.h"
#include "eng/Application.h"
#include "eng/AudioEngine.h"
#include "eng/Director.h"
#include "eng/EventDispatcher.h"
#include "eng/FileUtils.h"
#include "eng/GLView.h"
#include "eng/Image.h"
#include "eng/KeyValueStore.h"
#include "eng/Log.h"
#include "eng/Renderer.h"
#include "eng/Runner.h"
#include "eng/Scene.h"
#include "eng/Sprite.h"

namespace runner_test {

using namespace eng;

// A scene with a red square near the top left and a blue one near the bottom
// right, and listeners that note every input with the frame it arrived before.
class TinyApp : public Application {
public:
    std::vector<std::string> events;
    bool launched = false;
    bool quitAtLaunch = false;         // a real-time run then ends at its first look at the events
    bool resetDeviceAtLaunch = false;  // as SDL says when a phone's context went with a pause
    bool showStats = false;

    bool applicationDidFinishLaunching() override {
        launched = true;
        log("tiny app launched");
        if (quitAtLaunch) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
        if (resetDeviceAtLaunch) {
            SDL_Event reset{};
            reset.type = SDL_RENDER_DEVICE_RESET;
            SDL_PushEvent(&reset);
        }
        Director* director = Director::getInstance();
        director->getOpenGLView()->setDesignResolutionSize(640, 1136, ResolutionPolicy::SHOW_ALL);
        director->setDisplayStats(showStats);
        Scene* scene = Scene::create();
        addSquare(scene, "red.png", 100, 1000);
        addSquare(scene, "blue.png", 540, 100);
        auto* touch = EventListenerTouchOneByOne::create();
        touch->onTouchBegan = [this](Touch* t, void*) { return note("began", t), true; };
        touch->onTouchMoved = [this](Touch* t, void*) { note("moved", t); };
        touch->onTouchEnded = [this](Touch* t, void*) { note("ended", t); };
        director->getEventDispatcher()->addEventListenerWithFixedPriority(touch, 1);
        auto* keys = EventListenerKeyboard::create();
        keys->onKeyPressed = [this](KeyCode k, void*) { noteKey("pressed", k); };
        keys->onKeyReleased = [this](KeyCode k, void*) { noteKey("released", k); };
        director->getEventDispatcher()->addEventListenerWithFixedPriority(keys, 1);
        director->runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override { events.push_back("background" + at()); }
    void applicationWillEnterForeground() override { events.push_back("foreground" + at()); }

    // Counts frames already finished: input that arrives after frame 3 and before frame 4 is
    // marked @3. The leading space lets it be appended directly.
    static std::string at() { return " @" + std::to_string(Director::getInstance()->getTotalFrames()); }

private:
    // Design y counts up from the bottom, which puts y 1000 near the top and y 100 near the
    // bottom.
    static void addSquare(Scene* scene, const char* file, float x, float y) {
        Sprite* s = Sprite::create(file);
        s->setPosition(x, y);
        scene->addChild(s);
    }
    void note(const char* what, Touch* t) {
        char text[64];
        // %g prints whole coordinates without decimals, 320 and not 320.000000, which keeps the
        // expected strings short. snprintf cuts a longer text to fit the buffer.
        std::snprintf(text, sizeof text, "%s %g %g", what, double(t->getLocation().x),
                      double(t->getLocation().y));
        events.push_back(text + at());
    }
    void noteKey(const char* what, KeyCode k) {
        events.push_back(std::string(what) + (k == KeyCode::KEY_BACK ? " back" : " other") + at());
    }
};

// Writes a 100 by 100 opaque PNG. The ASSERT checks need a function returning void and leave just
// this one when they fail, so the caller carries on.
inline void writeSquare(const std::string& path, uint8_t r, uint8_t g, uint8_t b) {
    std::vector<uint8_t> px;
    for (int i = 0; i < 100 * 100; ++i) {
        px.insert(px.end(), {r, g, b, 255});
    }
    Image* image = new Image();
    ASSERT_TRUE(image->initWithRawData(px.data(), px.size(), 100, 100, 8));
    ASSERT_TRUE(image->saveToFile(path, false));
    image->release();
}

// The runner has no frame of its own: the game names it. The tiny app's
// squares and touches are placed in a 640 x 1136 one.
inline Runner runnerWithFrame(int width = 640, int height = 1136) {
    Runner runner;
    runner.options().frameWidth = width;
    runner.options().frameHeight = height;
    return runner;
}

// Parses "prog ARGS..."; err gets what went to stderr.
inline bool parseArgs(Runner& runner, std::vector<std::string> args, std::string& err) {
    args.insert(args.begin(), "prog");
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(&a[0]);
    }
    testing::internal::CaptureStderr();
    bool ok = runner.parse(static_cast<int>(argv.size()), argv.data());
    err = testing::internal::GetCapturedStderr();
    return ok;
}

class RunnerTest : public ::testing::Test {
protected:
    void TearDown() override {
        delete app;
        Director::destroyInstance();
        AudioEngine::destroyInstance();
        AudioEngine::setSimulated(false);
        KeyValueStore::destroyInstance();
        setLogFile("");
        FileUtils::getInstance()->setResourceRoots({"."});
        FileUtils::getInstance()->setWritablePath("");
    }
    int run(const std::string& scriptText, std::vector<std::string> extraArgs = {}) {
        std::string script = dir.write("script.txt", scriptText);
        std::vector<std::string> args = {"--headless", "--data-dir", dir / "data", "--script", script};
        args.insert(args.end(), extraArgs.begin(), extraArgs.end());
        return runArgs(args);
    }
    int runArgs(std::vector<std::string> args) { return parse(std::move(args)) ? runner.run(app) : -1; }
    bool parse(std::vector<std::string> args) {
        args.insert(args.begin(), {"runner", "--resources", dir.path()});
        std::vector<char*> argv;
        for (std::string& a : args) {
            argv.push_back(&a[0]);
        }
        return runner.parse(static_cast<int>(argv.size()), argv.data());
    }
    ServicesTestDir dir;
    Runner runner = runnerWithFrame();
    TinyApp* app = new TinyApp();
};

inline void pushMouse(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    // Motion and button data share storage in SDL_Event, so the member that is filled must match
    // the type. The button argument is ignored for motion.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
    }
    SDL_PushEvent(&e);
}

inline void pushKey(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    // Zeroing the event leaves the repeat count at 0, so this counts as a fresh key press.
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

inline void pushWindow(Uint8 event) {
    SDL_Event e{};
    // Minimise, restore and close share this one event type; the event field below tells them
    // apart.
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    SDL_PushEvent(&e);
}

}  // namespace runner_test
