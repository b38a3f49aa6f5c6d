// The game screen's controller: dresses the screen and resets the visit when it starts, leaves
// for the title on the back key, and draws the head-up display.
#pragma once

#include "engine/Entity.hpp"
#include "play/HeadUpDisplay.hpp"
#include "play/Kinds.hpp"

namespace play {

class Round;

class ControllerGame final : public engine::Entity {
public:
    explicit ControllerGame(Round& round)
        : engine::Entity(engine::Kind(kind::kControllerGame)), round_(round) {
        setDepth(-10); // the display is drawn over the board and the buttons
    }

    void onScreenStart() override;
    void onDraw(platform::Canvas& canvas) override;

private:
    Round& round_;
    HudTexts hudTexts_;
};

} // namespace play
