// The ball draw: one candidate number a tick, rejected when it was drawn before in this game.
#pragma once

namespace platform {
class Random;
}

namespace state {
struct GameState;
}

namespace play {

// Frames between two balls at draw speed `speedpick`: 0.75 s, 0.5 s or 0.2 s; a speed outside
// 1..3 draws at speed 1.
int drawIntervalFrames(double speedpick);

// PickBalls: draws one candidate from 1 to 80 for the ordinal `marked`. A candidate already in
// z[1..20] sets `same` and changes nothing else, and 0 is returned. Otherwise the ball is
// recorded in z[marked] and `last`, `leftside` alternates, the spot becomes Hit (counting a hit
// and setting `tempsound`) or Drawn, and the number is returned.
int pickBalls(state::GameState& state, platform::Random& random);

} // namespace play
