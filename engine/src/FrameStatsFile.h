// The runner's --frame-stats file: a CSV row per drawn frame with the
// director's timing of its phases and what the renderer drew. Every row and
// the close are checked: a file that lost rows is no measurement.
#pragma once
#include <cstdio>
#include <string>

namespace eng {

struct FrameStats;

class FrameStatsFile {
public:
    FrameStatsFile() = default;
    ~FrameStatsFile();  // closes the file
    FrameStatsFile(const FrameStatsFile&) = delete;
    FrameStatsFile& operator=(const FrameStatsFile&) = delete;

    // Creates or empties the file and writes the header row; false with the
    // reason when it cannot be written.
    bool open(const std::string& path, std::string& error);
    bool isOpen() const { return file_ != nullptr; }
    // False with the reason once a row could not be written (rows are
    // buffered: a full disk may show some rows later); then it writes no more.
    bool write(unsigned long frame, const FrameStats& stats, std::string& error);
    // Flushes and closes; false with the reason when the rest of the rows did
    // not reach the file. True when nothing is open.
    bool close(std::string& error);

private:
    FILE* file_ = nullptr;
};

}  // namespace eng
