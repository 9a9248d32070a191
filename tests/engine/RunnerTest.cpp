// The runner end to end, headless: a tiny application driven by a script
// (touches, keys, lifecycle, clock, a game command and a screenshot), script
// validation before any frame, and the command line.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "RunnerFixture.h"

using namespace eng;
using namespace runner_test;

namespace {

uint32_t bigEndian(const std::string& s, size_t at) {
    // The inner casts stop bytes of 128 and above from being sign-extended, and the outer ones
    // make the shift by 24 unsigned. Bytes 00 00 02 80 give 2 * 256 + 128 = 640. The caller must
    // make sure that at + 3 is inside the string.
    return uint32_t(uint8_t(s[at])) << 24 | uint32_t(uint8_t(s[at + 1])) << 16 |
           uint32_t(uint8_t(s[at + 2])) << 8 | uint8_t(s[at + 3]);
}

}  // namespace

TEST_F(RunnerTest, ScriptDrivesTheAppAndTakesAScreenshot) {
    writeSquare(dir / "red.png", 255, 0, 0);
    writeSquare(dir / "blue.png", 0, 0, 255);
    std::vector<std::string> calls;
    runner.setClockHook([&](int s) { calls.push_back("clock " + std::to_string(s) + TinyApp::at()); });
    runner.addCommand("give", [&](const std::vector<std::string>& args, std::string&) {
        // at() throws if the script's words do not arrive as two arguments, so a wrong split fails
        // the test.
        calls.push_back("give " + args.at(0) + "," + args.at(1));
        return true;
    });
    bool shutDown = false;
    runner.setShutdownHook([&] { shutDown = true; });
    std::string shotName = "runner-shot-" + std::to_string(getpid()) + ".png";  // tests may run side by side
    // Traced by frames: wait 3 runs three, tap presses at @3 and lets go one frame later at @4.
    // The key, lifecycle, clock, give, down and up lines take no frame, so they all stay at @4.
    int code =
        run("# a comment line\n"
            "wait 3\n"
            "\n"
            "tap 320 568   # centre\n"
            "key back\n"
            "background\n"
            "foreground\n"
            "clock +30\n"
            "give 5 coins\n"
            "down 10 20\n"
            "up 30 40\n"
            "screenshot " +
                shotName + "\n",
            {"--frames", "20", "--log-file", dir / "log.txt"});
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(shutDown);
    EXPECT_EQ(Director::getInstance()->getTotalFrames(), 20u);  // the script ended early; --frames runs on
    std::vector<std::string> expected = {
        "began 320 568 @3", "ended 320 568 @4", "pressed back @4", "released back @4",
        "background @4",    "foreground @4",    "began 10 20 @4",  "ended 30 40 @4",
    };
    EXPECT_EQ(app->events, expected);
    // The hook gets the step as a plain number: "+30" in the script arrives as 30.
    EXPECT_EQ(calls, (std::vector<std::string>{"clock 30 @4", "give 5,coins"}));
    EXPECT_TRUE(std::filesystem::exists(dir / "data/store.db"));
    EXPECT_NE(ServicesTestDir::read(dir / "log.txt").find("[eng] tiny app launched"), std::string::npos);

    // The screenshot is a full-frame PNG (relative to the working directory)
    // showing the squares where the scene put them.
    std::string png = ServicesTestDir::read(shotName);
    std::remove(shotName.c_str());
    // The width and height read below end at byte 23, so a shorter file must stop the test here.
    ASSERT_GT(png.size(), 24u);
    // Byte 0 of a PNG is a non-text marker, and the letters follow it.
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // After the 8-byte signature come the length and name of the header chunk, 4 bytes each, so
    // the width is at 16 and the height at 20.
    EXPECT_EQ(bigEndian(png, 16), 640u);
    EXPECT_EQ(bigEndian(png, 20), 1136u);
    dir.write("shot.png", png);
    Image* shot = new Image();
    // Loads the copy in the test folder through the engine's own decoder, so the colours are
    // checked as pixels and not as file bytes.
    ASSERT_TRUE(shot->initWithImageFile(dir / "shot.png"));
    auto pixel = [&](int x, int yFromTop) {
        // Image rows run from the top. For the red square this is row 136, so the byte offset is
        // (136 * 640 + 100) * 4 = 348560.
        return &shot->getData()[(size_t(yFromTop) * 640 + size_t(x)) * 4];
    };
    // The scene counts y from the bottom, so y 1000 becomes row 136 and y 100 becomes row 1036.
    const uint8_t* red = pixel(100, 1136 - 1000);
    const uint8_t* blue = pixel(540, 1136 - 100);
    EXPECT_TRUE(red[0] > 200 && red[1] < 50 && red[2] < 50)
        << int(red[0]) << "," << int(red[1]) << "," << int(red[2]);
    EXPECT_TRUE(blue[0] < 50 && blue[1] < 50 && blue[2] > 200);
    shot->release();
}

