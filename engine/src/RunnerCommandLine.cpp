// The runner's command line: the built-in options and the game's own
// "--name VALUE" options. Outside text in a message is clipped, so a huge
// argument gives a line of normal length.
#include <algorithm>
#include <cstdio>

#include "RunnerScript.h"
#include "WindowSize.h"
#include "eng/Log.h"
#include "eng/Runner.h"

namespace eng {

namespace {

// The error text in applyOption() spells this list out again, so a new language goes in both
// places.
const char* const kLanguages[] = {"jp", "cn", "tw", "kr", "us"};

// Tells whether the argument takes the next one as its value. The game's names are stored without
// dashes, so "--seed" matches "seed"; a bare "--" is too short to match.
bool isValueOption(const std::string& arg, const std::vector<std::string>& extraNames) {
    static const char* const kBuiltin[] = {"--frames",    "--data-dir", "--script",       "--lang",
                                           "--resources", "--log-file", "--window-scale", "--frame-stats"};
    if (std::find(std::begin(kBuiltin), std::end(kBuiltin), arg) != std::end(kBuiltin)) {
        return true;
    }
    return arg.size() > 2 && arg.compare(0, 2, "--") == 0 &&
           std::find(extraNames.begin(), extraNames.end(), arg.substr(2)) != extraNames.end();
}

// Expects an option that isValueOption() has accepted, so whatever matches no branch is one of the
// game's. A bad value is reported through error. The resource folder goes to a separate string
// because the final roots also depend on the language.
void applyOption(RunnerOptions& o, const std::string& arg, const std::string& value, std::string& resources,
                 std::string& error) {
    if (arg == "--frames") {
        // parseCount() takes digits only, so "--frames -1" is refused: running without a limit
        // means leaving the option out.
        if (!parseCount(value, o.frames)) {
            error = "bad frame count " + clipForMessage(value);
        }
    } else if (arg == "--lang") {
        if (std::find(std::begin(kLanguages), std::end(kLanguages), value) == std::end(kLanguages)) {
            error = "unknown language " + clipForMessage(value) + " (jp, cn, tw, kr or us)";
        } else {
            o.lang = value;
        }
    } else if (arg == "--data-dir") {
        // An empty value would quietly mean the default folder: the player's own save.
        if (value.empty()) {
            error = "--data-dir needs a folder, not an empty value";
        }
        o.dataDir = value;
    } else if (arg == "--script") {
        o.scriptPath = value;
    } else if (arg == "--resources") {
        resources = value;
    } else if (arg == "--log-file") {
        o.logFile = value;
    } else if (arg == "--window-scale") {
        if (!parseWindowScale(value, o.windowScale)) {
            error = "bad window scale '" + clipForMessage(value) + "' (a decimal from 0.1 to 8, like 1.5)";
        }
    } else if (arg == "--frame-stats") {
        o.frameStatsPath = value;
    } else {
        // "--seed 7" is stored as extra["seed"] = "7"; when an option is repeated, the last value
        // stays.
        o.extra[arg.substr(2)] = value;
    }
}

// The options without a value.
bool applyFlag(RunnerOptions& o, const std::string& arg) {
    if (arg == "--headless") {
        o.headless = true;
    } else if (arg == "--fullscreen") {
        o.fullscreen = true;
    } else {
        return false;
    }
    return true;
}

}  // namespace

// Reads the arguments from left to right and stops at the first bad one with a message on stderr.
// Options read before it stay applied, so after false the caller should not go on to run().
bool Runner::parse(int argc, char** argv) {
    const char* prog = argc > 0 ? argv[0] : "runner";
    std::string resources;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (applyFlag(options_, arg)) {
            continue;
        }
        std::string error;
        if (!isValueOption(arg, optionNames_)) {
            error = "unknown option " + clipForMessage(arg);
        } else if (i + 1 >= argc) {
            error = arg + " needs a value";
        } else {
            // The next argument is taken as the value even when it starts with dashes: "--script
            // --headless" names a script called "--headless".
            applyOption(options_, arg, argv[++i], resources, error);
        }
        if (!error.empty()) {
            std::fprintf(stderr, "%s: %s\n", prog, error.c_str());
            return false;
        }
    }
    // Silently dropped, they would leave a headless run looking like a windowed one.
    if (options_.headless && (options_.fullscreen || options_.windowScale > 0.0)) {
        std::fprintf(stderr, "%s: --fullscreen and --window-scale are for the window, not --headless\n",
                     prog);
        return false;
    }
    // Without --resources, a root already set in the options is kept, and failing that the current
    // folder is used.
    if (resources.empty()) {
        resources = options_.resourceRoots.empty() ? "." : options_.resourceRoots.front();
    }
    // Built after the loop so --lang and --resources can come in either order. "res" with language
    // "us" gives "res" and "res/lang/us".
    options_.resourceRoots = {resources, resources + "/lang/" + options_.lang};
    return true;
}

}  // namespace eng
