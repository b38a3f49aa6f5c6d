/*
 * Counts frames between games and presses START when the pause has run out. begin() arms the
 * count, update() advances it once a frame, and gameSettled() takes off a finished game and
 * applies the stop rules. Endings go through stop(), which ignores a call when nothing runs, so
 * the first reason given is the one kept.
 */
#include "play/Autoplay.hpp"

#include "engine/Runtime.hpp"
#include "play/Kinds.hpp"
#include "play/Money.hpp"
#include "play/Round.hpp"
#include "state/GameState.hpp"

namespace play {
namespace {

// A win's count-up, or a panel open over the board, holds the next game back.
bool somethingHoldsTheScreen(const engine::Runtime& runtime) {
    bool held = runtime.holder() != nullptr;
    runtime.forEach([&held](engine::Entity& entity) { held = held || entity.takesEveryPress(); });
    return held;
}

} // namespace

void Autoplay::begin() {
    running_ = true;
    left_ = plan_.games;
    // update() adds one before it compares, so 60 becomes 61 and passes at once; a held frame
    // before that resets it to 0 and the full pause is waited.
    pause_ = kPauseFrames; // the first game is due at once
    lastStop_ = AutoplayStop::None;
}

void Autoplay::stop(AutoplayStop why) {
    if (!running_)
        return;
    running_ = false;
    left_ = 0;
    pause_ = 0;
    lastStop_ = why;
}

void Autoplay::gameSettled(double paid, double bet, bool surgeWin) {
    if (!running_)
        return;
    // left_ is counted down only for a limited plan. On the last game Played wins over the other
    // reasons. With stopAtWin 10 and a bet of 5, a pay of 50 or more stops.
    if (plan_.games > 0 && --left_ <= 0)
        stop(AutoplayStop::Played);
    else if (plan_.stopAtWin > 0 && paid > 0 && paid >= plan_.stopAtWin * bet)
        stop(AutoplayStop::BigWin);
    else if (plan_.stopOnSurge && surgeWin)
        stop(AutoplayStop::Surge);
}

void Autoplay::update(engine::Runtime& runtime, Round& round) {
    if (!running_)
        return;
    const Phase phase = round.phase();
    if (phase == Phase::Drawing || phase == Phase::QuickPicking ||
        somethingHoldsTheScreen(runtime)) {
        pause_ = 0;
        return;
    }
    if (++pause_ < kPauseFrames)
        return;
    const state::GameState& s = runtime.services().state;
    if (round.startWouldGrant() || s.credit < wholeCents(s.bet * s.denom2)) {
        stop(AutoplayStop::LowCredit);
        return;
    }
    engine::Entity* start = runtime.find(kind::kStartRoll);
    if (start == nullptr || !round.mayStart()) {
        stop(AutoplayStop::Refused);
        return;
    }
    start->onPress(); // exactly what a press on START does
    pause_ = 0;
    // A press that did not lead to a draw ends autoplay; otherwise it would press START again
    // after every pause.
    if (round.phase() != Phase::Drawing)
        stop(AutoplayStop::Refused);
}

} // namespace play
