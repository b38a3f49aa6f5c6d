// The one record of game-wide variables, shared by every screen from program start to end.
// Every variable is a double, flags, counts and spot states included, and keeps the game's own
// name. The arrays are used from index 1; index 0 is never read or written.
#pragma once

#include <array>

namespace state {

// The state of one board number, held in n[k].
enum class SpotState { Unmarked = 0, Marked = 1, Hit = 2, Drawn = 3 };

struct GameState {
    // Preferences (saved in [prefs]).
    double denom = 0;       // value of one credit in cents: 1, 5, 10, 25 or 50
    double theme = 0;       // 1 Classic, 2 Horror
    double music = 0;       // 1 on, 2 off
    double speedpick = 0;   // 1, 2 or 3: a ball every 0.75, 0.5 or 0.2 seconds
    double firstlaunch = 0; // 0 until the statistics screen is first opened, then counts launches

    // Money.
    double credit = 0;      // the balance, dollars (saved)
    double denom2 = 0;      // value of one credit, dollars
    double credits = 0;     // the balance in whole credits
    double showcredits = 0; // balance display: 1 credits, 2 dollars

    // The visit to the game screen.
    double bet = 0;             // credits staked per game, 0 to 10
    double numberspicked = 0;   // marked spots, 0 to 10
    std::array<double, 81> n{}; // SpotState of board number k, n[1..80]
    double session = 0;         // dollars staked since the game screen started
    double runthru = 0;         // the bet was touched since the last game ended
    double shuffleup = 0;       // step of a running Quick Pick
    double same = 0;            // the last random step repeated an earlier one

    // One game.
    double ispicking = 0;       // a game is running
    double gameover = 0;        // the draw has ended and the player has not moved on since
    double marked = 0;          // ordinal of the ball being drawn, 0 between games
    std::array<double, 21> z{}; // z[i] is the number of the i-th ball, z[1..20]
    double last = 0;            // the number drawn last
    double hit = 0;             // hits in the current game
    double tempsound = 0;       // the number just drawn was a hit
    double paid = 0;            // payout of the last game, credits
    double egg1 = 0;            // the Surge multiplier of the last game: 1 or 4, 0 when not set

    // Draw presentation.
    double leftside = 0;              // tube column of the next ball
    double falldown = 0;              // tube balls that have landed in this game
    std::array<double, 81> hitball{}; // hitball[k]: the tube ball of number k has landed

    // Lifetime statistics (saved).
    double overall = 0; // net result of all games, dollars
    double wins = 0;
    double losses = 0;
    double bonuscredits = 0; // dollars paid by Surge wins
    double bonuswins = 0;
    double bonuslosses = 0;
    double bonus4 = 0;
    double bestwin = 0; // dollars
    double zerohits = 0;
    double ball2 = 0, ball3 = 0, ball4 = 0, ball5 = 0, ball6 = 0, ball7 = 0, ball8 = 0, ball9 = 0,
           ball10 = 0; // net result by spots marked, dollars
    double ball10games = 0;
    double ball10h0 = 0;
    double ball10h4 = 0, ball10h5 = 0, ball10h6 = 0, ball10h7 = 0, ball10h8 = 0, ball10h9 = 0,
           ball10h10 = 0;

    // Leaving for the title: the last game's figures, the bet and the finished-game flag go.
    void resetLeavingForTitle() { hit = bet = paid = gameover = 0; }

    // The net result of the games played with `spots` spots (2 to 10).
    double& ballNet(int spots);
    double ballNet(int spots) const { return const_cast<GameState*>(this)->ballNet(spots); }
    // The count of 10-spot games won with exactly `hits` hits (4 to 10).
    double& ball10Hits(int hits);
    double ball10Hits(int hits) const { return const_cast<GameState*>(this)->ball10Hits(hits); }
    // 10-spot games without a win: derived from the counters, never kept.
    double ball10losses() const;
};

} // namespace state
