// The renderer's queue order: a key per command made from its global z, and
// a stable sort of the queue by that key that allocates nothing once the
// scratch buffer has grown to the queue's size.
#pragma once
#include <cstdint>
#include <cstring>
#include <vector>

namespace eng {

struct QueueEntry {
    uint32_t key;  // orderKey of the global z
    uint32_t ref;  // what to draw: a quad index, or kCustomCommandBit | command index
};

const uint32_t kCustomCommandBit = 0x80000000u;

// Maps floats to unsigned integers of the same order; -0 and +0 map alike.
inline uint32_t orderKey(float z) {
    if (z == 0.0f) {
        z = 0.0f;
    }
    uint32_t u;
    std::memcpy(&u, &z, sizeof u);
    return (u & 0x80000000u) ? ~u : (u | 0x80000000u);
}

// Stable: entries with equal keys keep their queueing order.
void sortQueue(std::vector<QueueEntry>& entries, std::vector<QueueEntry>& scratch);

}  // namespace eng
