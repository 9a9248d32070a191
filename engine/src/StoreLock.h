// One game a data folder: an exclusive advisory lock (flock) on a file in
// it, held while the object lives. The kernel drops it when the process
// ends, however it ends, so a killed game never leaves its folder locked.
// The file names the holder's process for the message of the one refused.
#pragma once
#include <string>

namespace eng {

class StoreLock {
public:
    enum class State { HELD, BUSY, FAILED };

    // Tries once, without waiting.
    explicit StoreLock(const std::string& path);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    State state() const { return state_; }
    // BUSY: the holder's process id as its file names it ("" if it does not);
    // FAILED: why the lock could not be tried.
    const std::string& detail() const { return detail_; }

private:
    int fd_ = -1;
    State state_ = State::FAILED;
    std::string detail_;
};

}  // namespace eng
