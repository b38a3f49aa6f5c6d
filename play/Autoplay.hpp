// Autoplay: a number of games, each started as a press on START would start it, one after the
// other, until the games are played or a stop rule holds.
//
// It never goes around the round: every game goes through START's own press (its refusals, its
// sound, the round's start step), so it is charged, drawn and saved as a game started by hand.
// It stops before a game whose start would need the low-credit grant: the grant is only ever
// the answer to the player's own press on START.
#pragma once

#include <array>

namespace engine {
class Runtime;
}

namespace play {

class Round;

// What the player chose in the chooser.
struct AutoplayPlan {
    static constexpr std::array<int, 6> kGameChoices{5, 10, 25, 50, 100, 0}; // 0: until stopped
    static constexpr std::array<int, 4> kWinChoices{0, 10, 50, 100}; // times the bet; 0: off

    int games = 10;    // games to play, 0 for until stopped
    int stopAtWin = 0; // stop after a win of at least this many times the bet; 0 never
    bool stopOnSurge = false;
};

// Why autoplay last stopped.
enum class AutoplayStop {
    None,       // it has not run, or it runs
    Played,     // the chosen number of games was played
    Player,     // STOP, HOME or the back key
    BigWin,     // a win of at least the chosen size
    Surge,      // a Surge win, with that rule on
    LowCredit,  // the balance no longer covers the bet, or the next start would need the grant
    Refused,    // START refused the next game (the marks or the bet were taken away)
    LeftScreen, // the game screen ended
};

class Autoplay {
public:
    // The pause between a game's result and the next game: once a win's count-up has run out
    // (and no panel is open), about a second.
    static constexpr int kPauseFrames = 60;

    const AutoplayPlan& plan() const { return plan_; }
    AutoplayPlan& plan() { return plan_; }

    bool running() const { return running_; }
    // Games still to be played, the one being drawn included; 0 when it runs until stopped.
    int gamesLeft() const { return left_; }
    bool nonstop() const { return running_ && plan_.games == 0; }
    AutoplayStop lastStop() const { return lastStop_; }

    // Begins the plan; the first game starts on the next frame the round allows it.
    void begin();
    void stop(AutoplayStop why);

    // A game was settled while autoplay runs: counts it and applies the win and Surge rules.
    // `paid` and `bet` in credits.
    void gameSettled(double paid, double bet, bool surgeWin);

    // Once a frame: starts the next game when it is due (a START press), or stops.
    void update(engine::Runtime& runtime, Round& round);

private:
    AutoplayPlan plan_;
    bool running_ = false;
    int left_ = 0;
    int pause_ = 0; // frames the result has been shown for
    AutoplayStop lastStop_ = AutoplayStop::None;
};

} // namespace play
