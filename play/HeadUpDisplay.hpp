// The game screen's head-up display: meters, counters, denomination, prompt, paytable panel,
// bonus notice and the Surge banner, drawn from GameState every frame.
#pragma once

namespace platform {
class Canvas;
}

namespace state {
struct GameState;
}

namespace presentation {
class WinShow;
}

namespace play {

inline constexpr const char* kFirstPrompt = "MAKE BET - MARK SPOTS AND TOUCH START";
inline constexpr const char* kLaterPrompt = "CHANGE BET OR TOUCH START";

enum class Phase;

// `phase`: where the round is; the prompt shows while no game is being drawn. `win`: the show of
// the last game's win, whose count the PAID and CREDIT meters show while it runs; null when none.
// The paytable row of the hits so far is lit during a draw, and brighter on a win.
void drawHeadUpDisplay(platform::Canvas& canvas, const state::GameState& state, Phase phase,
                       const presentation::WinShow* win = nullptr);

} // namespace play
