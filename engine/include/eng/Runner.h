// The desktop and headless runner: parses the command line, opens the window
// or the offscreen surface, runs frames in real time or with a fixed step,
// feeds mouse, keys and script commands into the director, and handles
// background/foreground. Game code registers its own script commands.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace eng {

class Application;

struct RunnerOptions {
    bool headless = false;
    int frames = -1;          // fixed step; -1 = real time until quit
    std::string dataDir;      // writable folder; "" = default
    std::string scriptPath;
    std::string lang = "jp";
    std::string logFile;
    std::vector<std::string> resourceRoots;
    std::map<std::string, std::string> extra;  // --name value pairs the game registered
};

class Runner {
public:
    using ClockHook = std::function<void(int seconds)>;  // "clock +S"
    // Handler of a game script command: args are the rest of the line split
    // at spaces. Returns false (with an error text) on bad arguments.
    using CommandHandler = std::function<bool(const std::vector<std::string>& args, std::string& error)>;

    Runner();
    // Declares an extra "--name VALUE" option that lands in options().extra.
    void addOption(const std::string& name);
    // Parses argv; false with a message on stderr for a bad command line.
    bool parse(int argc, char** argv);
    RunnerOptions& options() { return options_; }

    void setClockHook(ClockHook hook) { clockHook_ = std::move(hook); }
    void addCommand(const std::string& name, CommandHandler handler);
    // Called once when the run ends (quit, end of frames, director end).
    void setShutdownHook(std::function<void()> hook) { shutdownHook_ = std::move(hook); }

    // Opens the view, calls app->applicationDidFinishLaunching() and runs
    // until the end. Returns the process exit code (non-zero for a bad script line).
    int run(Application* app);

private:
    struct State;
    RunnerOptions options_;
    std::vector<std::string> optionNames_;
    std::map<std::string, CommandHandler> commands_;
    ClockHook clockHook_;
    std::function<void()> shutdownHook_;
};

}  // namespace eng
