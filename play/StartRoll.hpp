// START: the button that begins a game, and the owner of its timer chain. Timer 0 is the draw
// tick, 1 the evaluation, 8 and 9 the tube's clean-up before a visit's second and later games.
#pragma once

#include "engine/Entity.hpp"

namespace play {

class StartRoll final : public engine::Entity {
public:
    static constexpr int kDrawTick = 0;
    static constexpr int kEvaluation = 1;
    static constexpr int kClearBigBall = 8;
    static constexpr int kEmptyTube = 9;
    static constexpr double kAnimationSpeed = 0.05;
    static constexpr const char* kLowCreditMessage =
        "It looks like you're running low on credit so we are granting you an additional $100 "
        "of fake money to play with!";

    StartRoll();

    void onUpdate() override;
    void onPress() override;
    void onTimer(int timer) override;
    bool handlesPresses() const override { return true; }

private:
    bool pressAccepted() const;
    void clearPreviousGame();
    void chargeAndStartDrawing();
    void drawTick();
    void evaluate();
};

} // namespace play
