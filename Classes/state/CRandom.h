// The game's one random source: a Mersenne Twister with inclusive integer
// draws and half-open float draws. Only GameManager owns an instance.
#pragma once
#include <cstdint>
#include <random>

class CRandom {
public:
    // Seeded from the system random device, so every run differs.
    CRandom();

    // Uniform in [low, high], both ends included.
    int GetRandom(int low, int high);
    // Uniform in [low, high): the upper end is never returned.
    float GetRandom(float low, float high);

    // Replaces the whole engine state, for reproducible runs and tests.
    void Seed(uint32_t seed);
    // The next raw output without consuming it: a cheap fingerprint of the
    // generator state for state dumps.
    uint32_t PeekNext() const;

private:
    std::mt19937 engine;  // standard MT19937 parameters
};
