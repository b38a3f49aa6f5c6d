#include "tools/page/Figures.hpp"

#include "play/Paytable.hpp"

namespace page {

std::vector<SpotFigures> paytableFigures() {
    std::vector<SpotFigures> all;
    for (int spots = play::kMinSpots; spots <= play::kMaxSpots; ++spots)
        all.push_back(play::spotFigures(spots));
    return all;
}

} // namespace page
