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
    std::array<int, 20> balls{}; // by ordinal
    int repeats = 0;             // candidates rejected as already drawn
    bool drawn(int number) const {
        for (int ball : balls)
            if (ball == number)
                return true;
        return false;
    }
};

// The draw of the next game from `random` as it stands, advancing it as the game's draw does; so
// a copy of the game's generator, called once a game, foresees game after game (while nothing
// else takes numbers from it: no Quick Pick).
inline PredictedDraw predictDraw(platform::Random& random) {
    state::GameState scratch;
    PredictedDraw draw;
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
    return draw;
}

// The draw of the first game after start-up with `seed`, when nothing else took numbers from
// the generator before it (no Quick Pick).
inline PredictedDraw predictDraw(std::uint64_t seed) {
    platform::Random random(seed);
    return predictDraw(random);
}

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
