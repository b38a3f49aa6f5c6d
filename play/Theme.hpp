// The colours the game screen's texts are drawn in, by theme.
#pragma once

#include "platform/Canvas.hpp"
#include "state/GameState.hpp"

namespace play {

struct HudColours {
    platform::Color label;
    platform::Color figure;
    platform::Color prompt;
    platform::Color panelText;
    platform::Color bonus;
    platform::Color banner;
    platform::Color bannerSmall;
    platform::Color shadow;
    platform::Color denomination;
};

const HudColours& hudColours(double theme);

// The number on a spot: dark on the ivory tile, softer once drawn and not marked.
platform::Color spotNumberColour(state::SpotState spot);

} // namespace play
