#include "play/Odds.hpp"

#include "play/Paytable.hpp"

#include <array>
#include <cmath>
#include <cstddef>

namespace play {
namespace {

// C(n, k) for n <= 80 and k <= 20 by Pascal's rule: only additions, and the largest entry,
// C(80, 20) = 3,535,316,142,212,174,320, fits in 64 bits.
using Choose = std::array<std::array<std::uint64_t, kBallsDrawn + 1>, kBoardNumbers + 1>;

constexpr Choose makeChoose() {
    Choose c{};
    for (std::size_t n = 0; n <= kBoardNumbers; ++n) {
        c[n][0] = 1;
        for (std::size_t k = 1; k <= kBallsDrawn && k <= n; ++k)
            c[n][k] = c[n - 1][k - 1] + c[n - 1][k]; // C(n - 1, n) is 0
    }
    return c;
}

constexpr Choose kChoose = makeChoose();
static_assert(kChoose[80][20] == 3'535'316'142'212'174'320ULL);

std::uint64_t choose(int n, int k) {
    if (n < 0 || n > kBoardNumbers || k < 0 || k > kBallsDrawn || k > n)
        return 0;
    return kChoose[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)];
}

} // namespace

int gamePay(int spots, int hits, bool lastBallHit) {
    const int base = pay(spots, hits);
    return base > 0 && lastBallHit ? base * kSurgeMultiplier : base;
}

std::uint64_t allDraws() { return choose(kBoardNumbers, kBallsDrawn); }

std::uint64_t drawsWithHits(int spots, int hits) {
    if (spots < 0 || spots > kBallsDrawn || hits < 0 || hits > spots)
        return 0;
    // At most C(80, 20) in all, so the product cannot overflow.
    return choose(spots, hits) * choose(kBoardNumbers - spots, kBallsDrawn - hits);
}

long double hitChance(int spots, int hits) {
    return static_cast<long double>(drawsWithHits(spots, hits)) /
           static_cast<long double>(allDraws());
}

long double lastBallHitChance(int hits) {
    if (hits <= 0)
        return 0;
    return static_cast<long double>(hits) / kBallsDrawn;
}

SpotOdds spotOdds(int spots) {
    SpotOdds odds;
    if (spots < kMinSpots || spots > kMaxSpots)
        return odds;
    long double squares = 0;
    for (int hits = 0; hits <= spots; ++hits) {
        const long double chance = hitChance(spots, hits);
        const long double onMark = chance * lastBallHitChance(hits);
        const long double offMark = chance - onMark;
        const auto plain = static_cast<long double>(gamePay(spots, hits, false));
        const auto surged = static_cast<long double>(gamePay(spots, hits, true));
        odds.returnWithoutSurge += chance * plain;
        odds.returnToPlayer += offMark * plain + onMark * surged;
        squares += offMark * plain * plain + onMark * surged * surged;
        odds.lastBallOnMarkChance += onMark;
        if (wins(spots, hits)) {
            odds.winChance += chance;
            odds.surgeWinChance += onMark;
        }
    }
    odds.returnDeviation = std::sqrt(squares - odds.returnToPlayer * odds.returnToPlayer);
    odds.surgeShareOfWins = odds.surgeWinChance / odds.winChance;
    return odds;
}

} // namespace play