// Each drawn frame is a row: the two 100 x 100 squares make two quads in two
// draw calls over 20000 pixels. The statistics overlay, whose figures are
// measured, is in the frame but not in the screenshot.
// A phone's context can go with a pause; SDL then says the device was reset,
// and the squares loaded before it must still be drawn.
TEST_F(RunnerTest, ADeviceResetMakesTheContextAgainAndTheSquaresStillShow) {
    writeSquare(dir / "red.png", 255, 0, 0);
    writeSquare(dir / "blue.png", 0, 0, 255);
    app->resetDeviceAtLaunch = true;
    ASSERT_EQ(run("wait 1\nscreenshot " + (dir / "shot.png") + "\n", {"--log-file", dir / "log.txt"}), 0);
    EXPECT_NE(ServicesTestDir::read(dir / "log.txt").find("the render device was reset"), std::string::npos);
    Image* shot = new Image();
    ASSERT_TRUE(shot->initWithImageFile(dir / "shot.png"));
    const uint8_t* red = &shot->getData()[(size_t(1136 - 1000) * 640 + 100) * 4];
    const uint8_t* blue = &shot->getData()[(size_t(1136 - 100) * 640 + 540) * 4];
    EXPECT_TRUE(red[0] > 200 && red[1] < 50 && red[2] < 50)
        << int(red[0]) << "," << int(red[1]) << "," << int(red[2]);
    EXPECT_TRUE(blue[0] < 50 && blue[1] < 50 && blue[2] > 200);
    shot->release();
}

TEST_F(RunnerTest, FrameStatsRowPerFrameAndScreenshotWithoutTheOverlay) {
    const char* font = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
    writeSquare(dir / "red.png", 255, 0, 0);
    writeSquare(dir / "blue.png", 0, 0, 255);
    if (std::filesystem::exists(font)) {
        std::filesystem::create_symlink(font, dir / "font.ttf");
    }
    app->showStats = true;
    int overlayInk = -1;
    runner.addCommand("overlay", [&](const std::vector<std::string>&, std::string&) {
        Director::getInstance()->runAfterDraw([&] {
            std::vector<uint8_t> px(200 * 30 * 4);
            Director::getInstance()->getRenderer()->readPixels(0, 0, 200, 30, px.data());
            overlayInk = int(std::count_if(px.begin(), px.end(), [](uint8_t v) { return v > 128; }));
        });
        return true;
    });
    EXPECT_EQ(
        run("wait 2\noverlay\nscreenshot " + (dir / "shot.png") + "\n", {"--frame-stats", dir / "f.csv"}), 0);
    std::istringstream rows(ServicesTestDir::read(dir / "f.csv"));
    std::string line;
    std::getline(rows, line);
    EXPECT_EQ(line, "frame,update_ms,visit_sort_ms,submit_ms,present_ms,quads,draw_calls,pixels");
    int frame = 0;
    for (; std::getline(rows, line); ++frame) {
        SCOPED_TRACE(line);
        int n = -1, quads = 0, calls = 0;
        double times[4] = {-1, -1, -1, -1}, pixels = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "%d,%lf,%lf,%lf,%lf,%d,%d,%lf", &n, &times[0], &times[1],
                              &times[2], &times[3], &quads, &calls, &pixels),
                  8);
        EXPECT_EQ(n, frame);
        EXPECT_GE(*std::min_element(times, times + 4), 0.0);
        EXPECT_EQ(quads, 2);
        EXPECT_EQ(calls, 2);
        EXPECT_EQ(pixels, 20000.0);
    }
    EXPECT_EQ(frame, 3);  // two waited, one for the screenshot
    if (!std::filesystem::exists(font)) {
        GTEST_SKIP() << "no test font for the overlay";
    }
    EXPECT_GT(overlayInk, 20);
    Image* shot = new Image();
    ASSERT_TRUE(shot->initWithImageFile(dir / "shot.png"));
    int shotInk = 0;
    for (int y = 1136 - 30; y < 1136; ++y) {
        for (int x = 0; x < 200; ++x) shotInk += shot->getData()[(size_t(y) * 640 + size_t(x)) * 4] > 128;
    }
    EXPECT_EQ(shotInk, 0);
    shot->release();
}

