#include "play/Paytable.hpp"

#include <array>

namespace play {
namespace {

// kPays[spots][hits]; rows 0 and 1 are never played.
constexpr std::array<std::array<int, 11>, 11> kPays = {{
    {},
    {},
    {0, 0, 11},
    {0, 0, 2, 26},
    {0, 0, 1, 5, 61},
    {0, 0, 0, 2, 20, 230},
    {0, 0, 0, 1, 5, 65, 500},
    {0, 0, 0, 1, 2, 14, 140, 1250},
    {0, 0, 0, 0, 2, 7, 41, 600, 2500},
    {0, 0, 0, 0, 1, 4, 20, 150, 1000, 3750},
    {0, 0, 0, 0, 1, 2, 7, 45, 500, 1750, 5000},
}};

constexpr std::array<int, 11> kJackpotHits = {0, 0, 0, 0, 0, 0, 6, 7, 8, 9, 9};

bool validSpots(int spots) { return spots >= kMinSpots && spots <= kMaxSpots; }

} // namespace

int pay(int spots, int hits) {
    if (!validSpots(spots) || hits < 0 || hits > spots)
        return 0;
    return kPays[static_cast<std::size_t>(spots)][static_cast<std::size_t>(hits)];
}

int leastWinningHits(int spots) {
    if (!validSpots(spots))
        return 0;
    for (int hits = 0; hits <= spots; ++hits)
        if (pay(spots, hits) > 0)
            return hits;
    return 0;
}

int jackpotHits(int spots) {
    return validSpots(spots) ? kJackpotHits[static_cast<std::size_t>(spots)] : 0;
}

bool wins(int spots, int hits) { return pay(spots, hits) > 0; }

} // namespace play
