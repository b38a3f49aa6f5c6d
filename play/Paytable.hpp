// The one paytable of the game: credits paid per credit bet, by spots marked and hits.
#pragma once

#include <span>

namespace play {

inline constexpr int kMinSpots = 2;
inline constexpr int kMaxSpots = 10;

// Pay per credit bet for a game with `spots` marked (2..10) and `hits` of them drawn; 0 for a
// losing game or a combination that cannot occur.
int pay(int spots, int hits);

// The fewest hits that win with `spots` marked; 0 when `spots` is outside 2..10.
int leastWinningHits(int spots);

// The hits from which a win plays the jackpot sound; 0 when the row has none.
int jackpotHits(int spots);

bool wins(int spots, int hits);

} // namespace play
