// The Surge: PickWhiteLight marks a win whose last ball hit a marked spot with a strike of
// lightning over the last number and a flash at the top of the screen. Each plays its moment and
// goes, so neither hides a number nor the logo for the rest of the result, and neither flickers
// more than three times a second.
#pragma once

#include "engine/Entity.hpp"

namespace engine {
class Runtime;
}

namespace state {
struct GameState;
}

namespace presentation {

// The lightning over the last number: its eight frames once at a pace that keeps its three dips
// in brightness under three a second, then it fades out and is gone.
class WhiteStrike final : public engine::Entity {
public:
    static constexpr double kAnimationSpeed = 0.1; // eight frames in 80 game frames
    static constexpr int kStrikeFrames = 80;
    static constexpr int kFadeFrames = 24;

    WhiteStrike();

    void onUpdate() override;
    void onDraw(platform::Canvas& canvas) override;
    void onReorient() override;

private:
    int age_ = 0;
};

// The flash over the logo: one burst of light that fades out and is gone.
class BonusFlash final : public engine::Entity {
public:
    static constexpr int kRiseFrames = 4;
    static constexpr int kFrames = 66;

    BonusFlash();

    void onUpdate() override;
    void onDraw(platform::Canvas& canvas) override;
    void onReorient() override;

private:
    int age_ = 0;
};

// Creates the flash at the top of the screen and the lightning strike over the last number.
void pickWhiteLight(engine::Runtime& runtime, const state::GameState& state);

} // namespace presentation
