// The one serial behind every host handle.
#include "platform/HostHandleSerial.h"

#include <atomic>
#include <climits>

namespace tavin {

namespace {
std::atomic<int> lastHandle{0};
}

int HostHandleSerial::next() {
    int last = lastHandle.load();
    int handle = 0;
    do {
        handle = last == INT_MAX ? 1 : last + 1;
    } while (!lastHandle.compare_exchange_weak(last, handle));
    return handle;
}

}  // namespace tavin
