#include "SaveEvents.hpp"

#include "platform/Random.hpp"
#include "play/Money.hpp"
#include "play/Settlement.hpp"

#include <algorithm>

namespace save_tests {

using state::SaveKey;

namespace {

double nextDenomination(double denom) {
    const double order[] = {1, 5, 10, 25, 50};
    const auto* const at = std::find(std::begin(order), std::end(order), denom);
    return at == std::end(order) || at + 1 == std::end(order) ? order[0] : *(at + 1);
}

// A finished game settled by the game's own evaluation: random spots, hits, bet and last ball.
std::vector<SaveKey> evaluate(state::GameState& s, platform::Random& random) {
    const int spots = static_cast<int>(random.uniform(2, 10));
    const int hits = static_cast<int>(random.uniform(0, spots));
    const bool lastBallHit = hits > 0 && random.uniform(0, 3) == 0;
    s.numberspicked = spots;
    s.hit = hits;
    s.bet = static_cast<double>(random.uniform(1, 10));
    s.denom2 = play::denom2For(s.denom);
    for (int k = 1; k <= 80; ++k) {
        const auto spot = k > spots   ? state::SpotState::Unmarked
                          : k <= hits ? state::SpotState::Hit
                                      : state::SpotState::Marked;
        s.n[static_cast<std::size_t>(k)] = static_cast<double>(spot);
    }
    s.n[80] = static_cast<double>(state::SpotState::Drawn);
    s.last = lastBallHit ? 1 : 80;
    s.paid = 0;
    s.egg1 = 0;
    return play::settleGame(s).keys;
}

} // namespace

std::vector<SaveKey> playSaveEvent(state::GameState& s, std::uint64_t seed, std::uint64_t index) {
    platform::Random random(seed ^ (index * 0x9e3779b97f4a7c15ULL));
    const std::int64_t kind = random.uniform(0, 99);
    if (kind < 4) {
        s.denom = nextDenomination(s.denom);
        return {SaveKey::denom};
    }
    if (kind < 6) {
        s.music = s.music == 2 ? 1 : 2;
        return {SaveKey::music};
    }
    if (kind < 8) {
        s.theme = s.theme == 2 ? 1 : 2;
        return {SaveKey::theme};
    }
    if (kind < 10) {
        s.speedpick = s.speedpick >= 3 ? 1 : s.speedpick + 1;
        return {SaveKey::speedpick};
    }
    if (kind < 12) {
        if (s.firstlaunch == 0) { // the statistics screen's first visit
            s.firstlaunch = 1;
            s.credit = 100;
            return {SaveKey::firstlaunch, SaveKey::credit};
        }
        s.firstlaunch += 1; // a program start
        return {SaveKey::firstlaunch};
    }
    if (kind < 50) { // an accepted START
        const double denom2 = (s.denom > 0 ? s.denom : 1) / 100;
        if (s.credit < 6)
            s.credit += 100;
        s.credit -= static_cast<double>(random.uniform(1, 10)) * denom2;
        return {SaveKey::credit};
    }
    return evaluate(s, random);
}

} // namespace save_tests
