// Credits and dollars.
#pragma once

namespace play {

// The value of one credit in dollars for `denom` cents. A denomination the game does not offer
// plays as one cent.
double denom2For(double denom);

// The denomination actually played, in cents: `denom`, or 1 when it is not one the game offers.
int playedDenomination(double denom);

// The balance in whole credits: `credit` / `denom2`, to the nearest whole number (an exact half
// goes up, away from zero).
double creditsFor(double credit, double denom2);

// `dollars` to the nearest whole cent. Every amount the game adds or takes is whole cents, but
// binary fractions such as 0.1 are not exact: the balance and the record are kept to the cent so
// that $100 less two 10-cent bets is 99.8, not 99.80000000000001, in play and in the save file.
// A value too large to hold cents is returned as it is.
double wholeCents(double dollars);

} // namespace play
