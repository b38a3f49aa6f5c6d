// Settling a finished game: the pay, the Surge rule and every lifetime statistic.
#pragma once

#include "state/SaveFile.hpp"

#include <vector>

namespace state {
struct GameState;
}

namespace play {

struct Settlement {
    bool evaluated = false; // false when the spot count is outside 2..10: nothing was settled
    bool won = false;
    bool jackpot = false;             // a win from the row's jackpot count on
    bool lastBallHit = false;         // the twentieth ball hit a marked spot
    std::vector<state::SaveKey> keys; // what the settlement changed, in the order it is saved
};

// Settles the game that has just drawn its twenty balls: pays a win into `credit` (four times
// when the last ball hit), counts the win or the loss in the lifetime statistics, and returns
// what happened with the keys to save. It does not touch the game's flags or the screen.
Settlement settleGame(state::GameState& state);

// What follows either outcome: the game is over, the bet buttons' first-press case is armed,
// the balance in credits is recomputed and the draw record cleared.
void releaseGame(state::GameState& state);

} // namespace play
