// The colours the game screen's texts are drawn in, by theme.
#pragma once

#include "platform/Canvas.hpp"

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

// The number on a spot: the tiles are drawn for one dark ink in every state, and the tile itself
// tells the states apart.
inline constexpr platform::Color kSpotNumber{0x1B, 0x15, 0x30, 0xFF};

} // namespace play
