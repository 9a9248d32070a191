// The machine's floor for a frame's fill: the CPU writing as many pixels as
// the frame covers into a full frame, each blended over what is there
// (premultiplied source over), on two threads, vectorised where the CPU can.
// Every pixel is blended, opaque ones too: a floor a little above the
// least the fill could cost.
#pragma once
#include <cstdint>
#include <thread>
#include <vector>

#include "BenchKit.h"

namespace bench {

class FillFloor {
public:
    FillFloor() : frame_(kBytes), source_(kBytes), inverse_(kBytes) {
        for (size_t i = 0; i < kBytes; i += 4) {
            auto alpha = uint8_t((i / 4 * 37) % 256);
            for (size_t c = 0; c < 4; ++c) {
                source_[i + c] = uint8_t(c == 3 ? alpha : (alpha * (i / 4 % 200)) / 255);
                inverse_[i + c] = uint8_t(255 - alpha);
            }
        }
    }

    // Milliseconds to blend that many pixels: the median of a few runs.
    double ms(double pixels) {
        std::vector<double> runs;
        for (int i = 0; i < 15; ++i) {
            Clock::time_point t = Clock::now();
            fill(size_t(pixels));
            runs.push_back(usSince(t) / 1000.0);
        }
        return summarise(runs).median;
    }

private:
    static const size_t kBytes = size_t(kFrameW) * kFrameH * 4;

    void fill(size_t pixels) {
        size_t half = pixels / 2;
        std::thread other([this, half] { blendRun(half, kBytes / 2); });
        blendRun(pixels - half, 0);
        other.join();
    }

    // Pixels written from byte start on, wrapping within the frame.
    void blendRun(size_t pixels, size_t start) {
        size_t bytes = pixels * 4, at = start % kBytes;
        while (bytes > 0) {
            size_t n = std::min(bytes, kBytes - at);
            if (avx2_) {
                blendAvx2(frame_.data() + at, source_.data() + at, inverse_.data() + at, n);
            } else {
                blendPlain(frame_.data() + at, source_.data() + at, inverse_.data() + at, n);
            }
            bytes -= n;
            at = 0;
        }
    }

    __attribute__((always_inline)) static inline void blendBody(uint8_t* d, const uint8_t* s,
                                                                const uint8_t* inv, size_t n) {
        for (size_t i = 0; i < n; ++i) {
            d[i] = uint8_t(s[i] + ((unsigned(d[i]) * inv[i] + 255u) >> 8));
        }
    }
    __attribute__((target("avx2"), optimize("O3"))) static void blendAvx2(uint8_t* d, const uint8_t* s,
                                                                          const uint8_t* inv, size_t n) {
        blendBody(d, s, inv, n);
    }
    __attribute__((optimize("O3"))) static void blendPlain(uint8_t* d, const uint8_t* s, const uint8_t* inv,
                                                           size_t n) {
        blendBody(d, s, inv, n);
    }

    bool avx2_ = __builtin_cpu_supports("avx2");
    std::vector<uint8_t> frame_, source_, inverse_;
};

}  // namespace bench
