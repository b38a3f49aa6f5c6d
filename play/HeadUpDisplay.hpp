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

void drawHeadUpDisplay(platform::Canvas& canvas, const state::GameState& state);

} // namespace play
