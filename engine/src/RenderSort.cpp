// Stable ordering of the render queue. Most frames queue long runs of equal
// or rising z, so an ordered queue is detected and left alone; otherwise a
// least-significant-digit radix sort (stable by construction) skips the
// bytes every key shares.
#include "RenderSort.h"

#include <cstring>

namespace eng {

namespace {

const size_t kInsertionLimit = 48;  // below this, insertion sort beats four passes

bool isOrdered(const std::vector<QueueEntry>& e) {
    for (size_t i = 1; i < e.size(); ++i) {
        if (e[i].key < e[i - 1].key) {
            return false;
        }
    }
    return true;
}

void insertionSort(std::vector<QueueEntry>& e) {
    for (size_t i = 1; i < e.size(); ++i) {
        QueueEntry x = e[i];
        size_t j = i;
        for (; j > 0 && e[j - 1].key > x.key; --j) {
            e[j] = e[j - 1];
        }
        e[j] = x;
    }
}

void radixSort(std::vector<QueueEntry>& entries, std::vector<QueueEntry>& scratch) {
    size_t n = entries.size();
    scratch.resize(n);
    uint32_t counts[4][256];
    std::memset(counts, 0, sizeof counts);
    for (const QueueEntry& e : entries) {
        for (int b = 0; b < 4; ++b) {
            ++counts[b][(e.key >> (8 * b)) & 0xFFu];
        }
    }
    QueueEntry* src = entries.data();
    QueueEntry* dst = scratch.data();
    for (int b = 0; b < 4; ++b) {
        uint32_t* c = counts[b];
        if (c[(src[0].key >> (8 * b)) & 0xFFu] == n) {
            continue;  // every key shares this byte
        }
        uint32_t sum = 0;
        for (int i = 0; i < 256; ++i) {
            uint32_t k = c[i];
            c[i] = sum;
            sum += k;
        }
        for (size_t i = 0; i < n; ++i) {
            dst[c[(src[i].key >> (8 * b)) & 0xFFu]++] = src[i];
        }
        QueueEntry* t = src;
        src = dst;
        dst = t;
    }
    if (src != entries.data()) {
        entries.swap(scratch);
    }
}

}  // namespace

void sortQueue(std::vector<QueueEntry>& entries, std::vector<QueueEntry>& scratch) {
    if (entries.size() < 2 || isOrdered(entries)) {
        return;
    }
    if (entries.size() < kInsertionLimit) {
        insertionSort(entries);
        return;
    }
    radixSort(entries, scratch);
}

}  // namespace eng
