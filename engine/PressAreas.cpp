#include "engine/PressAreas.hpp"

#include "platform/Canvas.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr double kNone = std::numeric_limits<double>::infinity();

// The growth of one side: half the gap to the nearest control that way, or the canvas's edge.
double growth(double gapToNeighbour, double gapToEdge) {
    if (gapToNeighbour != kNone)
        return std::min(gapToNeighbour / 2, kPressReach);
    if (gapToEdge <= kEdgeReach)
        return std::max(gapToEdge, 0.0);
    return kPressReach;
}

bool besideVertically(const Box& a, const Box& b) { return a.top < b.bottom && b.top < a.bottom; }
bool besideHorizontally(const Box& a, const Box& b) { return a.left < b.right && b.left < a.right; }

// How far (x, y) lies from the box, 0 inside it.
double distanceTo(const Box& box, double x, double y) {
    const double dx = std::max({box.left - x, 0.0, x - box.right});
    const double dy = std::max({box.top - y, 0.0, y - box.bottom});
    return std::hypot(dx, dy);
}

} // namespace

Box pressAreaOf(const std::vector<PressTarget>& targets, std::size_t index,
                platform::CanvasSize canvas) {
    const PressTarget& self = targets[index];
    if (self.area)
        return *self.area;
    const Box& mine = self.sprite;
    double left = kNone, right = kNone, up = kNone, down = kNone;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (i == index)
            continue;
        const Box& other = targets[i].sprite;
        if (besideVertically(mine, other)) {
            if (other.left >= mine.right)
                right = std::min(right, other.left - mine.right);
            if (other.right <= mine.left)
                left = std::min(left, mine.left - other.right);
        }
        if (besideHorizontally(mine, other)) {
            if (other.top >= mine.bottom)
                down = std::min(down, other.top - mine.bottom);
            if (other.bottom <= mine.top)
                up = std::min(up, mine.top - other.bottom);
        }
    }
    return Box{mine.left - growth(left, mine.left), mine.top - growth(up, mine.top),
               mine.right + growth(right, canvas.width - mine.right),
               mine.bottom + growth(down, canvas.height - mine.bottom)};
}

void pressedAt(const std::vector<PressTarget>& targets, double x, double y,
               std::vector<std::size_t>& out, platform::CanvasSize canvas) {
    out.clear();
    std::size_t nearest = targets.size();
    double nearestDistance = kNone;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (targets[i].sprite.contains(x, y)) {
            out.push_back(i);
            continue;
        }
        if (!out.empty())
            continue;
        const double distance = distanceTo(targets[i].sprite, x, y);
        if (distance >= nearestDistance)
            continue;
        // A control that grows into the gaps reaches no further than kEdgeReach: the others
        // are not measured at all.
        if (targets[i].area
                ? !targets[i].area->contains(x, y)
                : distance > kEdgeReach || !pressAreaOf(targets, i, canvas).contains(x, y))
            continue;
        nearest = i;
        nearestDistance = distance;
    }
    if (out.empty() && nearest < targets.size())
        out.push_back(nearest);
}

} // namespace engine
