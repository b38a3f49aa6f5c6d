#include "play/ControllerGame.hpp"

#include "engine/Runtime.hpp"
#include "play/GameRules.hpp"
#include "play/HeadUpDisplay.hpp"
#include "play/Money.hpp"
#include "play/Round.hpp"
#include "presentation/Tube.hpp"
#include "state/GameState.hpp"

namespace play {

void ControllerGame::onScreenStart() {
    state::GameState& s = state();
    engine::Runtime& rt = runtime();
    if (s.theme != 1) {
        rt.forEach([](engine::Entity& entity) {
            if (entity.kind().is("PayoutBox"))
                entity.setSprite("sPayoutBoxHorror");
            else if (entity.kind().is("BallDropper"))
                entity.setSprite("sBallDropperHorror");
        });
        rt.create("GhostHouse", 865, 550);
        rt.create("Moon", 210, 15);
    }
    round_.beginVisit();
    clearBoard(s);
    s.z.fill(0);
    presentation::resetTube(s);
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
    drawHeadUpDisplay(canvas, state(), round_.phase());
}

} // namespace play
