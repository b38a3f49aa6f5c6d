/*
 * Allows erasing only with a bet placed, marks on the board and no pick, quick pick or finished
 * game in the way, then clears the result and the marks together.
 */
#include "play/Erase.hpp"

#include "play/GameRules.hpp"
#include "play/Round.hpp"
#include "state/GameState.hpp"

namespace play {

bool Erase::enabled() const {
    const state::GameState& s = state();
    return s.bet != 0 && s.numberspicked != 0 && s.ispicking != 1 && s.gameover != 1 &&
           !round().quickPickPlacing();
}

void Erase::accept() {
    round().eraseResult();
    state::GameState& s = state();
    s.numberspicked = 0;
    clearBoard(s);
    s.egg1 = 0;
}

} // namespace play
