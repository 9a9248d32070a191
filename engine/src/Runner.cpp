// The runner: command line, start-up of view, files and store, the frame
// loop (fixed step or real time), desktop input and the script player.
#include "eng/Runner.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <map>
#include <vector>

#include "DesktopWindow.h"
#include "FrameStatsFile.h"
#include "RunnerScript.h"
#include "StoreLock.h"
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
#include "eng/TextureCache.h"

namespace eng {

namespace {

const double kFixedStep = 1.0 / 60.0;
// What a terminal, a session's end or a service manager sends to end a program.
const int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};
const char* const kEndSignalNames[] = {"SIGTERM", "SIGINT", "SIGHUP", "SIGQUIT"};

volatile std::sig_atomic_t g_endSignal = 0;

extern "C" void onEndSignal(int signal) {
    g_endSignal = signal;
}

std::string savingNotice(const std::string& failure) {
    return failure.empty() ? "progress is being saved again"
                           : "progress is not being saved (" + failure + "); every save tries again";
}

std::string capitalised(std::string text) {
    if (!text.empty()) {
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    }
    return text;
}

// Copies the current frame into an image file. It needs a frame that has just been drawn, so
// screenshot() calls it from runAfterScene(). False means the pixels could not be read, the image
// refused them or the file was not written.
bool saveFrame(const std::string& path) {
    Director* director = Director::getInstance();
    Size frame = director->getOpenGLView()->getFrameSize();
    int w = static_cast<int>(frame.width), h = static_cast<int>(frame.height);
    size_t rowBytes = static_cast<size_t>(w) * 4;
    // Four bytes a pixel: a 640 x 1136 frame has rows of 2560 bytes and takes 2,908,160 in all.
    std::vector<unsigned char> bottomUp(rowBytes * static_cast<size_t>(h));
    if (!director->getRenderer()->readPixels(0, 0, w, h, bottomUp.data())) {
        log("Runner: cannot read the frame for %s", clipForMessage(path).c_str());
        return false;
    }
    std::vector<unsigned char> topDown(bottomUp.size());
    for (int y = 0; y < h; ++y) {
        // The rows arrive bottom first and the image wants them top first: with h = 1136, output
        // row 0 is read from row 1135 and row 1135 from row 0.
        std::copy_n(&bottomUp[static_cast<size_t>(h - 1 - y) * rowBytes], rowBytes, &topDown[y * rowBytes]);
    }
    Image* image = new Image();
    bool saved =
        image->initWithRawData(topDown.data(), topDown.size(), w, h, 8) && image->saveToFile(path, true);
    image->release();
    return saved;
}

}  // namespace

// Until the runner goes, since the caller's last save comes after run(): the
// data folder's lock, and the handlers that make a signal end the run as a
// quit (SDL, seeing them installed, leaves SIGTERM and SIGINT to them).
struct Runner::Held {
    std::unique_ptr<StoreLock> lock;
    struct sigaction before[std::size(kEndSignals)] = {};

    Held() {
        struct sigaction action {};
        action.sa_handler = onEndSignal;
        sigemptyset(&action.sa_mask);
        for (size_t i = 0; i < std::size(kEndSignals); ++i) {
            sigaction(kEndSignals[i], &action, &before[i]);
        }
    }
    ~Held() {
        for (size_t i = 0; i < std::size(kEndSignals); ++i) {
            sigaction(kEndSignals[i], &before[i], nullptr);
        }
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
};

struct Runner::State {
    Runner& runner;
    Application* launched;  // the delegate run() launches; later calls go to the current one
    std::vector<ScriptLine> script;
    size_t next = 0;            // next script line to run
    int waitFrames = 0;         // frames the current command still runs
    bool tapUpPending = false;  // a tap's up comes after its frame
    Vec2 tapPoint;
    bool quit = false;
    int exitCode = 0;
    long frames = 0;  // frames run so far
    bool mouseDown = false;
    bool minimised = false;
    FrameStatsFile frameStats;
    bool logLost = false;                    // the log file stopped taking lines, and it was said
    std::vector<std::string> savingNotices;  // not yet told

