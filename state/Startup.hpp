// The program's start-up: runs once per run, before the title screen starts for the first time.
#pragma once

#include "state/GameState.hpp"
#include "state/SaveFile.hpp"

#include <cstdint>

namespace platform {
class Random;
}

namespace state {

struct StartupOutcome {
    // firstlaunch became exactly 5 at this start: the title screen's controller arms the rating
    // prompt's timer.
    bool ratingPromptDue = false;
};

// Loads the save file, fills in the default preferences (writing each back on its own), clears
// the play variables, seeds `random` with `seed` and counts the launch.
StartupOutcome runStartup(GameState& state, SaveFile& save, platform::Random& random,
                          std::uint64_t seed);

} // namespace state
