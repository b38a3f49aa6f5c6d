// START: the button that begins a game, and the owner of its timer chain (the round's steps run
// on its timers, so a game ends with the screen).
#pragma once

#include "engine/Entity.hpp"

namespace play {

class Round;

class StartRoll final : public engine::Entity {
public:
    static constexpr double kAnimationSpeed = 0.05;

    explicit StartRoll(Round& round);

    void onUpdate() override;
    void onPress() override;
    void onTimer(int timer) override;
    bool handlesPresses() const override { return true; }

private:
    Round& round_;
};

} // namespace play
