// The speed button, the balance button and the home button.
#pragma once

#include "assets/AssetNames.hpp"
#include "play/Button.hpp"
#include "play/Kinds.hpp"

namespace play {

// Cycles the draw speed 1, 2, 3, 1 and saves it at once. Frames 0..2 show speed 1..3, and 3..5
// the same pressed.
class SpeedPick final : public Button {
public:
    static constexpr int kSpeeds = 3;

    explicit SpeedPick(Round& round)
        : Button(engine::Kind(kind::kSpeedPick), assets::sprite::sSpeedPick, round) {}

    void onUpdate() override;
    std::optional<int> pressedFrame() const override;

protected:
    bool enabled() const override;
    void accept() override;
};

// The two-frame buttons below: 0 at rest, 1 pressed.
inline constexpr int kRestingButtonPressedFrame = 1;

// The CREDIT meter: switches the balance between credits and dollars while no game runs.
class OpenButtonLong final : public Button {
public:
    explicit OpenButtonLong(Round& round)
        : Button(engine::Kind(kind::kOpenButtonLong), assets::sprite::sOpenButtonLong, round,
                 kRestingButtonPressedFrame) {}

    void onUpdate() override {}

protected:
    bool enabled() const override;
    void accept() override;
};

// Back to the title, also during a game (which is then abandoned, its bet charged); it stops
// autoplay.
class HomeButton final : public Button {
public:
    explicit HomeButton(Round& round)
        : Button(engine::Kind(kind::kHomeButton), assets::sprite::sHomeButton, round,
                 kRestingButtonPressedFrame) {}

    void onUpdate() override {}

protected:
    bool enabled() const override { return true; }
    void accept() override;
};

} // namespace play
