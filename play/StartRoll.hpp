// START: the button that begins a game, and the owner of its timer chain (the round's steps run
// on its timers, so a game ends with the screen). Its frames: 0 still, 1..3 a lit chase (cycled
// 0, 1, 2, 3 while a game can start), 4 disabled, 5 pressed.
#pragma once

#include "engine/Entity.hpp"

namespace play {

class Round;

class StartRoll final : public engine::Entity {
public:
    static constexpr double kAnimationSpeed = 0.05;
    static constexpr int kChaseFrames = 4;
    static constexpr int kDisabledFrame = 4;
    static constexpr int kPressedFrame = 5;

    explicit StartRoll(Round& round);

    void onUpdate() override;
    void onPress() override;
    void onTimer(int timer) override;
    bool handlesPresses() const override { return true; }
    std::optional<int> pressedFrame() const override { return kPressedFrame; }

private:
    Round& round_;
};

} // namespace play
