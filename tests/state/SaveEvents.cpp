#include "SaveEvents.hpp"

#include "platform/Random.hpp"

#include <algorithm>

namespace save_tests {

using state::SaveKey;

namespace {

double nextDenomination(double denom) {
    const double order[] = {1, 5, 10, 25, 50};
    const auto* const at = std::find(std::begin(order), std::end(order), denom);
    return at == std::end(order) || at + 1 == std::end(order) ? order[0] : *(at + 1);
}

std::vector<SaveKey> evaluate(state::GameState& s, platform::Random& random) {
    const int spots = static_cast<int>(random.uniform(2, 10));
    const int hits = static_cast<int>(random.uniform(0, spots));
    const double denom2 = (s.denom > 0 ? s.denom : 1) / 100;
    const double bet = static_cast<double>(random.uniform(1, 10));
    const bool lastBallHit = random.uniform(0, 3) == 0;
    const bool won = hits >= 4 || (hits >= 2 && random.uniform(0, 1) == 0);
    std::vector<SaveKey> keys;
    if (won) {
        const double egg = lastBallHit ? 4 : 1;
        const double paid = bet * static_cast<double>(random.uniform(1, 2000)) * egg;
        s.credit += paid * denom2;
        s.wins += 1;
        s.bestwin = std::max(s.bestwin, paid * denom2);
        s.overall += paid * denom2 - bet * denom2;
        s.ballNet(spots) += paid * denom2 - bet * denom2;
        if (lastBallHit) {
            s.bonuscredits += paid * denom2;
            s.bonuswins += 1;
            s.bonus4 += 1;
        }
        keys = {SaveKey::credit, SaveKey::wins, SaveKey::bestwin, SaveKey::overall,
                state::ballNetKey(spots)};
        if (spots == 10) {
            s.ball10games += 1;
            s.ball10Hits(std::max(hits, 4)) += 1;
            keys.push_back(SaveKey::ball10games);
            for (int h = 4; h <= 10; ++h)
                keys.push_back(state::ball10HitsKey(h));
        }
        keys.insert(keys.end(), {SaveKey::bonuscredits, SaveKey::bonuswins, SaveKey::bonus4});
        return keys;
    }
    s.losses += 1;
    s.overall -= bet * denom2;
    s.ballNet(spots) -= bet * denom2;
    if (hits == 0)
        s.zerohits += 1;
    if (lastBallHit && hits > 0)
        s.bonuslosses += 1;
    keys = {SaveKey::losses, SaveKey::overall, SaveKey::zerohits, state::ballNetKey(spots)};
    if (spots == 10) {
        if (hits == 0)
            s.ball10h0 += 1;
        s.ball10games += 1;
        keys.insert(keys.end(), {SaveKey::ball10h0, SaveKey::ball10games});
    }
    keys.push_back(SaveKey::bonuslosses);
    return keys;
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
