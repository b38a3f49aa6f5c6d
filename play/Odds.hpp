// The game's exact odds, counted over every set of 20 balls drawn from the 80 numbers.
#pragma once

#include <cstdint>

namespace play {

inline constexpr int kBoardNumbers = 80;
inline constexpr int kBallsDrawn = 20;

// A win whose twentieth ball hits a marked spot pays this many times its paytable pay.
inline constexpr int kSurgeMultiplier = 4;

// Credits paid per credit bet for a finished game with `spots` marked and `hits` of them drawn,
// the twentieth ball on a marked spot or not: the paytable pay, times four on a Surge win.
int gamePay(int spots, int hits, bool lastBallHit);

// C(80, 20), the number of different sets of balls a game can draw.
std::uint64_t allDraws();

// How many of those sets hold exactly `hits` of `spots` marked numbers; 0 when `hits` is
// outside 0..spots or `spots` outside 0..20.
std::uint64_t drawsWithHits(int spots, int hits);

// The chance that exactly `hits` of `spots` marked numbers are drawn (hypergeometric).
long double hitChance(int spots, int hits);

// The chance that the twentieth ball is a hit, given `hits` hits among the twenty: hits / 20.
// Every order of the twenty drawn balls is equally likely, so the last one is a uniform pick
// from the set, whatever the set is.
long double lastBallHitChance(int hits);

// The odds of one spot count; every chance is per game, every return per credit bet.
struct SpotOdds {
    long double returnToPlayer = 0;       // the Surge rule applied
    long double returnWithoutSurge = 0;   // the paytable alone
    long double returnDeviation = 0;      // standard deviation of one game's return, Surge applied
    long double winChance = 0;            // any win
    long double lastBallOnMarkChance = 0; // the twentieth ball hits a marked spot: spots / 80
    long double surgeWinChance = 0;       // a win paid four times
    long double surgeShareOfWins = 0;     // the share of wins that are paid four times
};

// The odds with `spots` marked, 2..10; all zero outside that range.
SpotOdds spotOdds(int spots);

} // namespace play
