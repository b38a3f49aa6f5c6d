// A control of the game screen with one enabling test, run for its look every frame and again
// when it is pressed. Controls ask the round what phase the game is in.
#pragma once

#include "engine/Entity.hpp"

namespace play {

class Round;

class Button : public engine::Entity {
public:
    Button(engine::Kind kind, const char* sprite, Round& round)
        : engine::Entity(kind), round_(round) {
        setSprite(sprite);
        setAnimationSpeed(0);
    }

    // Frame 0 when a press would be accepted, frame 1 when not.
    void onUpdate() override { setFrame(enabled() ? 0 : 1); }

    // A refused press does nothing at all; an accepted one plays MenuSelect before anything else.
    void onPress() override;
    bool handlesPresses() const override { return true; }

protected:
    virtual bool enabled() const = 0;
    virtual void accept() = 0;
    Round& round() const { return round_; }

private:
    Round& round_;
};

} // namespace play
