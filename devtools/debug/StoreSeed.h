// Seeds the key-value store from a text file before start-up, so a run can
// begin from any saved state. Lines are "KEY int|bool|float VALUE"; an int
// VALUE of "now-N" is the game clock's now minus N seconds; "#" starts a
// comment line.
#pragma once
#include <string>

// Writes every line and flushes; on a bad line nothing is written and error
// names the line number.
bool ApplyStoreSeed(const std::string& path, std::string& error);
// The same for the text of a seed file.
bool ApplyStoreSeedText(const std::string& text, std::string& error);