    State(Runner& r, Application* a) : runner(r), launched(a) {}
    const RunnerOptions& options() const { return runner.options_; }
    Application* app() const { return Application::getInstance(); }
    EventDispatcher* dispatcher() const { return Director::getInstance()->getEventDispatcher(); }

    bool loadScript();
    bool start();
    bool openStore();
    bool lockFolder(const std::string& folder);
    void tell(const std::string& text, bool warning);
    void tellSavingNotices();
    bool endSignalled();
    void loopFixed();
    void loopRealTime();
    bool frameAllowed() const { return options().frames < 0 || frames < options().frames; }
    void frame(double dt);
    void outputLost(const char* what, const std::string& path, const std::string& error, bool toLog = true);
    void checkLogFile();
    void stepScript();
    void execute(const ScriptLine& line);
    bool executeInput(const ScriptLine& line);
    void executeGameCommand(const ScriptLine& line);
    void screenshot(const ScriptLine& line);
    void scriptError(int line, const std::string& message);
    void pumpEvents();
    void handleEvent(const SDL_Event& e);
    void handleMouse(const SDL_Event& e);
    void handleKey(const SDL_KeyboardEvent& e);
    void handleWindow(const SDL_WindowEvent& e);
    void handleDeviceReset();
    Vec2 pointer(int x, int y) const;
};

// Checks the whole script before the engine starts, so a mistake on the last line is reported at
// once and not after minutes of play. Game commands must be registered with addCommand() before
// run(), or their lines are refused here.
bool Runner::State::loadScript() {
    std::string readError;
    if (!readScript(options().scriptPath, script, readError)) {
        std::fprintf(stderr, "script: %s\n", readError.c_str());
        return false;
    }
    for (ScriptLine& line : script) {
        std::string error;
        bool builtin = builtinArity(line.name) >= 0;
        // checkBuiltin() explains itself in error, while an unregistered game command leaves it
        // empty; that is how the message below is chosen.
        if (builtin ? !checkBuiltin(line, error) : runner.commands_.count(line.name) == 0) {
            scriptError(line.number,
                        error.empty() ? "unknown command '" + clipForMessage(line.name) + "'" : error);
            return false;
        }
    }
    return true;
}

// Reports the line and marks the run as failed, but does not stop it: a caller inside the loop has
// to set quit as well.
void Runner::State::scriptError(int line, const std::string& message) {
    std::fprintf(stderr, "script:%d: %s\n", line, message.c_str());
    exitCode = 2;
}

bool Runner::State::start() {
    if (!runner.openLog()) {
        exitCode = 2;
        return false;
    }
    // The game's frame sizes both the surface and the window: without it nothing opens, the store neither.
    if (options().frameWidth <= 0 || options().frameHeight <= 0) {
        log("Runner: the game named no frame size (%dx%d)", options().frameWidth, options().frameHeight);
        return false;
    }
    FileUtils* files = FileUtils::getInstance();
    if (!options().resourceRoots.empty()) {
        files->setResourceRoots(options().resourceRoots);
    }
    if (!openStore()) {
        return false;
    }
    if (options().headless) {
        // Forced over the environment: a headless run must never open a window or a device.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        AudioEngine::setSimulated(true);
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        log("Runner: SDL did not start: %s", SDL_GetError());
        return false;
    }
    GLView::setRendererChoice(options().sdlRenderer ? RendererChoice::SDL : RendererChoice::OWN_GL);
    WindowSize frame{options().frameWidth, options().frameHeight};
    GLView* view = options().headless ? GLView::create(options().title, frame.width, frame.height, true)
                                      : openDesktopWindow(options(), frame);
    if (!view) {
        return false;
    }
    Director::getInstance()->setOpenGLView(view);
    if (!launched || !launched->applicationDidFinishLaunching()) {
        log("Runner: the application did not start");
        return false;
    }
    if (!options().headless) {
        applyRememberedOverlay();  // over the launch's own choice
    }
    return true;
}

// A store that cannot be opened keeps its values in memory only. A player at
// the window may still want to play; a headless or scripted run exists for
// its results, so it stops rather than run without saving.
bool Runner::State::openStore() {
    FileUtils* files = FileUtils::getInstance();
    if (!options().dataDir.empty()) {
        files->setWritablePath(options().dataDir);
    }
    std::string folder = files->getWritablePath();
    std::error_code ec;
    // Without its folder the file cannot open: say so once here instead of the store's own attempt.
    bool isFolder = std::filesystem::is_directory(folder, ec);
    if (isFolder && !lockFolder(folder)) {
        return false;
    }
    runner.storeOpened_ = true;
    KeyValueStore* store = KeyValueStore::openAt(isFolder ? folder + "store.db" : std::string());
    KeyValueStore::setSaveListener([this](const std::string& failure) { savingNotices.push_back(failure); });
    if (!store->isInMemory()) {
        return true;
    }
    log("Runner: WARNING: the store in %s cannot be opened: nothing will be saved in this run",
        clipForMessage(folder).c_str());
    if (options().headless || options().fixedStep()) {
        log("Runner: stopping: a headless or fixed-step run needs a store it can save to");
        exitCode = 2;
        return false;
    }
    std::string why = store->saveFailure().empty() ? "" : " (" + store->saveFailure() + ")";
    tell("Nothing will be saved in this run: the store in " + clipForMessage(folder) + " cannot be opened" +
             why + ".",
         true);
    return true;
}

// Each game saves its whole state over the other's: the second one stops
// before it reads or writes anything of the store.
bool Runner::State::lockFolder(const std::string& folder) {
    auto lock = std::make_unique<StoreLock>(folder + "store.lock");
    if (lock->state() == StoreLock::State::FAILED) {
        log("Runner: cannot lock %sstore.lock (%s): a second game on this folder would not be noticed",
            clipForMessage(folder).c_str(), lock->detail().c_str());
    }
    if (lock->state() != StoreLock::State::BUSY) {
        runner.held_->lock = std::move(lock);
        return true;
    }
    std::string holder = lock->detail().empty() ? "" : " (process " + lock->detail() + ")";
    tell("another game is running on the data folder " + clipForMessage(folder) + holder +
             ": this one stops without touching it",
         true);
    KeyValueStore::openAt("");  // nothing later reads or writes the file behind the other game
    exitCode = 2;
    return false;
}

// On stderr and in the log; at the window also in a message box, between frames.
void Runner::State::tell(const std::string& text, bool warning) {
    log("Runner: %s", text.c_str());
    if (!options().headless) {
        showDesktopMessage(Director::getInstance()->getOpenGLView(), options().title, capitalised(text),
                           warning);
    }
}

void Runner::State::tellSavingNotices() {
    std::vector<std::string> notices;
    notices.swap(savingNotices);
    for (const std::string& failure : notices) {
        tell(savingNotice(failure), !failure.empty());
    }
}

bool Runner::State::endSignalled() {
    if (g_endSignal == 0) {
        return false;
    }
    const int* end = std::find(std::begin(kEndSignals), std::end(kEndSignals), static_cast<int>(g_endSignal));
    g_endSignal = 0;
    trace("Runner: %s: the run ends as a quit", kEndSignalNames[end - std::begin(kEndSignals)]);
    quit = true;
    return true;
}

void Runner::State::frame(double dt) {
    Director* director = Director::getInstance();
    unsigned long index = director->getTotalFrames();
    director->mainLoop(static_cast<float>(dt));
    std::string error;
    // A stopped animation runs no frame.
    if (director->getTotalFrames() != index && !frameStats.write(index, director->getFrameStats(), error)) {
        outputLost("frame-stats", options().frameStatsPath, error);
    }
    checkLogFile();
    ++frames;
}

// Output that was asked for and lost (rows, log lines) makes a failed run, as a failed dump does.
// A lost log file has closed, and the log may be quiet (the simulator): that line goes to stderr.
void Runner::State::outputLost(const char* what, const std::string& path, const std::string& error,
                               bool toLog) {
    const std::string line = std::string(what) + ": cannot write " + clipForMessage(path) + ": " + error +
                             ": the run ends with exit code 2";
    if (toLog) {
        log("%s", line.c_str());
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    exitCode = 2;
    quit = true;
}

// The log file closes itself on a line it could not take.
void Runner::State::checkLogFile() {
    const std::string error = logFileError();
    if (!error.empty() && !logLost) {
        logLost = true;
        outputLost("log", options().logFile, error, false);
    }
}

// Plays lines until one needs frames to pass or the script runs out, so "down", "move" and "up" in
// a row all happen before the same frame. For "tap 100 200" then "quit", the first call begins the
// touch and sets waitFrames to 1, one frame runs, and the next call ends the touch and then quits.
void Runner::State::stepScript() {
    while (!quit && waitFrames == 0) {
        // Done before the end-of-script test, so a tap on the last line still gets its touch end.
        if (tapUpPending) {
            tapUpPending = false;
            dispatcher()->dispatchTouchEnded(tapPoint);
        }
        // With --frames or a driver this is reached again on later passes: frames go on without
        // further commands.
        if (next >= script.size()) {
            // Without --frames or a driver the end of the script is the end of the run.
            quit = quit || (options().frames < 0 && !runner.frameDriver_);
            return;
        }
        execute(script[next++]);
    }
}

// Sends touches and the Back key through the same dispatcher as real input. Script points are
// already in design units, so they skip the conversion in pointer(). False means the line is not
// input and execute() has to handle it.
bool Runner::State::executeInput(const ScriptLine& line) {
    const std::string& n = line.name;
    if (n == "down" || n == "tap") {
        dispatcher()->dispatchTouchBegan(line.point);
    } else if (n == "move") {
        dispatcher()->dispatchTouchMoved(line.point);
    } else if (n == "up") {
        dispatcher()->dispatchTouchEnded(line.point);
    } else if (n == "key") {
        dispatcher()->dispatchKeyPressed(KeyCode::KEY_BACK);
        dispatcher()->dispatchKeyReleased(KeyCode::KEY_BACK);
    } else {
        return false;
    }
    if (n == "tap") {
        // Kept because stepScript() sends the touch end later, when this line has already been
        // passed.
        tapPoint = line.point;
        tapUpPending = true;
        waitFrames = 1;
    }
    return true;
}

// Arguments are not checked again here: loadScript() has validated them and filled count and
// point. Built-in names are tried first, so a game command with the same name would not be
// reached.
void Runner::State::execute(const ScriptLine& line) {
    const std::string& n = line.name;
    if (executeInput(line)) {
        return;
    }
    if (n == "wait") {
        // "wait 0" leaves the gate open, and the next line runs before the same frame.
        waitFrames = line.count;
    } else if (n == "background") {
        if (Application* a = app()) {
            a->applicationDidEnterBackground();
        }
    } else if (n == "foreground") {
        if (Application* a = app()) {
            a->applicationWillEnterForeground();
        }
    } else if (n == "clock") {
        if (runner.clockHook_) {
            // The hook gets the step in seconds: "clock +3600" passes 3600. Without a hook the
            // line is logged and the run goes on.
            runner.clockHook_(line.count);
        } else {
            log("Runner: no clock hook for line %d", line.number);
        }
    } else if (n == "screenshot") {
        screenshot(line);
    } else if (n == "quit") {
        quit = true;
    } else {
        executeGameCommand(line);
    }
}

// A picture that was asked for and not written is a failed run, as a failed dump is.
void Runner::State::screenshot(const ScriptLine& line) {
    // Made absolute now because the file is written later, by which time the working directory
    // could have changed.
    std::string path = std::filesystem::absolute(line.args[0]).string();
    int number = line.number;
    // The callback runs inside a later frame and uses this State, which outlives the loop; path
    // and number are copied into it.
    Director::getInstance()->runAfterScene([this, path, number] {
        if (!saveFrame(path)) {
            scriptError(number, "cannot save screenshot " + clipForMessage(path));
            quit = true;
        }
    });
    // Holds the script for the frame being captured. Otherwise a "quit" on the next line would end
    // the loop before the picture is taken.
    waitFrames = 1;
}

// at() finds the handler because loadScript() has refused names that are not registered. A handler
// that returns false ends the run, with its own message or, for a command called "dump", with
// "dump failed".
void Runner::State::executeGameCommand(const ScriptLine& line) {
    std::string error;
    if (!runner.commands_.at(line.name)(line.args, error)) {
        scriptError(line.number, error.empty() ? line.name + " failed" : error);
        quit = true;
    }
}

void Runner::State::loopFixed() {
    while (!quit) {
        pumpEvents();
        tellSavingNotices();
        if (endSignalled()) {
            break;
        }
        stepScript();
        if (!quit && runner.frameDriver_ && !runner.frameDriver_()) {
            quit = true;
        }
        if (quit || !frameAllowed()) {
            break;
        }
        // A fixed-step run must not depend on how fast this machine decodes:
        // asynchronous loads finish before the next frame.
        TextureCache::getInstance()->waitForQuit();
        frame(kFixedStep);
        if (waitFrames > 0) {
            --waitFrames;
        }
        if (Director::getInstance()->isEnded()) {
            break;
        }
    }
}

void Runner::State::loopRealTime() {
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    while (!quit && !Director::getInstance()->isEnded()) {
        double interval = Director::getInstance()->getAnimationInterval();
        Uint64 now = SDL_GetPerformanceCounter();
        double elapsed = static_cast<double>(now - last) / ticksPerSecond;
        if (elapsed < interval) {
            SDL_Event e;
            if (SDL_WaitEventTimeout(&e, std::max(1, static_cast<int>((interval - elapsed) * 1000.0)))) {
                handleEvent(e);
            }
            continue;
        }
        pumpEvents();
        tellSavingNotices();
        if (quit || endSignalled()) {
            break;
        }
        last = now;
        // A long stall (minimised, debugger) should not arrive as one huge step.
        frame(std::min(elapsed, 0.25));
    }
}

void Runner::State::pumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        handleEvent(e);
    }
}

