// Rules of the game screen that several of its kinds share.
#pragma once

namespace engine {
class Runtime;
}

namespace state {
struct GameState;
}

namespace play {

// Sets every spot of the board to Unmarked.
void clearBoard(state::GameState& state);

// The last game's result leaves the board before the next: its hits are marks again, its other
// drawn numbers unmarked, and the hit count and the pay are 0.
void clearLastResult(state::GameState& state);

} // namespace play
