// Reading and checking the runner's script files.
#include "RunnerScript.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "eng/Log.h"
#include "eng/NumberText.h"

namespace eng {

namespace {

bool parseCoordinate(const std::string& text, float& out) {
    return parseDecimal(text, out);
}

// Extraction skips any run of whitespace, so tabs, repeated spaces and the \r of a CRLF line give
// no empty words, and a blank line gives an empty list.
std::vector<std::string> splitWords(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    std::string w;
    while (in >> w) {
        words.push_back(w);
    }
    return words;
}

}  // namespace

bool parseCount(const std::string& text, int& out) {
    // Nine digits keep the largest value, 999999999, inside a 32-bit int, so atoi cannot overflow.
    // Signs and spaces are refused, "007" gives 7, and out is left alone on failure.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    out = std::atoi(text.c_str());
    return true;
}

bool readScript(const std::string& path, std::vector<ScriptLine>& lines, std::string& error) {
    // A folder opens as a stream that reads nothing: it would pass as an empty script.
    std::error_code ec;
    // With the error code the check does not throw: a missing path counts as no folder and fails
    // at the open below.
    if (std::filesystem::is_directory(path, ec)) {
        error = clipForMessage(path) + " is a folder, not a script file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + clipForMessage(path);
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    parseScript(text.str(), lines);
    return true;
}

void parseScript(const std::string& text, std::vector<ScriptLine>& lines) {
    std::istringstream in(text);
    std::string raw;
    // The number goes up for skipped lines too, so it matches the line in the file.
    for (int number = 1; std::getline(in, raw); ++number) {
        // Without a '#', find gives npos and substr keeps the whole line. "tap 10 20 # go" becomes
        // the name tap with the arguments 10 and 20.
        std::vector<std::string> words = splitWords(raw.substr(0, raw.find('#')));
        if (words.empty()) {
            continue;
        }
        ScriptLine line;
        line.number = number;
        line.name = words[0];
        line.args.assign(words.begin() + 1, words.end());
        lines.push_back(line);
    }
}

int builtinArity(const std::string& name) {
    static const std::map<std::string, int> arity = {
        {"wait", 1},       {"down", 2},       {"move", 2},  {"up", 2},   {"tap", 2},        {"key", 1},
        {"background", 0}, {"foreground", 0}, {"clock", 1}, {"quit", 0}, {"screenshot", 1},
    };
    auto it = arity.find(name);
    return it == arity.end() ? -1 : it->second;
}

bool checkBuiltin(ScriptLine& line, std::string& error) {
    int arity = builtinArity(line.name);
    // An unknown name has arity -1, which no argument count equals, so the args[0] reads below are
    // reached only when that argument exists.
    if (static_cast<int>(line.args.size()) != arity) {
        error = line.name + " takes " + std::to_string(arity) + (arity == 1 ? " argument" : " arguments");
        return false;
    }
    const std::string& n = line.name;
    // For "clock +90" the plus is cut off and count becomes 90; a bare "+" leaves an empty text,
    // which parseCount refuses. Arity 2 picks out down, move, up and tap.
    if (n == "wait" && !parseCount(line.args[0], line.count)) {
        error = "bad frame count '" + clipForMessage(line.args[0]) + "'";
    } else if (n == "clock" && (line.args[0][0] != '+' || !parseCount(line.args[0].substr(1), line.count))) {
        error = "bad clock step '" + clipForMessage(line.args[0]) + "' (want +SECONDS)";
    } else if (n == "key" && line.args[0] != "back") {
        error = "unknown key '" + clipForMessage(line.args[0]) + "'";
    } else if (arity == 2 && !(parseCoordinate(line.args[0], line.point.x) &&
                               parseCoordinate(line.args[1], line.point.y))) {
        error = "bad coordinates '" + clipForMessage(line.args[0] + " " + line.args[1]) + "'";
    }
    // The result is read from error, so the caller must pass it in empty.
    return error.empty();
}

}  // namespace eng
