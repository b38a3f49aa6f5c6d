// How the history panel looks: the frame, the list and one game, the numbers' heat map. Places
// come from presentation::kHistoryPanelLayout, colours from the theme's palette.
#pragma once

#include <cstddef>

namespace platform {
class Canvas;
}

namespace state {
class History;
}

namespace theme {
struct Palette;
}

namespace play {

// The panel's box, its heading, the view tabs (the chosen one lit) and the close button.
void drawPanelFrame(platform::Canvas& canvas, const theme::Palette& palette, bool numbersView);

// The list of the games on `page` (newest first), `chosen` lit, and the chosen game in full.
void drawGamesView(platform::Canvas& canvas, const theme::Palette& palette,
                   const state::History& history, std::size_t page, std::size_t chosen);

// The board's numbers, each shaded by how often it was drawn in the games kept, with its count.
void drawNumbersView(platform::Canvas& canvas, const theme::Palette& palette,
                     const state::History& history);

// Pages of the list for `games` games; at least one.
std::size_t historyPages(std::size_t games);

} // namespace play