// SDL tells that the graphics objects are gone (a phone's context lost on a
// pause): the device makes its context and every texture again at the next frame.
void Runner::State::handleDeviceReset() {
    GLView* view = Director::getInstance()->getOpenGLView();
    if (view && view->getRenderDevice() && view->getRenderDevice()->dropContext()) {
        log("view: the render device was reset; its context and textures are made again");
    }
}

// Turns a mouse position into design units in two steps. In a window of 320 x 568 points with a
// frame of 640 x 1136 pixels the scale is 2, so (100, 50) becomes pixel (200, 100), which the view
// then maps to the design.
Vec2 Runner::State::pointer(int x, int y) const {
    GLView* view = Director::getInstance()->getOpenGLView();
    // Mouse positions are in window points; the frame may have more pixels (high DPI).
    int ww = 0, wh = 0;
    SDL_GetWindowSize(static_cast<SDL_Window*>(view->getWindow()), &ww, &wh);
    Size frame = view->getFrameSize();
    // A window size of 0 falls back to a scale of 1 to avoid dividing by zero.
    float sx = ww > 0 ? frame.width / static_cast<float>(ww) : 1.0f;
    float sy = wh > 0 ? frame.height / static_cast<float>(wh) : 1.0f;
    return view->frameToDesign(static_cast<float>(x) * sx, static_cast<float>(y) * sy);
}

