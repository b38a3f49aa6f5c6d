#include "play/Draw.hpp"

#include "engine/Frames.hpp"
#include "platform/Random.hpp"
#include "state/GameState.hpp"

#include <cassert>

namespace play {

int drawIntervalFrames(double speedpick) {
    if (speedpick == 2)
        return engine::frames(0.5);
    if (speedpick == 3)
        return engine::frames(0.2);
    return engine::frames(0.75);
}

int pickBalls(state::GameState& state, platform::Random& random) {
    const int candidate = static_cast<int>(random.uniform(1, 80));
    for (int i = 1; i <= 20; ++i) {
        if (state.z[static_cast<std::size_t>(i)] == candidate) {
            state.same = 1;
            return 0;
        }
    }
    const auto ordinal = static_cast<std::size_t>(state.marked);
    assert(ordinal >= 1 && ordinal <= 20);
    state.z[ordinal] = candidate;
    state.last = candidate;
    state.leftside = state.leftside + 1 > 1 ? 0 : state.leftside + 1;
    double& spot = state.n[static_cast<std::size_t>(candidate)];
    if (spot == static_cast<double>(state::SpotState::Marked)) {
        spot = static_cast<double>(state::SpotState::Hit);
        state.hit += 1;
        state.tempsound = 1;
    } else {
        spot = static_cast<double>(state::SpotState::Drawn);
    }
    return candidate;
}

} // namespace play
