#include "play/QuickPick.hpp"

#include "platform/Random.hpp"
#include "play/GameRules.hpp"
#include "play/Round.hpp"
#include "state/GameState.hpp"

namespace play {

bool QuickPick::enabled() const {
    const state::GameState& s = state();
    return s.bet != 0 && s.numberspicked >= 2 && s.ispicking != 1 && s.gameover != 1 &&
           !round().quickPickPlacing();
}

void QuickPick::accept() {
    round().quickPickStarts();
    state::GameState& s = state();
    clearBoard(s);
    s.egg1 = 0;
    setTimer(kPlacing, 1);
}

void QuickPick::onTimer(int timer) {
    if (timer != kPlacing)
        return;
    state::GameState& s = state();
    s.shuffleup += 1;
    if (s.shuffleup == s.numberspicked + 1) {
        s.shuffleup = 0;
        round().quickPickDone();
        return;
    }
    pickShuffle(s, random());
    if (s.same == 1) {
        s.same = 0;
        s.shuffleup -= 1;
    }
    setTimer(kPlacing, 1);
}

void pickShuffle(state::GameState& state, platform::Random& random) {
    const auto candidate = static_cast<std::size_t>(random.uniform(1, 80));
    if (state.n[candidate] == static_cast<double>(state::SpotState::Marked)) {
        state.same = 1;
        return;
    }
    state.n[candidate] = static_cast<double>(state::SpotState::Marked);
}

} // namespace play