void Runner::State::handleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT: quit = true; break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: handleMouse(e); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: handleKey(e.key); break;
    case SDL_WINDOWEVENT: handleWindow(e.window); break;
    case SDL_RENDER_DEVICE_RESET: handleDeviceReset(); break;
    default: break;
    }
}

// Esc and Backspace are the phone's Back key; F11 toggles fullscreen, F3 the overlay.
void Runner::State::handleKey(const SDL_KeyboardEvent& e) {
    SDL_Keycode key = e.keysym.sym;
    if (e.repeat != 0) {
        return;
    }
    if (key == SDLK_ESCAPE || key == SDLK_BACKSPACE) {
        if (e.type == SDL_KEYDOWN) {
            dispatcher()->dispatchKeyPressed(KeyCode::KEY_BACK);
        } else {
            dispatcher()->dispatchKeyReleased(KeyCode::KEY_BACK);
        }
    } else if (key == SDLK_F11 && e.type == SDL_KEYDOWN) {
        GLView* view = Director::getInstance()->getOpenGLView();
        view->setFullscreen(!view->isFullscreen());
    } else if (key == SDLK_F3 && e.type == SDL_KEYDOWN && !options().headless) {
        toggleOverlay();
    }
}

// The left button is the one finger: other buttons and hovering touch nothing.
void Runner::State::handleMouse(const SDL_Event& e) {
    if (e.type == SDL_MOUSEMOTION) {
        if (mouseDown) {
            dispatcher()->dispatchTouchMoved(pointer(e.motion.x, e.motion.y));
        }
        return;
    }
    bool down = e.type == SDL_MOUSEBUTTONDOWN;
    // A button event that does not change the state is ignored, such as a release whose press was
    // never seen, so the game gets no end without a begin.
    if (e.button.button != SDL_BUTTON_LEFT || mouseDown == down) {
        return;
    }
    mouseDown = down;
    Vec2 p = pointer(e.button.x, e.button.y);
    if (down) {
        dispatcher()->dispatchTouchBegan(p);
    } else {
        dispatcher()->dispatchTouchEnded(p);
    }
}

