// The board's highlights: hit markers over the spots and the end-of-game marker.
#pragma once

#include "engine/Entity.hpp"
#include "presentation/Kinds.hpp"

namespace presentation {

// Over one spot; it animates while that spot is Hit and rests on its blank frame 0 otherwise.
class HitMarker final : public engine::Entity {
public:
    HitMarker();

    void onCreate() override { watchOverlap(kind::kNormal); }
    void onOverlap(engine::Entity& spot) override;
};

// Shown from the end of every game until the next START, ERASE or QUICK PICK, in the chosen
// theme's look.
class Crown final : public engine::Entity {
public:
    Crown();

    void onCreate() override;
    void onReorient() override;
};

} // namespace presentation
