#include "playthrough/Tally.hpp"

#include "state/GameState.hpp"
#include "state/IniDocument.hpp"

#include <cmath>
#include <cstdio>

namespace playthrough {
namespace {

struct KeyInfo {
    const char* section;
    const char* name;
    bool money; // dollars in the file, cents in the tally
    double state::GameState::*field;
};

using S = state::GameState;

// Written out here rather than taken from the save module, so a key misspelt or misplaced
// there shows up as a mismatch.
constexpr KeyInfo kKeys[kKeyCount] = {
    {"prefs", "denom", false, &S::denom},
    {"prefs", "music", false, &S::music},
    {"prefs", "theme", false, &S::theme},
    {"prefs", "speedpick", false, &S::speedpick},
    {"prefs", "firstlaunch", false, &S::firstlaunch},
    {"fakemoney", "credit", true, &S::credit},
    {"fakemoney", "overall", true, &S::overall},
    {"fakemoney", "wins", false, &S::wins},
    {"fakemoney", "losses", false, &S::losses},
    {"fakemoney", "bonuscredits", true, &S::bonuscredits},
    {"fakemoney", "bonuswins", false, &S::bonuswins},
    {"fakemoney", "bonuslosses", false, &S::bonuslosses},
    {"fakemoney", "bonus4", false, &S::bonus4},
    {"fakemoney", "bestwin", true, &S::bestwin},
    {"fakemoney", "zerohits", false, &S::zerohits},
    {"stats", "ball2", true, &S::ball2},
    {"stats", "ball3", true, &S::ball3},
    {"stats", "ball4", true, &S::ball4},
    {"stats", "ball5", true, &S::ball5},
    {"stats", "ball6", true, &S::ball6},
    {"stats", "ball7", true, &S::ball7},
    {"stats", "ball8", true, &S::ball8},
    {"stats", "ball9", true, &S::ball9},
    {"stats", "ball10", true, &S::ball10},
    {"stats", "ball10games", false, &S::ball10games},
    {"stats", "ball10h0", false, &S::ball10h0},
    {"stats", "ball10h4", false, &S::ball10h4},
    {"stats", "ball10h5", false, &S::ball10h5},
    {"stats", "ball10h6", false, &S::ball10h6},
    {"stats", "ball10h7", false, &S::ball10h7},
    {"stats", "ball10h8", false, &S::ball10h8},
    {"stats", "ball10h9", false, &S::ball10h9},
    {"stats", "ball10h10", false, &S::ball10h10},
};

// Sums of cents picked up as binary fractions drift by far less than this over any run.
constexpr double kMoneyTolerance = 1e-6;

const KeyInfo& info(Key key) { return kKeys[static_cast<std::size_t>(key)]; }

Key keyAt(std::size_t index) { return static_cast<Key>(index); }

Key ballNetKey(int spots) { return static_cast<Key>(static_cast<int>(Key::ball2) + (spots - 2)); }

Key ball10HitsKey(int hits) {
    return static_cast<Key>(static_cast<int>(Key::ball10h4) + (hits - 4));
}

std::string text(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.10g", value);
    return buffer;
}

bool matches(Key key, double expected, double found) {
    if (info(key).money)
        return std::abs(expected - found) <= kMoneyTolerance;
    return expected == found;
}

} // namespace

const char* sectionOf(Key key) { return info(key).section; }
const char* nameOf(Key key) { return info(key).name; }

Tally::Tally() {
    for (const Key key : {Key::denom, Key::music, Key::theme, Key::speedpick})
        set(key, 1);
}

void Tally::programStarted() {
    if (get(Key::firstlaunch) > 0)
        at(Key::firstlaunch) += 1;
}

void Tally::firstStatsVisit() {
    set(Key::firstlaunch, 1);
    set(Key::credit, kGrantCents);
}

void Tally::gameStarted(int bet, int denom, bool granted) {
    if (granted)
        at(Key::credit) += kGrantCents;
    at(Key::credit) -= std::int64_t{bet} * denom;
}

void Tally::gameSettled(const GameSeen& game) {
    const std::int64_t stake = std::int64_t{game.bet} * game.denom;
    const std::int64_t payout = std::int64_t{game.paid} * game.denom;
    const Key net = ballNetKey(game.spots);
    if (game.paid > 0) {
        at(Key::credit) += payout;
        at(Key::wins) += 1;
        if (game.spots == 10) {
            at(ball10HitsKey(game.hits)) += 1;
            at(Key::ball10games) += 1;
        }
        if (payout > get(Key::bestwin))
            set(Key::bestwin, payout);
        at(Key::overall) += payout - stake;
        at(net) += payout - stake;
        if (game.lastBallHit) {
            at(Key::bonus4) += 1;
            at(Key::bonuswins) += 1;
            at(Key::bonuscredits) += payout;
        }
        return;
    }
    at(Key::losses) += 1;
    if (game.spots == 10)
        at(Key::ball10games) += 1;
    at(Key::overall) -= stake;
    at(net) -= stake;
    if (game.hits == 0) {
        at(Key::zerohits) += 1;
        if (game.spots == 10)
            at(Key::ball10h0) += 1;
    }
    if (game.lastBallHit)
        at(Key::bonuslosses) += 1;
}

double Tally::expected(Key key) const {
    const auto value = static_cast<double>(get(key));
    return info(key).money ? value / 100 : value;
}

std::vector<Mismatch> Tally::compare(const state::IniDocument& file) const {
    std::vector<Mismatch> found;
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        const Key key = keyAt(i);
        const KeyInfo& k = info(key);
        const std::optional<double> value = file.number(k.section, k.name);
        const double read = value.value_or(0);
        if (!matches(key, expected(key), read))
            found.push_back({std::string(k.section) + "/" + k.name, text(expected(key)),
                             value ? text(read) : std::string("nothing (reads 0)")});
    }
    return found;
}

std::vector<Mismatch> Tally::compare(const state::GameState& state) const {
    std::vector<Mismatch> found;
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        const Key key = keyAt(i);
        const KeyInfo& k = info(key);
        const double value = state.*k.field;
        if (!matches(key, expected(key), value))
            found.push_back({std::string("GameState ") + k.name, text(expected(key)), text(value)});
    }
    return found;
}

} // namespace playthrough
