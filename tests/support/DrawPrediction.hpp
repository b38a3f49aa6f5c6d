// The twenty balls a seeded game will draw, found by running the game's own draw on a copy of
// its generator, so a test can mark exactly the hits it wants.
#pragma once

#include "platform/Random.hpp"
#include "play/Draw.hpp"
#include "state/GameState.hpp"

#include <array>
#include <cstdint>
#include <vector>

namespace game_tests {

struct PredictedDraw {
    std::uint64_t seed = 0;      // the game's draw seed, fixed before its START
    std::array<int, 20> balls{}; // by ordinal
    int repeats = 0;             // candidates rejected as already drawn
    bool drawn(int number) const {
        for (int ball : balls)
            if (ball == number)
                return true;
        return false;
    }
};

// The draws of the first `games` games of the first visit to the game screen after start-up
// with `seed`, when nothing else takes numbers from the generator between them (no Quick Pick):
// the visit's start takes the first game's draw seed from the generator, each game's end the
// next one's, and each game draws from its own generator seeded with its draw seed.
inline std::vector<PredictedDraw> predictDraws(std::uint64_t seed, int games) {
    platform::Random game(seed);
    std::vector<PredictedDraw> draws(static_cast<std::size_t>(games));
    for (PredictedDraw& draw : draws) {
        draw.seed = play::takeDrawSeed(game);
        platform::Random random(draw.seed);
        state::GameState scratch;
        while (scratch.marked < 20) {
            scratch.marked += 1;
            const int ball = play::pickBalls(scratch, random);
            if (scratch.same == 1) {
                scratch.same = 0;
                scratch.marked -= 1;
                ++draw.repeats;
                continue;
            }
            draw.balls[static_cast<std::size_t>(scratch.marked - 1)] = ball;
        }
    }
    return draws;
}

// The draw of the first game after start-up with `seed`.
inline PredictedDraw predictDraw(std::uint64_t seed) { return predictDraws(seed, 1).front(); }

// Marks for a game with `spots` spots of which `hits` are drawn: hits taken from the draw,
// with or without its last ball, then numbers the draw misses.
inline std::vector<int> marksFor(const PredictedDraw& draw, int spots, int hits,
                                 bool lastBallHits) {
    std::vector<int> marks;
    if (lastBallHits && hits > 0)
        marks.push_back(draw.balls[19]);
    for (int i = 0; i < 19 && static_cast<int>(marks.size()) < hits; ++i)
        marks.push_back(draw.balls[static_cast<std::size_t>(i)]);
    for (int number = 1; number <= 80 && static_cast<int>(marks.size()) < spots; ++number)
        if (!draw.drawn(number))
            marks.push_back(number);
    return marks;
}

} // namespace game_tests
