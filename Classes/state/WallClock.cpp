// WallClockSeconds: the system's time of day, read once a call.
#include "state/WallClock.h"

#include <sys/time.h>

#include <atomic>

int64_t WallClockSeconds() {
    static std::atomic<int64_t> last{0};
    timeval tv{};
    if (gettimeofday(&tv, nullptr) != 0)
        return last.load();
    const int64_t now = UnixSecondsOf(tv.tv_sec, tv.tv_usec);
    last.store(now);
    return now;
}
