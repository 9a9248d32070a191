// The runner's script files: reading lines and checking the built-in
// commands before the run starts. The runner plays them.
#pragma once
#include <string>
#include <vector>

#include "eng/Types.h"

namespace eng {

struct ScriptLine {
    int number = 0;                 // 1-based line in the file
    std::string name;               // the command
    std::vector<std::string> args;  // the rest of the line split at spaces
    int count = 0;                  // wait N, clock +S
    Vec2 point;                     // down, move, up, tap: design units
};

// Every command line of the file, comments and blank lines dropped; false
// with a message when the file cannot be read or is a folder.
bool readScript(const std::string& path, std::vector<ScriptLine>& lines, std::string& error);
// The same for a script's text.
void parseScript(const std::string& text, std::vector<ScriptLine>& lines);
// Arguments of a built-in command; -1 when the name is not one.
int builtinArity(const std::string& name);
// Checks a built-in line and fills its count or point; false with a message.
bool checkBuiltin(ScriptLine& line, std::string& error);
// A non-negative decimal integer of at most nine digits.
bool parseCount(const std::string& text, int& out);

}  // namespace eng
