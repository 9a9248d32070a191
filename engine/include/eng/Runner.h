// The desktop and headless runner: parses the command line, opens the window
// or the offscreen surface, runs frames in real time or with a fixed step,
// feeds mouse, keys and script commands into the director, and handles
// background/foreground. Game code registers its own script commands.
// The engine knows nothing of the game it runs: the game names its frame,
// its languages and the folders a language reads (RunnerOptions) before
// parse(). A run without a frame size does not start (exit code 1); without
// languages there is no --lang option; without a rule for the roots the
// resources folder is the only one.
// The window: --window-scale S opens it at S times the game's frame,
// else at the size it had at the end of the last run (window.txt in the
// data folder), else fitted to the display; --fullscreen and F11 give
// desktop fullscreen. The letterbox follows every size.
//
// Scripts (--script FILE): one command a line; '#' starts a comment, blank
// lines are skipped. A script always runs with the fixed step (1/60 s).
// In the fixed step, asynchronous texture loads are finished before each
// frame, so a run sees them complete in the same frame on every machine.
//   wait N           run N frames
//   down X Y         touch began / moved / ended at design point (X, Y),
//   move X Y         dispatched before the next frame
//   up X Y
//   tap X Y          down, one frame, then up
//   key back         Back pressed and released
//   background       applicationDidEnterBackground()
//   foreground       applicationWillEnterForeground()
//   clock +S         the clock hook with S seconds (an integer >= 0)
//   screenshot PATH  run one frame and save it as drawn, without the statistics
//                    overlay (its figures are measured), to a PNG of the full
//                    frame size; a relative PATH is relative to the current directory;
//                    a picture that cannot be written ends the run (exit code 2)
//   quit             end the run now
//   <name> ARGS...   a command the game registered with addCommand
// A script path that is a folder or cannot be read is refused (exit code 2).
// The whole script is checked before the first frame: an unknown command, a
// wrong argument count or a bad number prints "script:<line>: <message>" on
// stderr and run() returns 2 without running a frame. A game command's own
// arguments are checked by its handler when its line is reached; a refusal
// there ends the run the same way (exit code 2). When the script ends without
// quit, the run goes on until the --frames count if one was given, else it
// ends. --frames also caps a longer script.
//
// A frame driver (setFrameDriver) plays the part of a script in code: it is
// called before every frame, after the script's commands, and may dispatch
// input, call the lifecycle handlers and move the clock. A run with a driver
// is fixed-step and goes on until the driver returns false. The driver may
// replace the application delegate (a restart of the game): the runner looks
// it up again afterwards.
// --frame-stats FILE writes a CSV row per drawn frame: the director's phases
// in milliseconds by the real clock, the quads, draw calls and pixels drawn.
// A path that cannot be written is refused before the run starts (exit code 2);
// a row or the close that fails ends the run (exit code 2), and so does a
// --log-file that cannot be opened or stops taking lines.
//
// One game a data folder: run() takes a lock on "store.lock" in it before it
// opens the store and holds it until the runner goes; a second run on the
// folder says so and returns 2 without touching the store. SIGTERM, SIGINT,
// SIGHUP and SIGQUIT end the run as a quit does (the caller then saves).
// A save that starts failing, and one that works again after failures, is
// said on stderr and in the log, and at the window in a message box.
// At the window F3 shows and hides the statistics overlay; the choice is
// remembered in the data folder beside the window's size.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Application;

struct RunnerOptions {
    // The resource folders of a language, from the resources folder (--resources, else the first root given).
    using ResourceRoots =
        std::function<std::vector<std::string>(const std::string& resources, const std::string& lang)>;

