// The board's highlights: hit markers over the spots, the Surge strike and flash, and the
// end-of-game marker.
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

// The lightning over the last number of a Surge win; it flickers until removed.
class WhiteStrike final : public engine::Entity {
public:
    static constexpr double kAnimationSpeed = 0.5;

    WhiteStrike();
};

// Shown from the end of every game until the next START, ERASE or QUICK PICK, in the chosen
// theme's look.
class Crown final : public engine::Entity {
public:
    Crown();

    void onCreate() override;
};

} // namespace presentation
