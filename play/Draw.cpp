/*
 * Makes a game's draw seed, sets the pace between balls and draws the balls one candidate at a
 * time into the game state. The set of balls already drawn is rebuilt from z at each call, so z
 * must be cleared before a new game.
 */
#include "play/Draw.hpp"

#include "engine/Frames.hpp"
#include "platform/Random.hpp"
#include "platform/Sha256.hpp"
#include "state/GameState.hpp"

#include <cassert>
#include <cmath>
#include <string>

namespace play {

std::uint64_t takeDrawSeed(platform::Random& random) {
    std::string bytes;
    // Each word is split with its highest byte first, giving 16 bytes that do not depend on the
    // machine's byte order; the seed is put together from the digest in the same order.
    for (std::uint64_t word : {random.next(), random.next()})
        for (int shift = 56; shift >= 0; shift -= 8)
            bytes += static_cast<char>(word >> shift & 0xFF);
    const platform::Sha256Digest digest = platform::sha256(bytes);
    std::uint64_t seed = 0;
    for (std::size_t i = 0; i < 8; ++i)
        seed = seed << 8 | digest[i];
    return seed;
}

int drawIntervalFrames(double speedpick) {
    if (speedpick == 2)
        return engine::frames(0.5);
    if (speedpick == 3)
        return engine::frames(0.2);
    return engine::frames(0.75);
}

int pickBalls(state::GameState& state, platform::Random& random) {
    BallSet drawn;
    for (int i = 1; i <= 20; ++i) {
        const double ball = state.z[static_cast<std::size_t>(i)];
        // Only a whole number 1..80 can equal a candidate; an empty slot holds 0.
        if (ball >= 1 && ball <= 80 && ball == std::trunc(ball))
            drawn.add(static_cast<int>(ball));
    }
    const int candidate = drawCandidate(random, drawn);
    if (candidate == 0) {
        // marked is left as it was, so the next try fills the same slot.
        state.same = 1;
        return 0;
    }
    // marked must already be the slot of the ball being drawn, 1 for the first and 20 for the
    // last.
    const auto ordinal = static_cast<std::size_t>(state.marked);
    assert(ordinal >= 1 && ordinal <= 20);
    state.z[ordinal] = candidate;
    state.last = candidate;
    // Goes 0, 1, 0, 1: from 1 the sum is 2, which is over 1 and gives 0.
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
