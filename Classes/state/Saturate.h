// Saturating arithmetic for stored times and counts: they are outside input,
// so sums and differences are taken in 64 bits and kept in range.
#pragma once
#include <algorithm>
#include <climits>
#include <cstdint>

inline int SaturateToInt(int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX));
}

// A count grown by n, kept within 0..max.
inline int AddToCount(int count, int64_t n, int max) {
    return static_cast<int>(std::clamp<int64_t>(int64_t{count} + n, 0, max));
}
