// The desktop window through the runner, on SDL's offscreen video driver
// (its display is 1024 x 768, all of it usable): the window options on the
// command line, clicks after a resize and in fullscreen, and the size and
// the overlay's F3 choice remembered in the data folder for the next start.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>

#include "RunnerFixture.h"
#include "eng/RenderDevice.h"
#include "eng/Renderer.h"

using namespace eng;
using namespace runner_test;

namespace {

// Windowed runs with their own script commands: resize W H, click X Y (window
// points), f11, f3, note (the frame and whether it is fullscreen) and
// overlay (whether the statistics overlay is shown).
class RunnerWindowTest : public RunnerTest {
protected:
    void SetUp() override {
        setLogQuiet(true);
        setLogListener([this](const std::string&, const std::string& m) { logged += m + "\n"; });
        writeSquare(dir / "red.png", 255, 0, 0);
        writeSquare(dir / "blue.png", 0, 0, 255);
    }
    void TearDown() override {
        setLogListener(nullptr);
        setLogQuiet(false);
        RunnerTest::TearDown();
    }
    // A fresh runner each time, as a new start of the program would be.
    int runWindowed(const std::string& scriptText, std::vector<std::string> extraArgs = {}) {
        Director::destroyInstance();
        KeyValueStore::destroyInstance();
        runner = runnerWithFrame(frameWidth, frameHeight);
        addCommands();
        logged.clear();
        notes.clear();
        std::vector<std::string> args = {"--data-dir", dir / "data", "--script",
                                         dir.write("s.txt", scriptText)};
        args.insert(args.end(), extraArgs.begin(), extraArgs.end());
        return runArgs(args);
    }
    Size frame() const { return Director::getInstance()->getOpenGLView()->getFrameSize(); }
    std::string remembered() const { return ServicesTestDir::read(dir / "data/window.txt"); }

    std::string logged;
    std::vector<std::string> notes;
    int frameWidth = 640;  // what the game names its frame at each start
    int frameHeight = 1136;

private:
    void addCommands();
};

SDL_Window* window() {
    return static_cast<SDL_Window*>(Director::getInstance()->getOpenGLView()->getWindow());
}

void RunnerWindowTest::addCommands() {
    auto command = [this](const char* name, std::function<void(const std::vector<std::string>&)> f) {
        runner.addCommand(name,
                          [f](const std::vector<std::string>& args, std::string&) { return f(args), true; });
    };
    command("resize", [](auto& a) { SDL_SetWindowSize(window(), std::stoi(a.at(0)), std::stoi(a.at(1))); });
    command("click", [](auto& a) {
        pushMouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, std::stoi(a.at(0)), std::stoi(a.at(1)));
        pushMouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, std::stoi(a.at(0)), std::stoi(a.at(1)));
    });
    command("f11", [](auto&) {
        pushKey(SDL_KEYDOWN, SDLK_F11);
        pushKey(SDL_KEYUP, SDLK_F11);
    });
    command("f3", [](auto&) {
        pushKey(SDL_KEYDOWN, SDLK_F3);
        pushKey(SDL_KEYUP, SDLK_F3);
    });
    command("overlay",
            [this](auto&) { notes.push_back(Director::getInstance()->isDisplayStats() ? "on" : "off"); });
    command("note", [this](auto&) {
        char text[48];
        std::snprintf(text, sizeof text, "%gx%g%s", double(frame().width), double(frame().height),
                      Director::getInstance()->getOpenGLView()->isFullscreen() ? " fullscreen" : "");
        notes.push_back(text);
    });
}

// The hand figures below are for the offscreen driver's display.
bool offscreenDisplayIs1024x768() {
    SDL_Rect usable{};
    bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GetDisplayUsableBounds(0, &usable) == 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return ok && usable.w == 1024 && usable.h == 768;
}

Vec2 touchOf(const std::string& event) {
    float x = -1e6f, y = -1e6f;
    std::sscanf(event.c_str(), "began %f %f", &x, &y);
    return Vec2(x, y);
}

}  // namespace

