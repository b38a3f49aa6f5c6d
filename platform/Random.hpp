// The game's one source of chance: a 64-bit Mersenne Twister and an unbiased bounded draw.
#pragma once

#include <cassert>
#include <cstdint>
#include <random>

namespace platform {

class Random {
public:
    explicit Random(std::uint64_t seed = 0) : engine_(seed) {}

    void seed(std::uint64_t seed) { engine_.seed(seed); }

    // A uniform whole number in [low, high], both included; low <= high. The same seed gives the
    // same sequence on every standard library, since no standard distribution is involved.
    // Defined here so that a constant range compiles to a multiply in place of two divisions:
    // the odds simulator draws over a hundred million balls a second through it.
    std::int64_t uniform(std::int64_t low, std::int64_t high) {
        assert(low <= high);
        const std::uint64_t span =
            static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low);
        if (span == UINT64_MAX)
            return static_cast<std::int64_t>(next());
        const std::uint64_t range = span + 1;
        // Rejection sampling: only draws below a whole number of ranges are kept, so that no
        // result is favoured by the incomplete block at the top of the 64-bit space.
        const std::uint64_t accepted = (UINT64_MAX / range) * range;
        std::uint64_t draw = next();
        while (draw >= accepted)
            draw = next();
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(low) + draw % range);
    }

    std::uint64_t next() { return engine_(); }

private:
    std::mt19937_64 engine_;
};

// A seed mixed from the wall clock and the system's entropy source.
std::uint64_t seedFromClockAndEntropy();

} // namespace platform
