/*
 * Brings the game screen to its starting state on each visit and draws the head-up display from
 * the state and the round. The bet and the credit balance are not reset here; the board, the drawn
 * balls and the per-visit flags are.
 */
#include "play/ControllerGame.hpp"

#include "engine/Runtime.hpp"
#include "play/GameRules.hpp"
#include "play/HeadUpDisplay.hpp"
#include "play/Money.hpp"
#include "play/Round.hpp"
#include "presentation/Decorations.hpp"
#include "presentation/Tube.hpp"
#include "state/GameState.hpp"

namespace play {

void ControllerGame::onScreenStart() {
    state::GameState& s = state();
    engine::Runtime& rt = runtime();
    presentation::dressScreen(rt, theme::Screen::Game);
    round_.beginVisit();
    clearBoard(s);
    s.z.fill(0);
    presentation::resetTube(s);
    // denom2 has to be set before the next line, which works out the credits from it.
    s.denom2 = denom2For(s.denom);
    s.credits = creditsFor(s.credit, s.denom2);
    s.ispicking = 0;
    s.numberspicked = 0;
    s.session = 0;
    s.runthru = 0;
    s.same = 0;
    s.shuffleup = 0;
    s.marked = 0;
    s.leftside = 0;
    s.egg1 = 0;
    s.showcredits = 1;
}

void ControllerGame::onDraw(platform::Canvas& canvas) {
    drawHeadUpDisplay(canvas, hudTexts_, state(), round_.phase(), round_.winShow());
}

} // namespace play