TEST_F(RunnerTest, WindowOptionsOnTheCommandLine) {
    const std::pair<const char*, double> good[] = {
        {"1", 1.0},     {"0.5", 0.5}, {".5", 0.5}, {"2.", 2.0},
        {"1.25", 1.25}, {"0.1", 0.1}, {"8", 8.0},  {"007", 7.0},
    };
    for (const auto& [text, scale] : good) {
        runner = runnerWithFrame();
        EXPECT_TRUE(parse({"--window-scale", text})) << text;
        EXPECT_DOUBLE_EQ(runner.options().windowScale, scale) << text;
        EXPECT_FALSE(runner.options().fullscreen) << text;
    }
    runner = runnerWithFrame();
    ASSERT_TRUE(parse({"--fullscreen"}));
    EXPECT_TRUE(runner.options().fullscreen);
    EXPECT_EQ(runner.options().windowScale, 0.0);  // no scale: the remembered or default size

    const std::string huge(1 << 20, '1');
    const std::pair<std::vector<std::string>, std::string> bad[] = {
        {{"--window-scale", ""}, "bad window scale ''"},
        {{"--window-scale", "0"}, "bad window scale '0'"},
        {{"--window-scale", "0.0"}, "bad window scale"},
        {{"--window-scale", "0.09"}, "bad window scale"},
        {{"--window-scale", "8.01"}, "bad window scale"},
        {{"--window-scale", "-1"}, "bad window scale"},
        {{"--window-scale", "+1"}, "bad window scale"},
        {{"--window-scale", "1e0"}, "bad window scale"},
        {{"--window-scale", "inf"}, "bad window scale"},
        {{"--window-scale", "nan"}, "bad window scale"},
        {{"--window-scale", "1,5"}, "bad window scale"},
        {{"--window-scale", " 1"}, "bad window scale"},
        {{"--window-scale", "1 "}, "bad window scale"},
        {{"--window-scale", "0x2"}, "bad window scale"},
        {{"--window-scale", "1.2.3"}, "bad window scale"},
        {{"--window-scale", "."}, "bad window scale"},
        {{"--window-scale", huge}, "bad window scale '" + huge.substr(0, 64) + "...'"},
        {{"--window-scale"}, "--window-scale needs a value"},
        // A headless frame is always 640 x 1136 and has nothing to make fullscreen.
        {{"--headless", "--fullscreen"}, "are for the window, not --headless"},
        {{"--window-scale", "2", "--headless"}, "are for the window, not --headless"},
    };
    for (const auto& [args, message] : bad) {
        runner = runnerWithFrame();
        testing::internal::CaptureStderr();
        EXPECT_FALSE(parse(args)) << args.back().substr(0, 20);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(message), std::string::npos) << err.substr(0, 200);
        EXPECT_LT(err.size(), 200u);
    }
}

// --renderer picks what draws (the engine's GL renderer unless told);
// anything else is refused.
TEST_F(RunnerTest, TheRendererOptionPicksWhatDraws) {
    const std::pair<std::vector<std::string>, const char*> good[] = {
        {{}, "gl"}, {{"--renderer", "gl"}, "gl"}, {{"--renderer", "sdl"}, "sdl"}};
    for (const auto& [args, drawing] : good) {
        Director::destroyInstance();
        runner = runnerWithFrame();
        std::string seen;
        runner.addCommand("device", [&seen](const std::vector<std::string>&, std::string&) {
            seen = Director::getInstance()->getRenderer()->getDevice()->name();
            return true;
        });
        EXPECT_EQ(run("wait 1\ndevice\n", args), 0) << drawing;
        EXPECT_EQ(seen, drawing);
    }
    const std::pair<std::vector<std::string>, std::string> bad[] = {
        {{"--renderer", "vulkan"}, "unknown renderer vulkan (gl or sdl)"},
        {{"--renderer", ""}, "unknown renderer "},
        {{"--renderer"}, "--renderer needs a value"},
    };
    for (const auto& [args, message] : bad) {
        runner = runnerWithFrame();
        testing::internal::CaptureStderr();
        EXPECT_FALSE(parse(args)) << args.back();
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(message), std::string::npos) << err.substr(0, 200);
    }
}