void Runner::State::handleWindow(const SDL_WindowEvent& e) {
    GLView* view = Director::getInstance()->getOpenGLView();
    switch (e.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        if (!minimised && app()) {
            minimised = true;
            app()->applicationDidEnterBackground();
        }
        break;
    case SDL_WINDOWEVENT_RESTORED:
        // SDL also sends this event when a maximised window returns to normal size; the flag keeps
        // that from reporting a foreground with no background before it.
        if (minimised && app()) {
            minimised = false;
            app()->applicationWillEnterForeground();
        }
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: view->windowResized(); break;
    case SDL_WINDOWEVENT_CLOSE: quit = true; break;
    default: break;
    }
}

Runner::Runner() = default;

// The name comes without its dashes, "seed" for "--seed", and has to be added before parse() or
// the option is refused as unknown.
void Runner::addOption(const std::string& name) {
    optionNames_.push_back(name);
}

// A second handler for the same name replaces the first.
void Runner::addCommand(const std::string& name, CommandHandler handler) {
    commands_[name] = std::move(handler);
}

// Keeps options_.driven in step with the driver; passing an empty one clears both.
void Runner::setFrameDriver(FrameDriver driver) {
    frameDriver_ = std::move(driver);
    options_.driven = static_cast<bool>(frameDriver_);
}

