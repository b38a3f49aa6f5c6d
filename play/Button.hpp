// A control of the game screen with one enabling test, run for its look every frame and again
// when it is pressed. Controls ask the round what phase the game is in. An accepted press shows
// the control pushed in (the runtime's press look); a refused one shows nothing.
#pragma once

#include "engine/Entity.hpp"

namespace play {

class Round;

class Button : public engine::Entity {
public:
    // The bet row's frames: 0 enabled, 1 greyed out, 2 pressed.
    static constexpr int kEnabledFrame = 0;
    static constexpr int kGreyedFrame = 1;
    static constexpr int kBetRowPressedFrame = 2;

    Button(engine::Kind kind, const char* sprite, Round& round,
           int pressedFrame = kBetRowPressedFrame)
        : engine::Entity(kind), round_(round), pressedFrame_(pressedFrame) {
        setSprite(sprite);
        setAnimationSpeed(0);
    }

    void onUpdate() override { setFrame(enabled() ? kEnabledFrame : kGreyedFrame); }
    std::optional<int> pressedFrame() const override { return pressedFrame_; }

    // A refused press does nothing at all; an accepted one plays MenuSelect before anything else.
    void onPress() override;
    bool handlesPresses() const override { return true; }

protected:
    virtual bool enabled() const = 0;
    virtual void accept() = 0;
    Round& round() const { return round_; }

private:
    Round& round_;
    int pressedFrame_;
};

} // namespace play