// Wherever the window puts the letterboxed design, a click on the red
// square reaches the game as a touch on it. (The offscreen driver's GL
// surface keeps its first size, so the pictures after a resize are looked
// at on a real display instead.) F11's own resize arrives one event pump
// after the key, hence the two frames.
TEST_F(RunnerWindowTest, ClicksAfterAResizeAndInFullscreenLandOnWhatIsDrawn) {
    if (!offscreenDisplayIs1024x768()) {
        GTEST_SKIP() << "the figures are for a 1024 x 768 display";
    }
    // 1000 x 900: scale 900/1136, the design 507 wide from x = 246.5, the red
    // square's centre (100, 1000) at (325.7, 107.7). Fullscreen 1024 x 768:
    // scale 768/1136, from x = 295.7, the centre at (363.3, 91.9).
    ASSERT_EQ(runWindowed("resize 1000 900\nwait 1\nnote\nclick 326 108\nwait 1\n"
                          "f11\nwait 2\nnote\nclick 363 92\nwait 1\n"
                          "f11\nwait 2\nnote\nclick 326 108\nwait 1\n"),
              0)
        << logged;
    EXPECT_EQ(notes, (std::vector<std::string>{"1000x900", "1024x768 fullscreen", "1000x900"}));
    std::vector<std::string> began;
    for (const std::string& e : app->events) {
        if (e.rfind("began", 0) == 0) {
            began.push_back(e);
        }
    }
    ASSERT_EQ(began.size(), 3u);
    for (const std::string& e : began) {
        EXPECT_NEAR(touchOf(e).x, 100.0f, 1.0f) << e;
        EXPECT_NEAR(touchOf(e).y, 1000.0f, 1.0f) << e;
    }
    // The size to come back to is the windowed one, not the display's.
    EXPECT_EQ(remembered(), "1000 900\n");
}

// The last windowed size comes back at the next start; --window-scale wins
// over it; fullscreen is not remembered and leaves it alone.
TEST_F(RunnerWindowTest, TheLastWindowedSizeIsTheNextStartsSize) {
    ASSERT_EQ(runWindowed("resize 500 700\nwait 1\n"), 0);
    EXPECT_EQ(remembered(), "500 700\n");
    ASSERT_EQ(runWindowed("note\n"), 0);
    EXPECT_EQ(notes, (std::vector<std::string>{"500x700"}));

    ASSERT_EQ(runWindowed("note\n", {"--window-scale", "0.5"}), 0);
    EXPECT_EQ(notes, (std::vector<std::string>{"320x568"}));
    EXPECT_EQ(remembered(), "320 568\n");

    ASSERT_EQ(runWindowed("note\nf11\nwait 2\nnote\n", {"--fullscreen"}), 0);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_NE(notes[0].find(" fullscreen"), std::string::npos) << notes[0];
    EXPECT_EQ(notes[1], "320x568");
    ASSERT_EQ(runWindowed("note\n"), 0);
    EXPECT_EQ(notes, (std::vector<std::string>{"320x568"}));
}

// The first window is the game's frame scaled, not a size the engine knows.
TEST_F(RunnerWindowTest, TheWindowScaleIsOfTheGamesFrame) {
    frameWidth = 200;
    frameHeight = 300;
    ASSERT_EQ(runWindowed("note\n", {"--window-scale", "1.5"}), 0);
    EXPECT_EQ(notes, (std::vector<std::string>{"300x450"}));
}

