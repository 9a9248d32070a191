// The report's chart: a plotting script run by Debian's Python, which reads
// the CSV and writes the PNG. The simulator only starts it and waits.
#pragma once
#include <string>

namespace simchart {

// Runs `python3 script csv png title` without a shell, so no path or title
// can become a command. False with the reason when it did not succeed.
bool Draw(const std::string& script, const std::string& csv, const std::string& png, const std::string& title,
          std::string& error);

}  // namespace simchart
