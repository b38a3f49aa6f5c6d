#include "platform/sdl/DirtyRegion.hpp"

#include <algorithm>
#include <limits>

namespace platform::sdl {

Area Area::joinedWith(const Area& other) const {
    return Area{std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
}

void DirtyRegion::removeAt(std::size_t i) {
    areas_[i] = areas_[count_ - 1];
    --count_;
}

void DirtyRegion::add(Area area) {
    if (area.empty())
        return;
    // Joining can make the new area overlap others it missed before: absorb until none does.
    for (std::size_t i = 0; i < count_;) {
        if (areas_[i].overlaps(area)) {
            area = area.joinedWith(areas_[i]);
            removeAt(i);
            i = 0;
        } else {
            ++i;
        }
    }
    areas_[count_++] = area;
    while (count_ > kMostAreas) {
        std::size_t bestA = 0, bestB = 1;
        double leastWaste = std::numeric_limits<double>::infinity();
        for (std::size_t a = 0; a < count_; ++a)
            for (std::size_t b = a + 1; b < count_; ++b) {
                const double waste =
                    areas_[a].joinedWith(areas_[b]).size() - areas_[a].size() - areas_[b].size();
                if (waste < leastWaste) {
                    leastWaste = waste;
                    bestA = a;
                    bestB = b;
                }
            }
        const Area joined = areas_[bestA].joinedWith(areas_[bestB]);
        removeAt(bestB); // the higher index first, so bestA stays where it is
        removeAt(bestA);
        add(joined);
    }
}

double DirtyRegion::size() const {
    double total = 0;
    for (std::size_t i = 0; i < count_; ++i)
        total += areas_[i].size();
    return total;
}

} // namespace platform::sdl
