// The exact odds that the simulator sets its games against: the game's published figures.
#include "play/Odds.hpp"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace sim_tests {
namespace {

struct Published {
    int spots;
    std::uint64_t surgeNum, surgeDen; // return to player with the Surge rule, exact
    double rtpSurge;                  // percent, 3 decimals
    double rtpPlain;                  // percent, 3 decimals
    double winChance;                 // percent, 2 decimals
    double surgeWinChance;            // percent, 3 decimals
    double deviation;                 // one game's return with the Surge rule, 3 decimals
};

// The figures of the game's odds table.
constexpr Published kPublished[] = {
    {2, 2717, 3160, 85.981, 66.139, 6.01, 0.601, 4.177},
    {3, 2793, 3160, 88.386, 63.827, 15.26, 1.596, 5.576},
    {4, 702981, 790790, 88.896, 61.574, 25.89, 2.836, 6.989},
    {5, 40215, 45188, 88.995, 55.805, 9.67, 1.517, 13.480},
    {6, 704757, 790790, 89.121, 53.822, 16.16, 2.599, 15.555},
    {7, 2704491, 3039920, 88.966, 53.331, 23.66, 3.907, 18.052},
    {8, 27176472, 30513197, 89.065, 49.530, 10.23, 2.164, 24.037},
    {9, 2710026729, 3051319700, 88.815, 48.296, 15.31, 3.291, 20.125},
    {10, 19336449893, 21664369870, 89.255, 48.201, 21.20, 4.639, 20.745},
};

double rounded(long double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(static_cast<double>(value) * scale) / scale;
}

TEST(Odds, EverySpotCountHasThePublishedOdds) {
    for (const Published& row : kPublished) {
        SCOPED_TRACE(std::to_string(row.spots) + " spots");
        const play::SpotOdds odds = play::spotOdds(row.spots);
        const long double exact =
            static_cast<long double>(row.surgeNum) / static_cast<long double>(row.surgeDen);
        EXPECT_NEAR(static_cast<double>(odds.returnToPlayer), static_cast<double>(exact), 1e-15);
        EXPECT_DOUBLE_EQ(rounded(100 * odds.returnToPlayer, 3), row.rtpSurge);
        EXPECT_DOUBLE_EQ(rounded(100 * odds.returnWithoutSurge, 3), row.rtpPlain);
        EXPECT_DOUBLE_EQ(rounded(100 * odds.winChance, 2), row.winChance);
        EXPECT_DOUBLE_EQ(rounded(100 * odds.surgeWinChance, 3), row.surgeWinChance);
        EXPECT_DOUBLE_EQ(rounded(odds.returnDeviation, 3), row.deviation);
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
