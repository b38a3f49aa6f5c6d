// The Surge flash: PickWhiteLight marks a win whose last ball hit a marked spot.
#pragma once

namespace engine {
class Runtime;
}

namespace state {
struct GameState;
}

namespace presentation {

// Creates the flash at the top of the screen and the lightning strike over the last number.
void pickWhiteLight(engine::Runtime& runtime, const state::GameState& state);

} // namespace presentation
