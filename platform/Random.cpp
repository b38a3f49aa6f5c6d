#include "platform/Random.hpp"

#include <chrono>

namespace platform {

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
