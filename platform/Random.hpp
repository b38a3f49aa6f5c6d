// The game's one source of chance: a 64-bit Mersenne Twister and an unbiased bounded draw.
#pragma once

#include <cstdint>
#include <random>

namespace platform {

class Random {
public:
    explicit Random(std::uint64_t seed = 0) : engine_(seed) {}

    void seed(std::uint64_t seed) { engine_.seed(seed); }

    // A uniform whole number in [low, high], both included; low <= high. The same seed gives the
    // same sequence on every standard library, since no standard distribution is involved.
    std::int64_t uniform(std::int64_t low, std::int64_t high);

    std::uint64_t next() { return engine_(); }

private:
    std::mt19937_64 engine_;
};

// A seed mixed from the wall clock and the system's entropy source.
std::uint64_t seedFromClockAndEntropy();

} // namespace platform
