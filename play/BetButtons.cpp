/*
 * Decides when the two bet buttons are live and what an accepted press does to the bet. Both
 * accept() methods first ask whether a result is still on show, and then restart the bet instead
 * of changing it.
 */
#include "play/BetButtons.hpp"

#include "play/Round.hpp"
#include "state/GameState.hpp"

#include <algorithm>

namespace play {

bool BetButton::firstPressAfterGame() const { return round().firstBetPressAfterGame(); }

bool BetButton::enabled() const {
    if (round().quickPickPlacing())
        return false;
    // After a game the buttons are live even at a bet of 10, where they would otherwise be greyed.
    return firstPressAfterGame() || (state().ispicking != 1 && state().bet != 10);
}

void BetButton::restartBet(double bet) {
    state::GameState& s = state();
    s.bet = bet;
    s.runthru = 1;
    s.gameover = 0;
}

void BetOne::accept() {
    if (firstPressAfterGame())
        restartBet(1);
    else
        state().bet = std::min(state().bet + 1, 10.0);
}

void BetMax::accept() {
    if (firstPressAfterGame())
        restartBet(10);
    else
        state().bet = 10;
}

} // namespace play