TEST_F(RunnerTest, FrameStatsPathThatCannotBeWrittenIsRefusedBeforeTheRun) {
    for (const std::string& path : {dir.path(), dir / "no/such/folder/f.csv"}) {
        runner = runnerWithFrame();
        testing::internal::CaptureStderr();
        EXPECT_EQ(run("wait 1\n", {"--frame-stats", path}), 2) << path;
        EXPECT_NE(testing::internal::GetCapturedStderr().find("frame-stats: cannot write"),
                  std::string::npos);
        EXPECT_FALSE(app->launched) << path;
    }
}

TEST_F(RunnerTest, BadScriptLineStopsBeforeAnyFrame) {
    // Registered so that "give 1" is valid and the bad quit on the line after it is the first
    // error.
    runner.addCommand("give", [](const std::vector<std::string>&, std::string&) { return true; });
    const std::string huge(5 << 20, '7');  // echoed whole, it would flood the terminal
    struct Case {
        std::string script;
        std::string message;
    } cases[] = {
        {"wait 2\nfrobnicate 1\n", "script:2: unknown command 'frobnicate'"},
        {"# c\n\ntap 10\n", "script:3: tap takes 2 arguments"},
        {"wait x\n", "script:1: bad frame count 'x'"},
        {"wait -1\n", "script:1: bad frame count '-1'"},
        {"wait 1\nclock 5\n", "script:2: bad clock step '5' (want +SECONDS)"},
        {"clock +1.5\n", "script:1: bad clock step '+1.5' (want +SECONDS)"},
        {"key front\n", "script:1: unknown key 'front'"},
        {"down 1 nan\n", "script:1: bad coordinates '1 nan'"},
        {"move 1 2x\n", "script:1: bad coordinates '1 2x'"},
        {"give 1\nquit now\n", "script:2: quit takes 0 arguments"},
        {"wait " + huge + "x\n", "script:1: bad frame count '" + huge.substr(0, 64) + "...'"},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        // One app serves all the cases, which works because a refused script ends the run before
        // the launch and leaves launched false.
        EXPECT_EQ(run(c.script), 2) << c.script.substr(0, 40);
        std::string err = testing::internal::GetCapturedStderr();
        // Cut: a message that echoes the huge word whole must not print megabytes here.
        EXPECT_EQ(err.substr(0, 300), c.message + "\n") << c.script.substr(0, 40);
        EXPECT_FALSE(app->launched);
    }
    // A folder opens as a stream that reads nothing; it must not pass as an empty script.
    const std::pair<std::string, std::string> unreadable[] = {
        {dir / "missing.txt", "script: cannot read " + dir / "missing.txt\n"},
        {dir.path(), "script: " + dir.path() + " is a folder, not a script file\n"},
    };
    for (const auto& [path, message] : unreadable) {
        testing::internal::CaptureStderr();
        // The valid script that run writes is not the one used: the later --script replaces it.
        EXPECT_EQ(run("wait 1\n", {"--script", path}), 2) << path;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), message);
        EXPECT_FALSE(app->launched);
    }
}

// A game command that refuses and a screenshot that cannot be written both
// end the run at their line: a run that lost what it was asked for failed.
TEST_F(RunnerTest, FailedCommandEndsTheRunWithItsLine) {
    runner.addCommand("give", [](const std::vector<std::string>& args, std::string& error) {
        // The runner puts the script name and line number in front of this text, so the command
        // gives just its reason.
        error = "give wants a number, not " + args.at(0);
        return false;
    });
    int shutDowns = 0;
    runner.setShutdownHook([&] { ++shutDowns; });
    // The folder does not exist, so the drawn frame has nowhere to be saved.
    std::string noFolder = dir / "no-such-folder/shot.png";
    struct Case {
        std::string script;
        std::string message;
        unsigned frames;  // the screenshot's own frame runs before it fails
    } cases[] = {
        {"wait 2\ngive many\nwait 50\n", "script:2: give wants a number, not many\n", 2},
        {"wait 2\nscreenshot " + noFolder + "\nwait 50\n",
         "script:2: cannot save screenshot " + noFolder + "\n", 3},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        int code = run(c.script);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, 2) << c.script;
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        // Either run would pass 50 frames if it went on after the failing line. The refused
        // command leaves the 2 frames of the wait; the screenshot adds its own and makes 3.
        EXPECT_EQ(Director::getInstance()->getTotalFrames(), c.frames) << c.script;
        // The frame count lives in the director and outlasts the run, so it has to go before the
        // next case counts from zero.
        Director::destroyInstance();
    }
    // The hook runs once for each failed run as well, so cleanup does not depend on success.
    EXPECT_EQ(shutDowns, 2);
}

