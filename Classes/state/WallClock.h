// The wall clock as whole Unix seconds in 64 bits: the one place the game
// reads the system's time, and the only one where time_t or long appear.
#pragma once
#include <cstdint>
#include <type_traits>

// The system's seconds and microseconds as whole seconds, truncated toward
// zero. A system whose time_t has 32 bits (32-bit ARM, older C libraries)
// counts on past 2038-01-19 03:14:07 by wrapping to negative: read as
// unsigned, its count goes on to 2106-02-07 06:28:15 instead of jumping back
// to 1901 (a clock before 1970 is none the game is played at).
template <typename Seconds, typename Micros>
int64_t UnixSecondsOf(Seconds seconds, Micros micros) {
    static_assert(std::is_integral_v<Seconds> && std::is_integral_v<Micros>);
    int64_t whole = 0;
    if constexpr (sizeof(Seconds) < sizeof(int64_t)) {
        whole = static_cast<int64_t>(static_cast<std::make_unsigned_t<Seconds>>(seconds));
    } else {
        whole = static_cast<int64_t>(seconds);
    }
    return whole < 0 && micros > 0 ? whole + 1 : whole;
}

// Now by the system's time of day; where the system cannot say (a C library
// that reports the time past its time_t as an error), the last second it
// said, so the clock stands rather than jumping to 1970.
int64_t WallClockSeconds();
