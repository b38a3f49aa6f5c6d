// The game screen ClassicRoom: its kinds and its layout.
#pragma once

#include "state/ScreenNames.hpp"

namespace engine {
class Runtime;
}

namespace play {

using state::kGameScreen;

class Round;

// Registers the game screen's kinds and layout; they reach `round`, which outlives the runtime's
// screens.
void registerGameScreen(engine::Runtime& runtime, Round& round);

} // namespace play
