/*
 * Resets the board's spots in two strengths: clearBoard() drops the player's marks as well, while
 * clearLastResult() keeps them for the next game. Spots are numbered from 1, so element 0 is left
 * alone.
 */
#include "play/GameRules.hpp"

#include "engine/Runtime.hpp"
#include "state/GameState.hpp"

namespace play {

void clearBoard(state::GameState& state) {
    for (int k = 1; k <= 80; ++k)
        state.n[static_cast<std::size_t>(k)] = static_cast<double>(state::SpotState::Unmarked);
}

void clearLastResult(state::GameState& state) {
    for (int k = 1; k <= 80; ++k) {
        double& spot = state.n[static_cast<std::size_t>(k)];
        // A Hit was a mark before the draw and a Drawn spot was not, so each goes back to what it
        // was; Marked and Unmarked spots need no change.
        if (spot == static_cast<double>(state::SpotState::Hit))
            spot = static_cast<double>(state::SpotState::Marked);
        else if (spot == static_cast<double>(state::SpotState::Drawn))
            spot = static_cast<double>(state::SpotState::Unmarked);
    }
    state.hit = 0;
    state.paid = 0;
}

} // namespace play
