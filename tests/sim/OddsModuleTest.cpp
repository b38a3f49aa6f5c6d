// The exact odds that the simulator sets its games against are the game's published figures.
#include "play/Odds.hpp"
#include "support/PublishedOdds.hpp"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace sim_tests {
namespace {

// `value` in units of 10^-decimals, to the nearest: 0.85981 at 5 decimals is 85981.
long long units(long double value, int decimals) {
    return std::llround(static_cast<double>(value) * std::pow(10.0, decimals));
}

TEST(Odds, EverySpotCountHasThePublishedOdds) {
    for (const testing_support::PublishedOdds& row : testing_support::kPublishedOdds) {
        SCOPED_TRACE(std::to_string(row.spots) + " spots");
        const play::SpotOdds odds = play::spotOdds(row.spots);
        const auto exact = [](std::uint64_t num, std::uint64_t den) {
            return static_cast<double>(static_cast<long double>(num) /
                                       static_cast<long double>(den));
        };
        EXPECT_NEAR(static_cast<double>(odds.returnToPlayer), exact(row.surgeNum, row.surgeDen),
                    1e-15);
        EXPECT_NEAR(static_cast<double>(odds.returnWithoutSurge), exact(row.plainNum, row.plainDen),
                    1e-15);
        EXPECT_EQ(units(odds.returnToPlayer, 5), row.surgeThousandths);
        EXPECT_EQ(units(odds.returnWithoutSurge, 5), row.plainThousandths);
        EXPECT_EQ(units(odds.winChance, 4), row.winHundredths);
        EXPECT_EQ(units(odds.surgeWinChance, 5), row.surgeWinThousandths);
        EXPECT_EQ(units(odds.returnDeviation, 3), row.deviationThousandths);
        EXPECT_NEAR(static_cast<double>(odds.lastBallOnMarkChance), row.spots / 80.0, 1e-15);
        EXPECT_NEAR(static_cast<double>(odds.surgeShareOfWins),
                    static_cast<double>(odds.surgeWinChance / odds.winChance), 1e-15);
    }
    EXPECT_EQ(play::spotOdds(1).returnToPlayer, 0);
    EXPECT_EQ(play::spotOdds(11).winChance, 0);
}

TEST(Odds, HitCountsCoverEveryDrawExactly) {
    EXPECT_EQ(play::allDraws(), 3'535'316'142'212'174'320ULL);
    for (int spots = 0; spots <= 20; ++spots) {
        SCOPED_TRACE(std::to_string(spots) + " spots");
        std::uint64_t draws = 0;
        long double chance = 0;
        for (int hits = 0; hits <= spots; ++hits) {
            draws += play::drawsWithHits(spots, hits);
            chance += play::hitChance(spots, hits);
        }
        EXPECT_EQ(draws, play::allDraws());
        EXPECT_NEAR(static_cast<double>(chance), 1.0, 1e-15);
        EXPECT_EQ(play::drawsWithHits(spots, -1), 0u);
        EXPECT_EQ(play::drawsWithHits(spots, spots + 1), 0u);
    }
    // Ten spots all drawn: C(70, 10) of the sets.
    EXPECT_EQ(play::drawsWithHits(10, 10), 396'704'524'216ULL);
    EXPECT_DOUBLE_EQ(static_cast<double>(play::lastBallHitChance(5)), 0.25);
    EXPECT_EQ(play::lastBallHitChance(0), 0);
}

} // namespace
} // namespace sim_tests
