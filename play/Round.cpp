/*
 * Takes one keno game from an accepted start through its twenty balls to a settled result. start
 * clears the previous result and charges the bet, drawTick places one ball at a firing, and
 * evaluate settles, saves, records and shows the outcome before releasing the state. Control
 * passes between these steps through timers on the entity the caller hands in, and skipDraw runs
 * the remaining draw steps in one loop before rejoining that chain. The count of balls lives in
 * the shared `marked`, so it carries over from tick to tick.
 */
#include "play/Round.hpp"

#include "assets/AssetNames.hpp"
#include "engine/Runtime.hpp"
#include "platform/Audio.hpp"
#include "play/AutoControl.hpp"
#include "play/Draw.hpp"
#include "play/GameRules.hpp"
#include "play/Kinds.hpp"
#include "play/Money.hpp"
#include "play/Settlement.hpp"
#include "presentation/GameScreenLayout.hpp"
#include "presentation/Kinds.hpp"
#include "presentation/ResultShow.hpp"
#include "presentation/Surge.hpp"
#include "presentation/SurgeSocket.hpp"
#include "presentation/Tube.hpp"
#include "presentation/WinShow.hpp"
#include "state/GameState.hpp"
#include "state/History.hpp"
#include "state/SaveFile.hpp"
#include "theme/Theme.hpp"

#include <cmath>
#include <utility>

