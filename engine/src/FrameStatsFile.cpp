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

// A path that stat cannot read counts as no folder, so a new file passes and fopen reports the
// other failures.
bool isFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

// A failure here has nobody to go to: call close() first to hear of lost rows, after which this
// call finds nothing open.
FrameStatsFile::~FrameStatsFile() {
    std::string ignored;
    close(ignored);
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

bool FrameStatsFile::write(unsigned long frame, const FrameStats& s, std::string& error) {
    // With no file open a row passes as written, so a failure is reported once and later calls
    // return true.
    if (!file_) {
        return true;
    }
    // Rounded first because %.0f alone takes halves to the even number: 2.5 would print as 2, not
    // 3.
    if (printC(file_, "%lu,%.3f,%.3f,%.3f,%.3f,%u,%u,%.0f\n", frame, s.updateMs, s.visitMs, s.submitMs,
               s.presentMs, s.quads, s.drawCalls, std::round(s.pixels))) {
        return true;
    }
    // Read before fclose, which may overwrite errno.
    error = std::strerror(errno);
    std::fclose(file_);
    file_ = nullptr;
    return false;
}

bool FrameStatsFile::close(std::string& error) {
    if (!file_) {
        return true;
    }
    const bool flushed = std::fflush(file_) == 0;
    const int flushError = errno;
    // Closed even after a failed flush, so the handle is released either way.
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (flushed && closed) {
        return true;
    }
    error = std::strerror(flushed ? errno : flushError);
    return false;
}

}  // namespace eng
