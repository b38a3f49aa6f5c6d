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
    // Dividing by a binary fraction such as 0.05 leaves 1999.9999999999998 for $100; rounding
    // to the nearest whole number absorbs that.
    return std::round(credit / denom2);
}

double wholeCents(double dollars) {
    const double cents = dollars * 100;
    if (!std::isfinite(cents) || std::abs(cents) >= 0x1p52)
        return dollars;
    return std::round(cents) / 100;
}

} // namespace play
