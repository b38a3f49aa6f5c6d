#include "platform/Random.hpp"

#include <cassert>
#include <chrono>

namespace platform {

std::int64_t Random::uniform(std::int64_t low, std::int64_t high) {
    assert(low <= high);
    const std::uint64_t span = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low);
    if (span == UINT64_MAX)
        return static_cast<std::int64_t>(next());
    const std::uint64_t range = span + 1;
    // Rejection sampling: only draws below a whole number of ranges are kept, so that no result
    // is favoured by the incomplete block at the top of the 64-bit space.
    const std::uint64_t accepted = (UINT64_MAX / range) * range;
    std::uint64_t draw = next();
    while (draw >= accepted)
        draw = next();
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(low) + draw % range);
}

std::uint64_t seedFromClockAndEntropy() {
    std::random_device device;
    const auto ticks = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    const std::uint64_t entropy = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    // splitmix64 finaliser, so nearby clock readings give unrelated seeds
    std::uint64_t z = ticks ^ entropy;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

} // namespace platform
