// Saturating arithmetic for stored times and counts: they are outside input,
// so sums and differences are taken in 64 bits and kept in range.
#pragma once
#include <algorithm>
#include <climits>
#include <cstdint>

// Times are whole Unix seconds in 64 bits, kept within +-2^53 s (some 285
// million years either way): a double holds each exactly (the store, the
// dump), and sums and differences of a few never overflow.
constexpr int64_t kTimeLimit = int64_t{1} << 53;

inline int64_t SaturateToTime(int64_t v) {
    return std::clamp<int64_t>(v, -kTimeLimit, kTimeLimit);
}

inline int SaturateToInt(int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX));
}

// A count grown by n, kept within 0..max.
inline int AddToCount(int count, int64_t n, int max) {
    return static_cast<int>(std::clamp<int64_t>(int64_t{count} + n, 0, max));
}
