#include "tools/page/Figures.hpp"

#include "play/Paytable.hpp"

#include <cmath>
#include <cstdio>

namespace page {

std::vector<SpotFigures> paytableFigures() {
    std::vector<SpotFigures> all;
    for (int spots = play::kMinSpots; spots <= play::kMaxSpots; ++spots) {
        SpotFigures figures{spots, {}, play::spotOdds(spots)};
        for (int hits = 0; hits <= spots; ++hits)
            if (play::wins(spots, hits))
                figures.wins.push_back(
                    {hits, play::pay(spots, hits), play::hitChance(spots, hits)});
        all.push_back(std::move(figures));
    }
    return all;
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

} // namespace page
