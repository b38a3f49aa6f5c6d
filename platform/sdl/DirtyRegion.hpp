// The parts of the canvas that changed since the last frame, kept as a few rectangles.
#pragma once

#include <array>
#include <cstddef>

namespace platform::sdl {

struct Area {
    double left = 0, top = 0, right = 0, bottom = 0; // logical pixels; right and bottom excluded

    double size() const { return (right - left) * (bottom - top); }
    bool empty() const { return right <= left || bottom <= top; }
    bool overlaps(const Area& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    Area joinedWith(const Area& other) const;
};

// Collects changed areas. Overlapping ones are joined, and when there would be more than
// kMostAreas the two whose join wastes least are joined, so the region never allocates and a
// frame redraws a handful of rectangles at most.
class DirtyRegion {
public:
    static constexpr std::size_t kMostAreas = 8;

    void add(Area area);
    void clear() { count_ = 0; }

    std::size_t count() const { return count_; }
    const Area& operator[](std::size_t i) const { return areas_[i]; }
    // The sum of the areas' sizes (they do not overlap).
    double size() const;

private:
    void removeAt(std::size_t i);

    std::array<Area, kMostAreas + 1> areas_{};
    std::size_t count_ = 0;
};

} // namespace platform::sdl
