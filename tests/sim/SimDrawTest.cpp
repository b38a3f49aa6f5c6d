// The simulator plays the game's own games: the same balls from the same seed as the draw ticks,
// scored and paid as the game settles them, and the same counts on any number of threads.
#include "platform/Random.hpp"
#include "play/Draw.hpp"
#include "play/Settlement.hpp"
#include "state/GameState.hpp"
#include "tools/sim/Simulation.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace sim_tests {
namespace {

using state::SpotState;

// One game as the board plays it: the draw ticks call PickBalls until twenty balls are accepted,
// then the game is settled and released, and the next START clears the board.
struct BoardGame {
    std::array<int, 20> balls{};
    int hits = 0;
    bool lastBallHit = false;
    int paid = 0; // credits, at a bet of one
};

BoardGame playOnBoard(state::GameState& s, platform::Random& random) {
    BoardGame game;
    while (s.marked < 20) {
        s.marked += 1;
        const int ball = play::pickBalls(s, random);
        if (s.same == 1) {
            s.same = 0;
            s.marked -= 1;
            continue;
        }
        game.balls[static_cast<std::size_t>(s.marked - 1)] = ball;
    }
    s.marked = 0;
    const play::Settlement settled = play::settleGame(s);
    game.hits = static_cast<int>(s.hit);
    game.lastBallHit = settled.lastBallHit;
    game.paid = static_cast<int>(s.paid);
    play::releaseGame(s);
    for (double& spot : s.n) {
        if (spot == static_cast<double>(SpotState::Hit))
            spot = static_cast<double>(SpotState::Marked);
        else if (spot == static_cast<double>(SpotState::Drawn))
            spot = static_cast<double>(SpotState::Unmarked);
    }
    s.hit = s.paid = s.egg1 = 0;
    return game;
}

// A board with spots 1..spots marked and a bet of one credit, as the simulator plays it.
state::GameState boardFor(int spots) {
    state::GameState s;
    s.bet = 1;
    s.denom = 25;
    s.denom2 = 0.25;
    s.credit = 1'000'000;
    s.numberspicked = spots;
    for (int number = 1; number <= spots; ++number)
        s.n[static_cast<std::size_t>(number)] = static_cast<double>(SpotState::Marked);
    return s;
}

TEST(SimulatorDraw, GameAfterGameTheBallsAreThoseTheBoardDraws) {
    for (const std::uint64_t seed : {1ULL, 7ULL, 20'240'601ULL, 0xfeedfacecafebeefULL}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        platform::Random boardRandom(seed);
        platform::Random simRandom(seed);
        state::GameState board = boardFor(10);
        for (int game = 0; game < 50; ++game) {
            SCOPED_TRACE("game " + std::to_string(game));
            const BoardGame expected = playOnBoard(board, boardRandom);
            sim::GameDraw drawn;
            sim::drawGame(simRandom, drawn);
            ASSERT_EQ(drawn.balls, expected.balls);
            for (const int ball : expected.balls)
                EXPECT_TRUE(drawn.drawn.contains(ball)) << ball;
        }
        EXPECT_EQ(simRandom.next(), boardRandom.next()) << "both took the same numbers";
    }
}

TEST(SimulatorDraw, EveryGameIsCountedAsTheGameSettlesIt) {
    for (int spots = play::kMinSpots; spots <= play::kMaxSpots; ++spots) {
        SCOPED_TRACE(std::to_string(spots) + " spots");
        const std::uint64_t seed = 1000 + static_cast<std::uint64_t>(spots);
        constexpr int kGames = 400;
        platform::Random boardRandom(seed);
        state::GameState board = boardFor(spots);
        sim::Tally expected;
        expected.spots = spots;
        for (int game = 0; game < kGames; ++game) {
            const BoardGame played = playOnBoard(board, boardRandom);
            ++expected.games[static_cast<std::size_t>(played.hits)][played.lastBallHit ? 1 : 0];
            EXPECT_EQ(play::gamePay(spots, played.hits, played.lastBallHit), played.paid)
                << played.hits << " hits, last ball hit " << played.lastBallHit;
        }
        platform::Random simRandom(seed);
        sim::Tally tally;
        tally.spots = spots;
        sim::playGames(simRandom, kGames, tally);
        EXPECT_EQ(tally.games, expected.games);
        EXPECT_EQ(simRandom.next(), boardRandom.next());
    }
}

TEST(SimulatorRun, CountsDependOnTheSeedAloneNotOnThreadsOrTheOtherSpotCounts) {
    sim::Plan plan;
    plan.gamesPerSpotCount = sim::kChunkGames + 1'000; // a whole chunk and a part of one
    plan.firstSpots = 9;
    plan.lastSpots = 10;
    plan.seed = 42;
    plan.threads = 1;
    const std::vector<sim::Tally> alone = sim::runPlan(plan);
    ASSERT_EQ(alone.size(), 2u);
    EXPECT_EQ(alone[0].spots, 9);
    EXPECT_EQ(alone[1].spots, 10);
    EXPECT_EQ(alone[0].total(), plan.gamesPerSpotCount);
    EXPECT_EQ(alone[1].total(), plan.gamesPerSpotCount);

    plan.threads = 3;
    const std::vector<sim::Tally> shared = sim::runPlan(plan);
    EXPECT_EQ(shared[0].games, alone[0].games);
    EXPECT_EQ(shared[1].games, alone[1].games);

    plan.firstSpots = 10;
    const std::vector<sim::Tally> tenOnly = sim::runPlan(plan);
    ASSERT_EQ(tenOnly.size(), 1u);
    EXPECT_EQ(tenOnly[0].games, alone[1].games);

    plan.seed = 43;
    EXPECT_NE(sim::runPlan(plan)[0].games, alone[1].games);
}

TEST(SimulatorRun, ChunksOfOneRunNeverShareAGenerator) {
    std::vector<std::uint64_t> seeds;
    for (int spots = play::kMinSpots; spots <= play::kMaxSpots; ++spots)
        for (std::uint64_t chunk = 0; chunk < 200; ++chunk)
            seeds.push_back(sim::chunkSeed(5, spots, chunk));
    std::sort(seeds.begin(), seeds.end());
    EXPECT_EQ(std::adjacent_find(seeds.begin(), seeds.end()), seeds.end());
    EXPECT_NE(sim::chunkSeed(5, 2, 0), sim::chunkSeed(6, 2, 0));
}

} // namespace
} // namespace sim_tests