// A file that a crash cut, a hand edit or another program spoiled gives the
// default size (90% of the 768 usable points high) and a line in the log; a
// size the display cannot hold is shrunk to that height.
TEST_F(RunnerWindowTest, ARememberedSizeIsReadDefensively) {
    if (!offscreenDisplayIs1024x768()) {
        GTEST_SKIP() << "the figures are for a 1024 x 768 display";
    }
    const std::string noSize = "holds no usable size";
    const struct {
        std::string content;
        const char* size;
        std::string logLine;
    } cases[] = {
        {"", "389x691", noSize},
        {"500", "389x691", noSize},
        {"500 700 9", "389x691", noSize},
        {"abc def", "389x691", noSize},
        {"-500 700", "389x691", noSize},
        {"500x700", "389x691", noSize},
        {"0 0", "389x691", noSize},
        {"63 700", "389x691", noSize},
        {"500 16385", "389x691", noSize},
        {"99999999999 700", "389x691", noSize},
        {std::string("500 700\0junk", 12), "389x691", noSize},
        {"500 700\n" + std::string(100, ' '), "389x691", noSize},  // more than a size's few bytes
        {"  500\t700 \r\n", "500x700", ""},                        // a hand edit's white space is fine
        {"64 64\n", "64x64", ""},
        {"500 740\n", "500x740", ""},  // fits the usable 768 points, title bar and all
        {"2000 3000\n", "461x691",
         "the remembered size 2000x3000 does not fit the display's usable 1024x768"},
    };
    for (const auto& c : cases) {
        dir.write("data/window.txt", c.content);
        ASSERT_EQ(runWindowed("note\n"), 0);
        EXPECT_EQ(notes, (std::vector<std::string>{c.size})) << c.content.substr(0, 20);
        if (!c.logLine.empty()) {
            EXPECT_NE(logged.find(c.logLine), std::string::npos) << c.content.substr(0, 20) << "\n" << logged;
        }
    }
    std::filesystem::remove(dir / "data/window.txt");
    std::filesystem::create_directories(dir / "data/window.txt");
    ASSERT_EQ(runWindowed("note\n"), 0);
    EXPECT_EQ(notes, (std::vector<std::string>{"389x691"}));
    EXPECT_NE(logged.find("cannot read " + dir / "data/window.txt"), std::string::npos) << logged;
    EXPECT_NE(logged.find("cannot remember the window size"), std::string::npos) << logged;

    // Too large a scale is shrunk the same way: 1280 x 2272 to 389 x 691.
    ASSERT_EQ(runWindowed("note\n", {"--window-scale", "2"}), 0);
    EXPECT_EQ(notes, (std::vector<std::string>{"389x691"}));
    EXPECT_NE(logged.find("--window-scale 1280x2272 does not fit"), std::string::npos) << logged;
}

// F3 shows and hides the overlay at the window; the choice is the next
// start's over the launch's own, until F3 again. A headless run keeps what
// its launch chose, whatever is remembered, and F3 does nothing there. A
// file that says neither leaves the launch's choice, with a log line.
TEST_F(RunnerWindowTest, F3ShowsAndHidesTheOverlayAndTheChoiceIsRemembered) {
    const std::string overlayFile = dir / "data/overlay.txt";
    app->showStats = true;
    ASSERT_EQ(runWindowed("overlay\nf3\nwait 1\noverlay\n"), 0);
    EXPECT_EQ(notes, (std::vector<std::string>{"on", "off"}));
    EXPECT_EQ(ServicesTestDir::read(overlayFile), "off\n");
    ASSERT_EQ(runWindowed("overlay\n"), 0);
    EXPECT_EQ(notes, (std::vector<std::string>{"off"})) << "the launch's choice won over the player's";

    ASSERT_EQ(runWindowed("overlay\nf3\nwait 1\noverlay\n", {"--headless"}), 0);
    EXPECT_EQ(notes, (std::vector<std::string>{"on", "on"}));
    EXPECT_EQ(ServicesTestDir::read(overlayFile), "off\n");

    app->showStats = false;
    ASSERT_EQ(runWindowed("f3\nwait 1\noverlay\n"), 0);
    EXPECT_EQ(notes, (std::vector<std::string>{"on"}));
    ASSERT_EQ(runWindowed("overlay\n"), 0);
    EXPECT_EQ(notes, (std::vector<std::string>{"on"}));

    dir.write("data/overlay.txt", "maybe\n");
    app->showStats = true;
    ASSERT_EQ(runWindowed("overlay\n"), 0);
    EXPECT_EQ(notes, (std::vector<std::string>{"on"}));
    EXPECT_NE(logged.find("says neither on nor off"), std::string::npos) << logged;
}
