#include "play/OddsFigures.hpp"

#include "play/Paytable.hpp"

#include <cmath>
#include <cstdio>

namespace play {

SpotFigures spotFigures(int spots) {
    SpotFigures figures{spots, {}, spotOdds(spots)};
    for (int hits = 0; hits <= spots; ++hits)
        if (wins(spots, hits))
            figures.wins.push_back({hits, pay(spots, hits), hitChance(spots, hits)});
    return figures;
}

std::string oneIn(long double chance) {
    const long double odds = 1.0L / chance;
    if (odds < 99.95L) {
        char text[32];
        std::snprintf(text, sizeof text, "1 in %.1Lf", odds);
        return text;
    }
    return "1 in " + grouped(static_cast<unsigned long long>(std::llround(odds)));
}

std::string percent(long double share) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2Lf%%", share * 100.0L);
    return text;
}

std::string grouped(unsigned long long value) {
    std::string digits = std::to_string(value);
    for (auto at = static_cast<long>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), 1, ',');
    return digits;
}

} // namespace play
