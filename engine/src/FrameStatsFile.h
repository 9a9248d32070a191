// The runner's --frame-stats file: a CSV row per drawn frame with the
// director's timing of its phases and what the renderer drew.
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
    void write(unsigned long frame, const FrameStats& stats);

private:
    FILE* file_ = nullptr;
};

}  // namespace eng
