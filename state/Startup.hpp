// The program's start-up: runs once per run, before the title screen starts for the first time.
#pragma once

#include "platform/Log.hpp"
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
// the play variables, seeds `random` with `seed` and counts the launch. A loaded value that play
// could never have produced (a preference outside its choices, a negative balance or count, a
// figure too large to change by a cent or by one game) is used as the game always uses it, and
// `log` gets one line saying so.
StartupOutcome runStartup(GameState& state, SaveFile& save, platform::Random& random,
                          std::uint64_t seed, const platform::Log& log = {});

} // namespace state
