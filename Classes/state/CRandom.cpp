// CRandom: seeding and the two uniform draws.
#include "state/CRandom.h"

#include <cmath>
#include <utility>

CRandom::CRandom() : engine(5489u) {
    std::random_device device("default");
    engine = std::mt19937(static_cast<uint32_t>(device()));
}

int CRandom::GetRandom(int low, int high) {
    // A reversed range has no defined distribution; callers derive some
    // bounds from stored values, so take the range either way round.
    if (high < low)
        std::swap(low, high);
    return std::uniform_int_distribution<int>(low, high)(engine);
}

float CRandom::GetRandom(float low, float high) {
    if (!(low < high))
        return low;
    float value = std::uniform_real_distribution<float>(low, high)(engine);
    // low + (high - low) * u can round up to high in single precision.
    if (value >= high)
        value = std::nextafter(high, low);
    return value;
}

void CRandom::Seed(uint32_t seed) {
    engine = std::mt19937(seed);
}

uint32_t CRandom::PeekNext() const {
    std::mt19937 copy = engine;
    return static_cast<uint32_t>(copy());
}
