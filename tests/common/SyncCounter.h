// Counts the process's fsync and fdatasync calls on their way to the C
// library. Include it in exactly one source file of a program that exports
// its symbols (ENABLE_EXPORTS): the libraries' calls, SQLite's among them,
// then come here first.
#pragma once
#include <dlfcn.h>

#include <atomic>

namespace sync_counter {

inline std::atomic<long> syncs{0};

template <typename Fn>
Fn real(const char* name) {
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

}  // namespace sync_counter

extern "C" int fsync(int fd) {
    static auto real = sync_counter::real<int (*)(int)>("fsync");
    ++sync_counter::syncs;
    return real(fd);
}

extern "C" int fdatasync(int fd) {
    static auto real = sync_counter::real<int (*)(int)>("fdatasync");
    ++sync_counter::syncs;
    return real(fd);
}
