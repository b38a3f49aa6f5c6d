// A game of keno played by a benchmark: the whole game assembled as the program assembles it, on
// the parts given, and a player who bets, marks ten numbers and presses START at draw speed 3.
#pragma once

#include "app/Game.hpp"

#include <functional>
#include <memory>
#include <string_view>

namespace bench {

// Delivers a press at a logical canvas point; the game reads it on its next frame.
using Press = std::function<void(double x, double y)>;

class KenoTable {
public:
    // The balls of a draw counted as its middle: the frames the frame benchmarks time.
    static constexpr int kFirstMiddleBall = 3;
    static constexpr int kLastMiddleBall = 17;

    // A game of its own, assembled on `parts`.
    KenoTable(const app::PlatformParts& parts, Press press);
    // The game given, built and not started, which must outlive the table.
    KenoTable(app::Game& game, Press press);

    // Start-up, then the game screen with a balance that lasts, draw speed 3, a bet of 5 credits
    // and ten numbers marked. No game runs yet.
    void seatPlayer();
    // Presses START (one frame). Tops the balance up first when it runs low, so no message about
    // credit ever stops play.
    void startGame();
    // Steps until the running game has been evaluated; returns the frames that took. Throws
    // std::runtime_error when it never is.
    int finishGame();
    // Steps, starting games as needed, to a frame in the middle of a draw.
    void reachMiddleOfDraw();
    bool inMiddleOfDraw();
    bool drawing();
    int ballsDrawn();

    void step() { game_.runtime().step(); }
    app::Game& game() { return game_; }

private:
    void pressKind(std::string_view kind);

    std::unique_ptr<app::Game> ownGame_;
    app::Game& game_;
    Press press_;
};

} // namespace bench
