// Frame statistics as CSV: times in milliseconds with microsecond digits,
// pixels as whole numbers.
#include "FrameStatsFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstring>

#include "eng/FrameStats.h"
#include "eng/NumberText.h"

namespace eng {

namespace {

const char* const kHeader = "frame,update_ms,visit_sort_ms,submit_ms,present_ms,quads,draw_calls,pixels\n";

bool isFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

FrameStatsFile::~FrameStatsFile() {
    if (file_) {
        std::fclose(file_);
    }
}

bool FrameStatsFile::open(const std::string& path, std::string& error) {
    if (path.empty() || isFolder(path)) {
        error = path.empty() ? "an empty path" : "a folder";
        return false;
    }
    file_ = std::fopen(path.c_str(), "w");
    if (!file_ || std::fputs(kHeader, file_) < 0) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

void FrameStatsFile::write(unsigned long frame, const FrameStats& s) {
    if (!file_) {
        return;
    }
    printC(file_, "%lu,%.3f,%.3f,%.3f,%.3f,%u,%u,%.0f\n", frame, s.updateMs, s.visitMs, s.submitMs,
           s.presentMs, s.quads, s.drawCalls, std::round(s.pixels));
}

}  // namespace eng
