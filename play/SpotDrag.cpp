/*
 * Decides whether a spot gets marked or unmarked and keeps numberspicked in step with the board.
 */
#include "play/SpotDrag.hpp"

#include <cstddef>

namespace play {

bool spotMarked(state::SpotState spot) {
    return spot == state::SpotState::Marked || spot == state::SpotState::Hit;
}

SpotDrag dragStartedOn(state::SpotState pressed) {
    return spotMarked(pressed) ? SpotDrag::Unmark : SpotDrag::Mark;
}

bool applyDrag(state::GameState& s, int number, SpotDrag drag) {
    double& spot = s.n[static_cast<std::size_t>(number)];
    const bool marked = spotMarked(static_cast<state::SpotState>(spot));
    // With ten marks down, a marking drag passes over further spots without effect. A spot already
    // in the wanted state matches neither branch, so crossing it twice cannot count it twice.
    if (drag == SpotDrag::Mark && !marked && s.numberspicked < 10) {
        spot = static_cast<double>(state::SpotState::Marked);
        s.numberspicked += 1;
        return true;
    }
    if (drag == SpotDrag::Unmark && marked) {
        spot = static_cast<double>(state::SpotState::Unmarked);
        s.numberspicked -= 1;
        return true;
    }
    return false;
}

} // namespace play