TEST_F(RunnerTest, ScriptWithoutFramesEndsWithTheScriptAndQuitEndsAtOnce) {
    // With no --frames the script alone sets the length.
    EXPECT_EQ(run("wait 7\n"), 0);
    EXPECT_EQ(Director::getInstance()->getTotalFrames(), 7u);
    Director::destroyInstance();
    // Quit outranks both what follows: the 9 frames still in the script and the 98 left of
    // --frames.
    EXPECT_EQ(run("wait 2\nquit\nwait 9\n", {"--frames", "100"}), 0);
    EXPECT_EQ(Director::getInstance()->getTotalFrames(), 2u);
}

// A driver runs before every frame, after the script's commands, and its
// input reaches the app before that frame. The run is fixed-step and outlasts
// its script until the driver says stop.
TEST_F(RunnerTest, FrameDriverRunsBeforeEachFrameUntilItStops) {
    int calls = 0;
    runner.setFrameDriver([&] {
        if (++calls == 3) {
            Director::getInstance()->getEventDispatcher()->dispatchTouchBegan(Vec2(5, 6));
            app->applicationDidEnterBackground();
        }
        return calls < 6;
    });
    EXPECT_TRUE(runner.options().fixedStep());
    EXPECT_EQ(run("tap 7 8\n"), 0);
    EXPECT_EQ(calls, 6);
    EXPECT_EQ(Director::getInstance()->getTotalFrames(), 5u);
    EXPECT_FLOAT_EQ(Director::getInstance()->getDeltaTime(), 1.0f / 60.0f);
    std::vector<std::string> expected = {"began 7 8 @0", "ended 7 8 @1", "began 5 6 @2", "background @2"};
    EXPECT_EQ(app->events, expected);
}

