#include "play/StartRoll.hpp"

#include "engine/Runtime.hpp"
#include "platform/Audio.hpp"
#include "play/Draw.hpp"
#include "play/GameRules.hpp"
#include "play/Money.hpp"
#include "play/Settlement.hpp"
#include "presentation/Surge.hpp"
#include "presentation/Tube.hpp"
#include "state/GameState.hpp"
#include "state/SaveFile.hpp"
#include "theme/Theme.hpp"

namespace play {
namespace {

constexpr double kGrantBelow = 6;
constexpr double kGrant = 100;

} // namespace

StartRoll::StartRoll() : engine::Entity(engine::Kind("StartRoll")) { setSprite("sStartRoll"); }

bool StartRoll::pressAccepted() const {
    const state::GameState& s = state();
    return s.bet != 0 && s.numberspicked >= 2 && s.ispicking != 1 && !quickPickPlacing(runtime());
}

void StartRoll::onUpdate() {
    // The button stands still on frame 0 exactly while a press on it would be refused.
    if (pressAccepted()) {
        setAnimationSpeed(kAnimationSpeed);
    } else {
        setAnimationSpeed(0);
        setFrame(0);
    }
}

void StartRoll::onPress() {
    if (!pressAccepted())
        return;
    audio().play("MenuSelect");
    state::GameState& s = state();
    s.gameover = 0;
    if (s.session > 0)
        clearPreviousGame();
    s.ispicking = 1;
    if (s.credit < kGrantBelow) {
        // The grant lands when the player has read the message; the game starts after it, so
        // the balance saved below already holds it.
        runtime().showMessage(kLowCreditMessage, [this] {
            state().credit = wholeCents(state().credit + kGrant);
            chargeAndStartDrawing();
        });
        return;
    }
    chargeAndStartDrawing();
}

void StartRoll::clearPreviousGame() {
    state::GameState& s = state();
    setTimer(kClearBigBall, 1);
    setTimer(kEmptyTube, 1);
    for (const char* marker : {"Crown", "WhiteStrike", "BonusFlash"})
        runtime().destroyAll(marker);
    clearLastResult(s);
}

void StartRoll::chargeAndStartDrawing() {
    state::GameState& s = state();
    s.credit = wholeCents(s.credit - wholeCents(s.bet * s.denom2));
    s.credits = creditsFor(s.credit, s.denom2);
    save().write(s, {state::SaveKey::credit});
    s.session = wholeCents(s.session + wholeCents(s.bet * s.denom2));
    setTimer(kDrawTick, drawIntervalFrames(s.speedpick));
}

void StartRoll::onTimer(int timer) {
    switch (timer) {
    case kDrawTick:
        drawTick();
        break;
    case kEvaluation:
        evaluate();
        break;
    case kClearBigBall:
        presentation::removeBigBall(runtime());
        break;
    case kEmptyTube:
        presentation::emptyTube(runtime(), state());
        break;
    default:
        break;
    }
}

void StartRoll::drawTick() {
    state::GameState& s = state();
    s.marked += 1;
    if (s.marked == 21) {
        s.marked = 0;
        s.gameover = 1;
        setTimer(kEvaluation, 1);
        return;
    }
    const int ball = pickBalls(s, random());
    if (s.same == 1) {
        s.same = 0;
        s.marked -= 1;
        setTimer(kDrawTick, 1);
        return;
    }
    presentation::placeBall(runtime(), ball, static_cast<int>(s.marked), s.leftside);
    audio().play(s.tempsound == 1 ? "Ding" : "Dong");
    s.tempsound = 0;
    setTimer(kDrawTick, drawIntervalFrames(s.speedpick));
}

void StartRoll::evaluate() {
    state::GameState& s = state();
    runtime().create("Crown", 0, 0);
    const Settlement settled = settleGame(s);
    if (settled.evaluated) {
        if (settled.won)
            audio().play(settled.jackpot ? "WinJackpot" : "Win");
        else
            audio().play(theme::byStoredValue(s.theme).loseSound);
        save().write(s, settled.keys);
        if (settled.won && settled.lastBallHit) {
            presentation::pickWhiteLight(runtime(), s);
            audio().play("Lightning");
        }
    }
    releaseGame(s);
}

} // namespace play