    // The game's frame in pixels: the headless surface and the window's base size; 0 = none given.
    int frameWidth = 0;
    int frameHeight = 0;
    // What --lang accepts, in the order its refusal names them; empty = no --lang.
    std::vector<std::string> languages;
    ResourceRoots resourceRootsFor;  // empty = the resources folder alone
    bool headless = false;
    bool fullscreen = false;   // the desktop window starts in desktop fullscreen
    double windowScale = 0.0;  // first window frameWidth*S x frameHeight*S; 0 = remembered or default size
    int frames = -1;           // fixed step; -1 = real time until quit
    std::string dataDir;       // writable folder; "" = default
    std::string scriptPath;
    std::string lang;  // --lang: one of languages; before parse(), the game's default
    std::string logFile;
    std::string frameStatsPath;                // --frame-stats FILE: a CSV row per drawn frame
    std::vector<std::string> resourceRoots;    // parse() makes them resourceRootsFor(R, lang)
    std::string title = "eng";                 // window title
    std::map<std::string, std::string> extra;  // --name value pairs the game registered
    bool driven = false;                       // a frame driver runs the frames
    bool verbose = false;                      // --verbose: every log line on stderr, not only warnings
    bool help = false;                         // --help, --version: parse() stops there; the caller answers
    bool version = false;
    bool sdlRenderer = false;  // --renderer sdl: SDL's renderer instead of the engine's GL one

    // A script, a frame count or a driver: frames of exactly 1/60 s, whatever the machine's pace.
    bool fixedStep() const { return frames >= 0 || !scriptPath.empty() || driven; }
};

class Runner {
public:
    using ClockHook = std::function<void(int seconds)>;  // "clock +S"
    // Handler of a game script command: args are the rest of the line split
    // at spaces. Returns false (with an error text) on bad arguments.
    using CommandHandler = std::function<bool(const std::vector<std::string>& args, std::string& error)>;
    // Called before each frame; false ends the run.
    using FrameDriver = std::function<bool()>;

    Runner();
    // Declares an extra "--name VALUE" option that lands in options().extra.
    void addOption(const std::string& name);
    // Parses argv; false with a message on stderr for a bad command line
    // (outside text in it clipped to its start).
    bool parse(int argc, char** argv);
    RunnerOptions& options() { return options_; }
    // Whether the data folder may be used, with a message on stderr when not:
    // one the environment does not name (no --data-dir, no HOME, no absolute
    // XDG_DATA_HOME) would be the current folder, and a path that is not
    // UTF-8 cannot be handed to the host. run() checks it first (exit code
    // 2); a caller that uses the folder before run() checks it itself.
    bool checkDataFolder() const;
    // The log as the options say: the --log-file opened (again only when
    // the option names another file), and traces on stderr only with
    // --verbose. run() does it first; a caller that logs before run() calls
    // it too. False when the --log-file cannot be opened: run() then returns
    // 2, and so should such a caller.
    bool openLog();

    void setClockHook(ClockHook hook) { clockHook_ = std::move(hook); }
    void addCommand(const std::string& name, CommandHandler handler);
    // Makes the run fixed-step (options().driven).
    void setFrameDriver(FrameDriver driver);
    // Called once when the run ends (quit, end of frames, director end).
    void setShutdownHook(std::function<void()> hook) { shutdownHook_ = std::move(hook); }

    // Opens the store, the view, calls app->applicationDidFinishLaunching()
    // and runs until the end. Returns the process exit code: 0; 2 for a bad
    // script or a failed command, for frame statistics or a log file that
    // could not be written, for a data folder another game holds, and
    // for a store that cannot be opened in a headless or fixed-step run (the
    // windowed game plays on without saving, with a warning); 1 when the view
    // or the application did not start. The director, the store and the
    // audio engine stay alive afterwards, so the caller can delete the
    // application (which may still save) before tearing them down.
    int run(Application* app);
    // After the caller's own last save, before it closes the store: when that
    // save failed, says so (at the window in a message box too) and, for a
    // headless or fixed-step run, turns an exit code of 0 into 2.
    int checkLastSave(int code) const;

private:
    struct State;
    struct Held;  // what a run holds until the runner goes: the folder's lock, the signal handlers
    RunnerOptions options_;
    std::string prog_ = "runner";  // argv[0], for messages
    std::vector<std::string> optionNames_;
    std::map<std::string, CommandHandler> commands_;
    ClockHook clockHook_;
    FrameDriver frameDriver_;
    std::function<void()> shutdownHook_;
    std::shared_ptr<Held> held_;
    bool storeOpened_ = false;
    std::string openedLogFile_;
    bool logFileOpened_ = true;  // the --log-file, if any, opened
};

}  // namespace eng
