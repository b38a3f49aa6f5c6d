// The title screen's controller: the music rule and the denomination's look when the screen
// starts, the back key (which ends the program), the logo and the notice line, and its timer 0,
// which brings up the rating prompt on the one launch that asks for it.
#pragma once

#include "engine/Entity.hpp"

namespace screens {

class Controller final : public engine::Entity {
public:
    static constexpr int kRatingTimer = 0;
    static constexpr double kRatingDelaySeconds = 0.5;

    Controller() : engine::Entity(engine::Kind("Controller")) {}

    void onScreenStart() override;
    void onUpdate() override;
    void onTimer(int timer) override;
    void onDraw(platform::Canvas& canvas) override;
};

} // namespace screens
