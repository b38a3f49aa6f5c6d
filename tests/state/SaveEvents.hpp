// A stand-in for the game's save events, for the crash suites: each event changes GameState the
// way one of the game's write points does and names the keys that point writes, in its order.
#pragma once

#include "state/GameState.hpp"
#include "state/SaveFile.hpp"

#include <cstdint>
#include <vector>

namespace save_tests {

// Plays event `index` of the sequence `seed` on `state` and returns the keys to write. The
// outcome depends only on the saved variables of `state`, `seed` and `index`, so a process that
// reloads the file mid-sequence goes on exactly as one that never stopped.
std::vector<state::SaveKey> playSaveEvent(state::GameState& state, std::uint64_t seed,
                                          std::uint64_t index);

} // namespace save_tests