int Runner::run(Application* app) {
    held_.reset();  // a run before this one gives its handlers back first
    held_ = std::make_shared<Held>();
    State state(*this, app);
    // The notices go with the run's state; saves after it are the caller's (checkLastSave).
    struct ListenerReset {
        ~ListenerReset() { KeyValueStore::setSaveListener(nullptr); }
    } listenerReset;
    if (!checkDataFolder() || (!options_.scriptPath.empty() && !state.loadScript())) {
        return 2;
    }
    std::string error;
    if (!options_.frameStatsPath.empty() && !state.frameStats.open(options_.frameStatsPath, error)) {
        std::fprintf(stderr, "frame-stats: cannot write %s: %s\n",
                     clipForMessage(options_.frameStatsPath).c_str(), error.c_str());
        return 2;
    }
    if (!state.start()) {
        return state.exitCode != 0 ? state.exitCode : 1;
    }
    if (options_.fixedStep()) {
        state.loopFixed();
    } else {
        state.loopRealTime();
    }
    state.tellSavingNotices();
    if (!state.frameStats.close(error)) {
        state.outputLost("frame-stats", options_.frameStatsPath, error);
    }
    state.checkLogFile();
    GLView* view = Director::getInstance()->getOpenGLView();
    if (!options_.headless && view) {
        rememberDesktopWindow(*view);
    }
    if (shutdownHook_) {
        shutdownHook_();
    }
    return state.exitCode;
}

int Runner::checkLastSave(int code) const {
    const std::string failure = storeOpened_ ? KeyValueStore::getInstance()->saveFailure() : std::string();
    if (failure.empty()) {
        return code;
    }
    log("Runner: the last save failed (%s): the store does not hold the end of this run", failure.c_str());
    if (!options_.headless && !options_.fixedStep()) {
        showDesktopMessage(Director::getInstance()->getOpenGLView(), options_.title,
                           "The last save failed (" + failure + "): the end of this run is not saved.", true);
    }
    return code == 0 && (options_.headless || options_.fixedStep()) ? 2 : code;
}

}  // namespace eng
