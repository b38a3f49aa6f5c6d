// The game screen's head-up display: meters, counters, denomination, prompt, paytable panel,
// bonus notice and the Surge banner, drawn from GameState every frame.
#pragma once

namespace platform {
class Canvas;
}

namespace state {
struct GameState;
}

namespace play {

inline constexpr const char* kFirstPrompt = "MAKE BET - MARK SPOTS AND TOUCH START";
inline constexpr const char* kLaterPrompt = "CHANGE BET OR TOUCH START";

enum class Phase;

// `phase`: where the round is; the prompt shows while no game is being drawn.
void drawHeadUpDisplay(platform::Canvas& canvas, const state::GameState& state, Phase phase);

} // namespace play
