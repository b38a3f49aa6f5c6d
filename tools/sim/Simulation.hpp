// Keno games played as fast as the machine allows, with the game's own draw and paytable.
#pragma once

#include "platform/Random.hpp"
#include "play/Draw.hpp"
#include "play/Odds.hpp"
#include "play/Paytable.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace sim {

// One game's twenty balls in draw order, and the set they make.
struct GameDraw {
    std::array<int, play::kBallsDrawn> balls{};
    play::BallSet drawn;

    int last() const { return balls[play::kBallsDrawn - 1]; }
};

// Draws one game as the game's draw ticks do: candidates from play::drawCandidate, a rejected
// one tried again, until twenty are accepted. Takes exactly the generator's numbers that the
// game would take, so a seed gives the same balls here and on the board.
inline void drawGame(platform::Random& random, GameDraw& game) {
    game.drawn = {};
    int accepted = 0;
    while (accepted < play::kBallsDrawn) {
        const int ball = play::drawCandidate(random, game.drawn);
        if (ball == 0)
            continue;
        game.drawn.add(ball);
        game.balls[static_cast<std::size_t>(accepted++)] = ball;
    }
}

// The marks the simulator plays with `spots` spots: the numbers 1 to spots. Every set of twenty
// balls is equally likely, so any fixed set of marks sees the same odds as any other.
play::BallSet marksFor(int spots);

// The games played with one spot count, counted by hits and by whether the twentieth ball hit a
// marked spot. Every statistic the simulator reports follows from these counts.
struct Tally {
    int spots = 0;
    std::array<std::array<std::uint64_t, 2>, play::kMaxSpots + 1> games{}; // [hits][last hit]

    std::uint64_t total() const;
    Tally& operator+=(const Tally& other);
};

// Plays `games` games with spots 1..tally.spots marked, drawing from `random`.
void playGames(platform::Random& random, std::uint64_t games, Tally& tally);

// Games are played in chunks of this many; each chunk has its own generator.
inline constexpr std::uint64_t kChunkGames = 1 << 16;

// The seed of chunk `chunk` of the games with `spots` spots in a run seeded with `seed`:
// distinct for every chunk and spot count, and unrelated for neighbouring ones.
std::uint64_t chunkSeed(std::uint64_t seed, int spots, std::uint64_t chunk);

struct Plan {
    std::uint64_t gamesPerSpotCount = 0;
    int firstSpots = play::kMinSpots;
    int lastSpots = play::kMaxSpots;
    unsigned threads = 1;
    std::uint64_t seed = 0;
};

// The threads the plan runs on: plan.threads, but never more than it has chunks.
unsigned threadsUsed(const Plan& plan);

// Plays the plan on threadsUsed(plan) threads, which take chunks in turn. The counts depend only on
// the seed, the games and the spot counts, never on the number of threads. While the threads
// run, the calling thread reports the games played so far to `progress` about ten times a
// second (and never when it is empty). One Tally per spot count, firstSpots first.
std::vector<Tally> runPlan(const Plan& plan,
                           const std::function<void(std::uint64_t played)>& progress = {});

} // namespace sim
