// The game screen's round: the phase a game is in, and the steps that take it through them.
//
// START, and whatever else starts a game, calls the steps; the controls and the head-up display
// ask the phase. The game's variables (`ispicking`, `gameover`, `marked`, `z`, ...) stay the
// record of the game, written here as the rules say; the round adds only what the rules would
// otherwise have to read from other entities: whether a Quick Pick is placing its picks, and
// whether the end-of-game marker is up.
//
// The timers of a game belong to an entity of the screen (START, by the rules), which hands
// them to the round's steps: a game ends with its screen.
#pragma once

#include "platform/Random.hpp"
#include "play/Autoplay.hpp"

#include <cstdint>

namespace engine {
class Entity;
class Runtime;
} // namespace engine

namespace state {
struct GameState;
class History;
} // namespace state

namespace presentation {
class WinShow;
}

namespace play {

struct Settlement;

enum class Phase {
    Betting,      // no game runs: bet and marks may change
    QuickPicking, // a Quick Pick places its picks, one a frame
    Drawing,      // from an accepted START to the end of the evaluation
    Result,       // a game's result is on show, and no bet button was pressed since
};

class Round {
public:
    // The timers of the chain, on the entity that owns them.
    static constexpr int kDrawTick = 0;
    static constexpr int kEvaluation = 1;
    static constexpr int kClearBigBall = 8;
    static constexpr int kEmptyTube = 9;

    static constexpr const char* kLowCreditMessage =
        "It looks like you're running low on credit so we are granting you an additional $100 "
        "of fake money to play with!";

    // Settled games go into `history`, which outlives the round.
    Round(engine::Runtime& runtime, state::History& history);
    Round(const Round&) = delete;
    Round& operator=(const Round&) = delete;

    // The game screen starts: no game, no Quick Pick, no marker from an earlier visit; the Surge
    // ball's socket waits at the top of the tube, and the next game's draw seed is taken.
    void beginVisit();

    Phase phase() const;
    // A press on START would start a game: a bet, at least two marks, no game running and no
    // Quick Pick placing.
    bool mayStart() const;
    bool quickPickPlacing() const { return quickPicking_; }
    // The next start would grant $100 first: the balance is below $6.
    bool startWouldGrant() const;
    // The show of the last game's win while it is on the screen, else null.
    const presentation::WinShow* winShow() const;
    // The first bet press after a game: the end-of-game marker is up and no bet button was
    // pressed since the game ended.
    bool firstBetPressAfterGame() const;

    // An accepted START, after its sound: clears the last game's result when one was played on
    // this visit, grants $100 when the balance is below $6 (after the message), charges and
    // saves the bet, and arms the draw on `timers`.
    void start(engine::Entity& timers);
    // One of the chain's timers fired on `timers`.
    void onTimer(engine::Entity& timers, int timer);

    // An instant result: a draw is running and balls remain to be drawn.
    bool maySkip() const;
    // Draws every remaining ball of the running game at once, with the same draw steps in the
    // same order as the ticks would (so the same balls), settles them in the tube with one
    // sound for them all, and lets the game end as usual on the next frame.
    void skipDraw();

    Autoplay& autoplay() { return autoplay_; }
    const Autoplay& autoplay() const { return autoplay_; }
    // What a press on the AUTO control does now: opens or closes its chooser, skips a draw
    // started by hand, or stops autoplay. The entry for a key.
    void toggleAutoplay();

    // ERASE takes the end-of-game marker and the Surge strike away; QUICK PICK the marker.
    void eraseResult();
    void quickPickStarts();
    void quickPickDone();

    // The seed the next game draws with, fixed before START: taken when the screen starts and
    // when a game ends.
    std::uint64_t nextDrawSeed() const { return nextSeed_; }
    // The history of settled games, for the panel that shows it.
    const state::History& history() const { return history_; }

private:
    state::GameState& state() const;
    void clearLastGame(engine::Entity& timers);
    void chargeAndDraw(engine::Entity& timers);
    void drawTick(engine::Entity& timers);
    void evaluate();
    void showWin(const Settlement& settled);
    void removeResultMarker();
    void runPendingClearing(engine::Entity& timers);
    void tellAutoplay(const Settlement& settled);
    void takeNextSeed();
    void recordGame(bool won);

    engine::Runtime& runtime_;
    bool quickPicking_ = false;
    bool resultMarked_ = false; // the end-of-game marker (Crown) is up
    Autoplay autoplay_;
    state::History& history_;
    std::uint64_t nextSeed_ = 0;
    std::uint64_t gameSeed_ = 0; // the seed of the game being drawn
    platform::Random draw_;      // the game's own generator: only its balls come from it
    bool granted_ = false;       // the $100 low-credit grant came before this game
};

} // namespace play