// A store that cannot open keeps nothing. A run made for its results stops
// before the launch; the player at the window is told and plays on.
TEST_F(RunnerTest, UnopenableStoreStopsAHeadlessOrFixedStepRunAndWarnsAtTheWindow) {
    dir.write("plain-file", "x");
    dir.write("store-is-a-folder/store.db/keep", "");
    std::filesystem::create_directories(dir / "store-is-a-fifo");
    ASSERT_EQ(mkfifo((dir / "store-is-a-fifo/store.db").c_str(), 0644), 0);  // read, it would block for ever
    const std::string folders[] = {
        dir / std::string(300, 'd'),  // a name longer than the file system allows
        dir / "plain-file",
        dir / "store-is-a-folder",
        dir / "store-is-a-fifo",
    };
    const std::pair<std::vector<std::string>, int> modes[] = {
        {{"--headless"}, 2}, {{"--frames", "5"}, 2}, {{}, 0},  // the desktop window in real time
    };
    app->quitAtLaunch = true;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");  // the "window" stays off screen
    for (const std::string& folder : folders) {
        for (const auto& [mode, code] : modes) {
            std::vector<std::string> args = {"--data-dir", folder, "--log-file", dir / "log.txt"};
            args.insert(args.end(), mode.begin(), mode.end());
            std::string what =
                folder.substr(dir.path().size(), 24) + " " + (mode.empty() ? "window" : mode[0]);
            runner = runnerWithFrame();  // options from the last parse would stay
            app->launched = false;
            testing::internal::CaptureStderr();
            EXPECT_EQ(runArgs(args), code) << what;
            std::string err = testing::internal::GetCapturedStderr();
            setLogFile("");
            EXPECT_NE(err.find("nothing will be saved"), std::string::npos) << what << ": " << err;
            EXPECT_NE(ServicesTestDir::read(dir / "log.txt").find("nothing will be saved"), std::string::npos)
                << what;
            EXPECT_EQ(app->launched, code == 0) << what;
            std::remove((dir / "log.txt").c_str());
            Director::destroyInstance();
            KeyValueStore::destroyInstance();
        }
    }
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

// Desktop input arrives as SDL events between frames: the left button is the
// finger (window pixels, top-left origin, to design units), Esc and Backspace
// are Back, minimise and restore are the lifecycle, closing ends the run.
TEST_F(RunnerTest, DesktopEventsBecomeTouchesKeysAndLifecycle) {
    // The whole burst is queued by one script command before the first frame and read after it,
    // which is why everything below is noted at @1.
    runner.addCommand("push", [](const std::vector<std::string>&, std::string&) {
        pushMouse(SDL_MOUSEMOTION, 0, 5, 5);  // hovering touches nothing
        pushMouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 36);
        pushMouse(SDL_MOUSEMOTION, 0, 110, 46);
        // A right press in the middle of a left drag must neither start a second touch nor end the
        // first.
        pushMouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1);
        pushMouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 120, 56);
        // Esc and Backspace give two equal pairs of Back events; the letter must add nothing to
        // the list.
        for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_a}) {
            pushKey(SDL_KEYDOWN, key);
            pushKey(SDL_KEYUP, key);
        }
        pushWindow(SDL_WINDOWEVENT_MINIMIZED);
        pushWindow(SDL_WINDOWEVENT_RESTORED);
        // Closing is queued last, so the events before it must all be delivered before the run
        // ends.
        pushWindow(SDL_WINDOWEVENT_CLOSE);
        return true;
    });
    EXPECT_EQ(run("push\nwait 30\n"), 0);
    // The window matches the design size, so only y changes: 1136 - 36 = 1100, then 1090 and 1080.
    std::vector<std::string> expected = {
        "began 100 1100 @1", "moved 110 1090 @1", "ended 120 1080 @1", "pressed back @1", "released back @1",
        "pressed back @1",   "released back @1",  "background @1",     "foreground @1",
    };
    EXPECT_EQ(app->events, expected);
    // Closing the window ends the run with 29 or more frames of the wait still to go.
    EXPECT_EQ(Director::getInstance()->getTotalFrames(), 1u);
}

TEST(RunnerParse, CommandLine) {
    std::string err;
    auto parse = [&err](Runner& r, std::vector<std::string> args) {
        return parseArgs(r, std::move(args), err);
    };
    Runner a;
    a.options().resourceRoots = {"/built/Resources"};
    a.addOption("seed");
    ASSERT_TRUE(parse(a, {"--seed", "s.txt", "--frames", "0", "--data-dir", "/d"}));
    EXPECT_EQ(a.options().resourceRoots, (std::vector<std::string>{"/built/Resources"}));
    EXPECT_EQ(a.options().extra.at("seed"), "s.txt");
    EXPECT_EQ(a.options().frames, 0);
    EXPECT_EQ(a.options().dataDir, "/d");
    EXPECT_FALSE(a.options().headless);

    Runner b;
    ASSERT_TRUE(parse(b, {"--resources", "/r", "--headless"}));
    EXPECT_EQ(b.options().resourceRoots, (std::vector<std::string>{"/r"}));
    EXPECT_TRUE(b.options().headless);

    // An empty --data-dir would quietly mean the default folder, the player's own save.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames", "ten"}, {"--frames", "-3"}, {"--frames"}, {"--seed", "x"}, {"extra"}, {"--data-dir", ""},
    };
    for (const auto& args : bad) {
        Runner r;
        EXPECT_FALSE(parse(r, args)) << args[0];
        EXPECT_NE(err.find("prog: "), std::string::npos) << args[0];
    }

    // A huge bad argument is named by its start only.
    const std::string huge(5 << 20, 'z');
    const std::pair<std::vector<std::string>, std::string> clipped[] = {
        {{"--frames", huge}, "bad frame count "},
        {{"--" + huge}, "unknown option --"},
    };
    for (const auto& [args, message] : clipped) {
        Runner r;
        EXPECT_FALSE(parse(r, args)) << message;
        EXPECT_LT(err.size(), 200u) << message;
        EXPECT_NE(err.find(message + std::string(62, 'z')), std::string::npos) << err.substr(0, 200);
        EXPECT_NE(err.find("zzz..."), std::string::npos) << message;
    }
}
