#include "play/Money.hpp"

#include <cmath>
#include <initializer_list>

namespace play {

int playedDenomination(double denom) {
    for (const int offered : {1, 5, 10, 25, 50})
        if (denom == offered)
            return offered;
    return 1;
}

double denom2For(double denom) { return playedDenomination(denom) / 100.0; }

double creditsFor(double credit, double denom2) {
    // In whole cents, which are exact: dividing by a binary fraction would put $97.05 at 10
    // cents a credit just under the half (970.4999999999999) and show 970 instead of 971.
    const double cents = std::round(credit * 100);
    const double centsPerCredit = std::round(denom2 * 100);
    if (!std::isfinite(cents) || std::abs(cents) >= 0x1p52 || centsPerCredit <= 0)
        return std::round(credit / denom2);
    return std::round(cents / centsPerCredit);
}

double wholeCents(double dollars) {
    const double cents = dollars * 100;
    if (!std::isfinite(cents) || std::abs(cents) >= 0x1p52)
        return dollars;
    return std::round(cents) / 100 + 0.0; // a tiny loss rounds to 0, never to -0
}

} // namespace play
