// The runner's command line: the built-in options and the game's own
// "--name VALUE" options. Outside text in a message is clipped, so a huge
// argument gives a line of normal length.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "RunnerScript.h"
#include "WindowSize.h"
#include "eng/Log.h"
#include "eng/Runner.h"

namespace eng {

namespace {

// "a", "a or b", "a, b or c".
std::string spokenList(const std::vector<std::string>& words) {
    std::string text;
    for (size_t i = 0; i < words.size(); ++i) {
        text += (i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + words[i];
    }
    return text;
}

// A game without languages has no --lang to give.
bool isValueOption(const RunnerOptions& o, const std::string& arg,
                   const std::vector<std::string>& extraNames) {
    static const char* const kBuiltin[] = {"--frames",   "--data-dir",     "--script",      "--resources",
                                           "--log-file", "--window-scale", "--frame-stats", "--renderer"};
    if (std::find(std::begin(kBuiltin), std::end(kBuiltin), arg) != std::end(kBuiltin) ||
        (arg == "--lang" && !o.languages.empty())) {
        return true;
    }
    return arg.size() > 2 && arg.compare(0, 2, "--") == 0 &&
           std::find(extraNames.begin(), extraNames.end(), arg.substr(2)) != extraNames.end();
}

void applyOption(RunnerOptions& o, const std::string& arg, const std::string& value, std::string& resources,
                 std::string& error) {
    if (arg == "--frames") {
        if (!parseCount(value, o.frames)) {
            error = "bad frame count " + clipForMessage(value);
        }
    } else if (arg == "--lang") {
        if (std::find(o.languages.begin(), o.languages.end(), value) == o.languages.end()) {
            error = "unknown language " + clipForMessage(value) + " (" + spokenList(o.languages) + ")";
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
    } else if (arg == "--renderer") {
        if (value != "gl" && value != "sdl") {
            error = "unknown renderer " + clipForMessage(value) + " (gl or sdl)";
        }
        o.sdlRenderer = value == "sdl";
    } else {
        o.extra[arg.substr(2)] = value;
    }
}

// The options without a value.
bool applyFlag(RunnerOptions& o, const std::string& arg) {
    if (arg == "--headless") {
        o.headless = true;
    } else if (arg == "--fullscreen") {
        o.fullscreen = true;
    } else if (arg == "--verbose") {
        o.verbose = true;
    } else if (arg == "--help") {
        o.help = true;
    } else if (arg == "--version") {
        o.version = true;
    } else {
        return false;
    }
    return true;
}

// Well-formed UTF-8: no stray or missing continuation bytes, no overlong
// forms, no surrogates, nothing above U+10FFFF.
bool isUtf8(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        size_t n = c < 0x80                 ? 0
                   : c >= 0xC2 && c <= 0xDF ? 1
                   : c >= 0xE0 && c <= 0xEF ? 2
                   : c >= 0xF0 && c <= 0xF4 ? 3
                                            : 9;
        if (n == 9 || text.size() - i <= n) {  // a lead byte that is none, or too few bytes after it
            return false;
        }
        unsigned char second = n ? static_cast<unsigned char>(text[i + 1]) : 0x80;
        if ((c == 0xE0 && second < 0xA0) || (c == 0xED && second > 0x9F) || (c == 0xF0 && second < 0x90) ||
            (c == 0xF4 && second > 0x8F)) {
            return false;
        }
        for (size_t k = 1; k <= n; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += n + 1;
    }
    return true;
}

// Bytes outside printable ASCII as \xNN, so that the message itself is text.
std::string escaped(const std::string& text) {
    std::string out;
    for (unsigned char c : clipForMessage(text)) {
        char hex[5];
        std::snprintf(hex, sizeof hex, "\\x%02X", c);
        out += c >= 0x20 && c < 0x7F ? std::string(1, static_cast<char>(c)) : std::string(hex);
    }
    return out;
}

// The folder FileUtils makes the default from, as it reads the environment;
// "" when the environment names none.
std::string defaultDataHome() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (xdg && xdg[0] == '/') {
        return xdg;
    }
    return home && home[0] != '\0' ? home : "";
}

// Without a folder the environment names, the default would be the current
// folder: a save wherever the program happened to start, and a new game when
// it starts elsewhere. A path that is not UTF-8 cannot be handed to the host,
// whose strings are Unicode: it would write somewhere else.
bool dataFolderError(const RunnerOptions& o, std::string& error) {
    std::string folder = o.dataDir.empty() ? defaultDataHome() : o.dataDir;
    if (folder.empty()) {
        error =
            "no data folder: neither XDG_DATA_HOME (an absolute path) nor HOME is set; name one with "
            "--data-dir DIR";
        return false;
    }
    std::error_code ec;
    std::string full = std::filesystem::absolute(folder, ec).string();
    if (!isUtf8(ec ? folder : full)) {
        error = "the data folder's path is not UTF-8 (" + escaped(ec ? folder : full) +
                "); choose one whose path is with --data-dir DIR";
        return false;
    }
    return true;
}

}  // namespace

bool Runner::checkDataFolder() const {
    std::string error;
    if (dataFolderError(options_, error)) {
        return true;
    }
    std::fprintf(stderr, "%s: %s\n", prog_.c_str(), error.c_str());
    return false;
}

bool Runner::openLog() {
    setLogVerbose(options_.verbose);
    if (options_.logFile != openedLogFile_) {
        logFileOpened_ = setLogFile(options_.logFile);
        openedLogFile_ = options_.logFile;
        if (!logFileOpened_) {
            std::fprintf(stderr, "log: cannot open %s: the run ends with exit code 2\n",
                         clipForMessage(options_.logFile).c_str());
        }
    }
    return logFileOpened_;
}

bool Runner::parse(int argc, char** argv) {
    prog_ = argc > 0 ? argv[0] : "runner";
    const char* prog = prog_.c_str();
    std::string resources;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (applyFlag(options_, arg)) {
            if (options_.help || options_.version) {
                return true;  // the rest is not read: the caller prints its answer and ends
            }
            continue;
        }
        std::string error;
        if (!isValueOption(options_, arg, optionNames_)) {
            error = "unknown option " + clipForMessage(arg);
        } else if (i + 1 >= argc) {
            error = arg + " needs a value";
        } else {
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
    if (resources.empty()) {
        resources = options_.resourceRoots.empty() ? "." : options_.resourceRoots.front();
    }
    options_.resourceRoots = options_.resourceRootsFor ? options_.resourceRootsFor(resources, options_.lang)
                                                       : std::vector<std::string>{resources};
    return true;
}

}  // namespace eng
