// The data folder's lock: flock, not fcntl, since fcntl locks of a process
// all go when it closes any descriptor of the file.
#include "StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eng {

namespace {

std::string readHolder(int fd) {
    char text[32] = {};
    ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    std::string pid(text, n > 0 ? static_cast<size_t>(n) : 0);
    return pid.find_first_not_of("0123456789") == std::string::npos ? pid : std::string();
}

void writeHolder(int fd) {
    std::string pid = std::to_string(::getpid());
    // Only a hint for a message: a failed write leaves the lock as good.
    bool written = ::ftruncate(fd, 0) == 0 &&
                   ::pwrite(fd, pid.data(), pid.size(), 0) == static_cast<ssize_t>(pid.size());
    static_cast<void>(written);
}

}  // namespace

StoreLock::StoreLock(const std::string& path) {
    // Non-blocking: a FIFO in its place must not stop the start.
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        detail_ = fd_ < 0 ? std::strerror(errno) : "not a regular file";
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::HELD;
        writeHolder(fd_);
    } else if (errno == EWOULDBLOCK) {
        state_ = State::BUSY;
        detail_ = readHolder(fd_);
    } else {
        detail_ = std::strerror(errno);
    }
}

StoreLock::~StoreLock() {
    if (fd_ >= 0) {
        ::close(fd_);  // closing drops the lock
    }
}

}  // namespace eng
