// The title screen's controller: the back key ends the program; it draws the logo and the notice
// line, and its timer 0 brings up the rating prompt on the one launch that asks for it.
#pragma once

#include "engine/Entity.hpp"

namespace screens {

class Controller final : public engine::Entity {
public:
    static constexpr int kRatingTimer = 0;
    static constexpr double kRatingDelaySeconds = 0.5;

    Controller() : engine::Entity(engine::Kind("Controller")) {}

    void onUpdate() override;
    void onDraw(platform::Canvas& canvas) override;
};

} // namespace screens
