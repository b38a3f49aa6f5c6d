// The title screen's controller: the music rule and the denomination's look when the screen
// starts, the back key (which ends the program), the logo and the notice line, and its timer 0,
// which brings up the rating prompt on the one launch that asks for it.
#pragma once

#include "engine/Entity.hpp"
#include "screens/Kinds.hpp"

#include <string>

namespace screens {

class Controller final : public engine::Entity {
public:
    static constexpr int kRatingTimer = 0;
    static constexpr double kRatingDelaySeconds = 0.5;

    // `saveNotice`: a line about the save file for the player, shown under the buttons; empty
    // for none.
    explicit Controller(const std::string& saveNotice)
        : engine::Entity(engine::Kind(kind::kController)), saveNotice_(saveNotice) {}

    void onScreenStart() override;
    void onTimer(int timer) override;
    void onDraw(platform::Canvas& canvas) override;

private:
    const std::string& saveNotice_;
};

} // namespace screens
