// The paytable's odds as the player reads them, worked out by the game's own paytable and odds
// module: the game's page and the game screen's odds panel show these same figures, written the
// same way.
#pragma once

#include "play/Odds.hpp"

#include <string>
#include <vector>

namespace play {

// One winning line of the paytable.
struct WinningRow {
    int hits = 0;
    int pays = 0;           // credits per credit bet, before the Surge
    long double chance = 0; // of exactly this many hits, per game
};

// One number of spots marked, 2 to 10.
struct SpotFigures {
    int spots = 0;
    std::vector<WinningRow> wins; // fewest hits first
    SpotOdds odds;
};

// The figures with `spots` marked; no rows and zero odds outside 2..10.
SpotFigures spotFigures(int spots);

// A chance as "1 in 4.7": one decimal below 1 in 100, whole and grouped in thousands from there
// ("1 in 8,911,711"). `chance` is above 0.
std::string oneIn(long double chance);

// A share as a percentage with two decimals: 0.92734 is "92.73%".
std::string percent(long double share);

// 1234567 as "1,234,567".
std::string grouped(unsigned long long value);

} // namespace play