namespace play {
namespace {

constexpr double kGrantBelow = 6;
constexpr double kGrant = 100;

} // namespace

Round::Round(engine::Runtime& runtime, state::History& history)
    : runtime_(runtime), history_(history) {}

state::GameState& Round::state() const { return runtime_.services().state; }

void Round::beginVisit() {
    quickPicking_ = false;
    resultMarked_ = false;
    autoplay_.stop(AutoplayStop::LeftScreen);
    presentation::placeSurgeSocket(runtime_);
    // A game left before its evaluation has used nextSeed_ without a new one being taken. Without
    // this call the next game would draw with the same seed again.
    takeNextSeed();
}

const presentation::WinShow* Round::winShow() const {
    // A null from find stays null through the cast. The cast relies on this kind being created as
    // a WinShow.
    return static_cast<const presentation::WinShow*>(runtime_.find(presentation::kind::kWinShow));
}

Phase Round::phase() const {
    const state::GameState& s = state();
    // This test has to come before the one on gameover. drawTick sets gameover a frame before
    // evaluate runs, and ispicking stays 1 until releaseGame, so that frame still counts as
    // Drawing.
    if (s.ispicking == 1)
        return Phase::Drawing;
    if (quickPicking_)
        return Phase::QuickPicking;
    if (s.gameover == 1)
        return Phase::Result;
    return Phase::Betting;
}

bool Round::mayStart() const {
    const state::GameState& s = state();
    return s.bet != 0 && s.numberspicked >= 2 && s.ispicking != 1 && !quickPicking_;
}

bool Round::startWouldGrant() const { return state().credit < kGrantBelow; }

// releaseGame sets runthru to 0 after a game, and the flag adds that its marker is still up.
// ERASE, QUICK PICK and a new start drop the marker and so turn this false.
bool Round::firstBetPressAfterGame() const { return resultMarked_ && state().runthru == 0; }

void Round::start(engine::Entity& timers) {
    state::GameState& s = state();
    s.gameover = 0;
    // session grows by the stake of each charged game, so at zero there is no earlier game to
    // clear.
    if (s.session > 0)
        clearLastGame(timers);
    // Set before the grant branch, so that mayStart refuses a second start while the low-credit
    // message is waiting.
    s.ispicking = 1;
    // Kept now because the callback below raises the balance; recordGame needs to know it only
    // when the game ends.
    granted_ = s.credit < kGrantBelow;
    // The limit is strict and looks at the balance before the charge: 5.75 becomes 105.75 and then
    // pays the bet, while exactly 6 gets no grant.
    if (s.credit < kGrantBelow) {
        // The grant lands when the player has read the message; the game starts after it, so
        // the balance saved below already holds it.
        runtime_.showMessage(kLowCreditMessage, [this, &timers] {
            // The callback holds `timers` by reference, so that entity must still exist when the
            // message is dismissed.
            state().credit = wholeCents(state().credit + kGrant);
            chargeAndDraw(timers);
        });
        return;
    }
    chargeAndDraw(timers);
}

void Round::clearLastGame(engine::Entity& timers) {
    // These two clear through onTimer a frame later, while the markers below go at once. A skip
    // that comes before they fire runs them itself, in runPendingClearing.
    timers.setTimer(kClearBigBall, 1);
    timers.setTimer(kEmptyTube, 1);
    removeResultMarker();
    for (const char* marker : {presentation::kind::kWhiteStrike, presentation::kind::kBonusFlash,
                               presentation::kind::kWinShow})
        runtime_.destroyAll(marker);
    clearLastResult(state());
}

void Round::chargeAndDraw(engine::Entity& timers) {
    state::GameState& s = state();
    // The stake is rounded on its own first, so the same whole-cent amount leaves the credit,
    // enters session below and is counted by settleGame. A bet of 3 at 0.25 takes 0.75.
    s.credit = wholeCents(s.credit - wholeCents(s.bet * s.denom2));
    s.credits = creditsFor(s.credit, s.denom2);
    // The charge is saved before the first ball falls, so a game abandoned during its draw has
    // still cost its bet.
    runtime_.services().save.write(s, {state::SaveKey::credit});
    s.session = wholeCents(s.session + wholeCents(s.bet * s.denom2));
    // gameSeed_ keeps the seed this game draws with until recordGame stores it, while nextSeed_ is
    // replaced when the game ends.
    gameSeed_ = nextSeed_;
    draw_.seed(gameSeed_);
    timers.setTimer(kDrawTick, drawIntervalFrames(s.speedpick));
    // The settlement saves and then shows: what it shows is read now, while the balls roll.
    presentation::prepareResultShow(runtime_.services());
}

void Round::onTimer(engine::Entity& timers, int timer) {
    switch (timer) {
    case kDrawTick:
        drawTick(timers);
        break;
    case kEvaluation:
        evaluate();
        break;
    case kClearBigBall:
        presentation::removeBigBall(runtime_);
        break;
    case kEmptyTube:
        presentation::emptyTube(runtime_);
        state().egg1 = 0; // the last game's multiplier goes with its balls
        break;
    default:
        break;
    }
}

void Round::drawTick(engine::Entity& timers) {
    state::GameState& s = state();
    // The count rises before the ball is drawn, so values 1 to 20 each stand for a ball and 21
    // means the draw is complete. That extra tick sets the count back to 0, which is where the
    // next game starts counting.
    s.marked += 1;
    if (s.marked == 21) {
        s.marked = 0;
        s.gameover = 1;
        timers.setTimer(kEvaluation, 1);
        return;
    }
    const int ball = pickBalls(s, draw_);
    // The candidate had been drawn before, so its place in the count is given back and the next
    // frame tries again. From 7 the count goes to 8, returns to 7, and the retry makes it 8 once
    // more.
    if (s.same == 1) {
        s.same = 0;
        s.marked -= 1;
        timers.setTimer(kDrawTick, 1);
        return;
    }
    presentation::placeBall(runtime_, ball, static_cast<int>(s.marked), s.leftside);
    runtime_.services().audio.play(s.tempsound == 1 ? assets::sound::Ding : assets::sound::Dong);
    // Cleared after use, so that the next ball's sound depends on its own draw.
    s.tempsound = 0;
    timers.setTimer(kDrawTick, drawIntervalFrames(s.speedpick));
}

void Round::evaluate() {
    state::GameState& s = state();
    platform::Audio& audio = runtime_.services().audio;
    const presentation::Point crown = presentation::showLayout(runtime_.orientation()).crown;
    runtime_.create(presentation::kind::kCrown, crown.x, crown.y);
    resultMarked_ = true;
    const Settlement settled = settleGame(s);
    // With a spot count that cannot be settled, nothing is paid, saved or recorded, but the steps
    // after this block still run and end the game.
    if (settled.evaluated) {
        if (settled.won)
            audio.play(settled.jackpot ? assets::sound::WinJackpot : assets::sound::Win);
        else
            audio.play(theme::byStoredValue(s.theme).loseSound);
        runtime_.services().save.write(s, settled.keys);
        recordGame(settled.won);
        if (settled.won && settled.lastBallHit) {
            presentation::pickWhiteLight(runtime_, s);
            audio.play(assets::sound::Lightning);
        }
        if (settled.won)
            showWin(settled);
    }
    // Must follow recordGame, because it wipes the drawn balls in `z`. It also returns ispicking
    // to 0, without which no further game could start; `paid` and `bet` stay as they are for
    // tellAutoplay.
    releaseGame(s);
    takeNextSeed();
    tellAutoplay(settled);
}

void Round::tellAutoplay(const Settlement& settled) {
    autoplay_.gameSettled(state().paid, state().bet, settled.won && settled.lastBallHit);
}

void Round::takeNextSeed() { nextSeed_ = takeDrawSeed(runtime_.services().random); }

// After the save file holds the result: the history never runs ahead of the record.
void Round::recordGame(bool won) {
    const state::GameState& s = state();
    state::PlayedGame game;
    game.seed = gameSeed_;
    // `z` is filled from index 1 and the history from 0, so the first ball moves from z[1] to
    // balls[0].
    for (std::size_t i = 0; i < game.balls.size(); ++i)
        game.balls[i] = static_cast<int>(s.z[i + 1]);
    for (int k = 1; k <= 80; ++k) {
        const double spot = s.n[static_cast<std::size_t>(k)];
        // A hit spot was marked by the player too. Three spots still Marked and two Hit make five
        // marks in the record.
        if (spot == static_cast<double>(state::SpotState::Marked) ||
            spot == static_cast<double>(state::SpotState::Hit))
            game.marks.push_back(k);
    }
    game.bet = static_cast<int>(s.bet);
    // Rounded rather than cut off, since a product such as 0.29 * 100 comes out just under 29 in
    // floating point and a plain cast would give 28.
    game.denomination = static_cast<int>(std::lround(s.denom2 * 100));
    // settleGame sets `paid` and `egg1` only for a win, so after a loss neither is read here.
    game.paid = won ? s.paid : 0;
    game.surge = won && s.egg1 == 4;
    game.granted = granted_;
    history_.add(std::move(game));
}

// The win is paid and saved; its show only tells it.
void Round::showWin(const Settlement& settled) {
    const state::GameState& s = state();
    auto& show =
        static_cast<presentation::WinShow&>(runtime_.create(presentation::kind::kWinShow, 0, 0));
    show.begin({.paid = s.paid,
                .multiplier = s.egg1,
                .bet = s.bet,
                .denom2 = s.denom2,
                .jackpot = settled.jackpot,
                .speed = s.speedpick});
}

bool Round::maySkip() const {
    const state::GameState& s = state();
    const engine::Entity* timers = runtime_.find(kind::kStartRoll);
    // ispicking alone is not enough: it is already 1 while the credit message waits and still 1
    // before the evaluation. An armed draw timer shows that balls are falling, and at 20 only the
    // closing tick is left.
    return s.ispicking == 1 && !runtime_.messageShowing() && timers != nullptr &&
           timers->timerFrames(kDrawTick) > 0 && s.marked < 20;
}

void Round::skipDraw() {
    if (!maySkip())
        return;
    engine::Entity& timers = *runtime_.find(kind::kStartRoll);
    // Has to come before any ball is placed. If the tube were emptied a frame later, it would take
    // the balls of this game with it.
    runPendingClearing(timers);
    state::GameState& s = state();
    bool anyHit = false;
    // The ticks' own steps, back to back: a candidate drawn before is tried again, as the next
    // tick would.
    while (s.marked < 20) {
        s.marked += 1;
        const int ball = pickBalls(s, draw_);
        if (s.same == 1) {
            s.same = 0;
            s.marked -= 1;
            continue;
        }
        presentation::placeBall(runtime_, ball, static_cast<int>(s.marked), s.leftside);
        anyHit = anyHit || s.tempsound == 1;
        s.tempsound = 0;
    }
    presentation::settleTube(runtime_);
    runtime_.services().audio.play(anyHit ? assets::sound::Ding : assets::sound::Dong);
    // Replaces the interval still pending from the last normal tick. The loop leaves `marked` at
    // 20, so the next firing makes it 21 and arms the evaluation as in an unskipped draw.
    timers.setTimer(kDrawTick, 1);
}

// The last game's big ball and tube, cleared now rather than on their timers' next frame.
void Round::runPendingClearing(engine::Entity& timers) {
    for (const int timer : {kClearBigBall, kEmptyTube})
        if (timers.timerFrames(timer) > 0) {
            // Disarmed before it is run by hand, so that the same clearing does not come a second
            // time after the skip has filled the tube.
            timers.setTimer(timer, 0);
            onTimer(timers, timer);
        }
}

void Round::toggleAutoplay() {
    // Without an AUTO control on the screen, find gives null and the call does nothing.
    if (auto* control = static_cast<AutoControl*>(runtime_.find(kind::kAutoControl)))
        control->act();
}

void Round::removeResultMarker() {
    runtime_.destroyAll(presentation::kind::kCrown);
    // The flag and the Crown change together; a flag left true would make firstBetPressAfterGame
    // answer for a marker that is gone.
    resultMarked_ = false;
}

void Round::eraseResult() {
    removeResultMarker();
    runtime_.destroyAll(presentation::kind::kWhiteStrike);
}

void Round::quickPickStarts() {
    removeResultMarker();
    quickPicking_ = true;
}

void Round::quickPickDone() { quickPicking_ = false; }

} // namespace play
