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

} // namespace play
