// The simulator's command line and report, and a short run measured against the exact odds.
#include "tools/sim/Simulator.hpp"

#include "play/Odds.hpp"
#include "tools/sim/Options.hpp"
#include "tools/sim/Report.hpp"
#include "tools/sim/Simulation.hpp"

#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace sim_tests {
namespace {

using ::testing::AllOf;
using ::testing::ContainsRegex;
using ::testing::HasSubstr;
using ::testing::StartsWith;

struct Outcome {
    int status = 0;
    std::string out;
    std::string err;
};

Outcome simulate(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    Outcome run;
    run.status = sim::runSimulator(args, out, err, /*showProgress=*/false);
    run.out = out.str();
    run.err = err.str();
    return run;
}

TEST(SimulatorCommandLine, GameCountsAreReadInEveryWrittenForm) {
    const struct {
        const char* text;
        std::optional<std::uint64_t> games;
    } cases[] = {
        {"10000000", 10'000'000},
        {"10M", 10'000'000},
        {"1e7", 10'000'000},
        {"2.5e6", 2'500'000},
        {"200k", 200'000},
        {"1.5G", 1'500'000'000},
        {"1", 1},
        {"1e12", 1'000'000'000'000},
        {"0", std::nullopt},
        {"1.5", std::nullopt},
        {"-5", std::nullopt},
        {"1e13", std::nullopt},
        {"", std::nullopt},
        {"M", std::nullopt},
        {"10MM", std::nullopt},
        {"1e", std::nullopt},
        {"ten", std::nullopt},
        {"99999999999999999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(sim::parseGameCount(c.text), c.games);
    }
}

TEST(SimulatorCommandLine, OptionsTakeTheirValueAfterASpaceOrAnEqualsSign) {
    const std::vector<std::string> args = {"--games=3M",  "--spots", "7",
                                           "--threads=4", "--seed",  "0xff"};
    const sim::ParsedOptions parsed = sim::parseOptions(args);
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.games, 3'000'000u);
    EXPECT_EQ(parsed.options.spots, 7);
    EXPECT_EQ(parsed.options.threads, 4u);
    EXPECT_EQ(parsed.options.seed, 255u);
}

TEST(SimulatorCommandLine, HelpListsEveryOptionAndSucceeds) {
    const Outcome run = simulate({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_THAT(run.out,
                AllOf(StartsWith("Usage: surge-keno-sim --games N"), HasSubstr("--spots K"),
                      HasSubstr("--threads T"), HasSubstr("--seed S"), HasSubstr("spots 1 to K")));
    EXPECT_EQ(run.err, "");
}

TEST(SimulatorCommandLine, ABadCommandLineGivesOneLineOfErrorThenTheUsage) {
    const struct {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{}, "--games is required"},
        {{"--games", "10M", "--colour"}, "unknown option '--colour'"},
        {{"--games"}, "--games needs a value"},
        {{"--games", "1.5"}, "bad --games value '1.5'"},
        {{"--games", "10", "--spots", "11"}, "bad --spots value '11'"},
        {{"--games", "10", "--threads", "0"}, "bad --threads value '0'"},
        {{"--games", "10", "--seed", "-1"}, "bad --seed value '-1'"},
        {{"--games", "10", "--games", "20"}, "--games is given twice"},
        {{"--help=yes"}, "--help takes no value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        const Outcome run = simulate(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        const std::string firstLine = run.err.substr(0, run.err.find('\n'));
        EXPECT_THAT(firstLine, StartsWith(std::string("surge-keno-sim: ") + c.error));
        EXPECT_THAT(run.err, HasSubstr("\n\nUsage: surge-keno-sim"));
    }
}

TEST(SimulatorReport, NamesTheSeedAndSetsEveryFigureBesideTheExactOne) {
    const Outcome run =
        simulate({"--games", "20k", "--spots", "10", "--seed", "12345", "--threads", "2"});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.err, "") << "no progress bar when it is not asked for";
    EXPECT_THAT(run.out, HasSubstr("20,000 games with 10 spots, 1 thread, seed 12345\n"))
        << "one chunk needs one thread";
    EXPECT_THAT(run.out,
                ContainsRegex("\nspots +games +measured % +99.9 % interval +exact % +"
                              "exact inside\n +10 +20,000 +[0-9]+\\.[0-9]{3} +"
                              "[0-9]+\\.[0-9]{3}\\.\\.[0-9]+\\.[0-9]{3} +89\\.255 +yes\n"));
    for (const char* event : {"0 hits", "1 hit ", "10 hits", "any win", "20th ball on a mark",
                              "Surge win \\(x4\\)", "Surge share of wins"})
        EXPECT_THAT(run.out, ContainsRegex(std::string("\n  ") + event +
                                           " +[0-9,]+ +[0-9]+\\.[0-9]{6} +[0-9]+\\.[0-9]{6} "))
            << event;
    EXPECT_THAT(run.out, ContainsRegex("\n  20th ball on a mark .* 12\\.500000 "));
    EXPECT_THAT(run.out, ContainsRegex("\nTotal: 20,000 games in [0-9.]+ s: [0-9,]+ games/s, "
                                       "[0-9,]+ per thread \\(1 thread\\)\n"));
    EXPECT_THAT(run.out, HasSubstr("Every exact return to player lies inside its 99.9 % interval"));
}

// 200,000 games of three and of five spots with a fixed seed: the measured return must hold the
// exact one in its 99.9 % interval, and the Surge must strike a share h/20 of the games with h
// hits.
TEST(SimulatorStatistics, AShortRunHoldsTheExactReturnInItsInterval) {
    sim::Plan plan;
    plan.gamesPerSpotCount = 200'000;
    plan.seed = 2024;
    plan.threads = 4;
    for (const int spots : {3, 5}) {
        SCOPED_TRACE(std::to_string(spots) + " spots");
        plan.firstSpots = plan.lastSpots = spots;
        const sim::Tally tally = sim::runPlan(plan).front();
        const sim::MeasuredReturn measured = sim::measureReturn(tally);
        EXPECT_EQ(measured.games, plan.gamesPerSpotCount);
        EXPECT_DOUBLE_EQ(static_cast<double>(measured.exact),
                         static_cast<double>(play::spotOdds(spots).returnToPlayer));
        EXPECT_TRUE(measured.exactInside())
            << static_cast<double>(measured.low) << ".." << static_cast<double>(measured.high);
        // The interval is only as good as the spread it is built on; a spread without the Surge
        // would be half as wide.
        const long double deviation = play::spotOdds(spots).returnDeviation;
        EXPECT_NEAR(static_cast<double>(measured.deviation), static_cast<double>(deviation),
                    static_cast<double>(0.15L * deviation));
        for (int hits = 1; hits <= spots; ++hits) {
            const auto& byLast = tally.games[static_cast<std::size_t>(hits)];
            const auto games = static_cast<double>(byLast[0] + byLast[1]);
            if (games < 1000)
                continue;
            const double share = static_cast<double>(byLast[1]) / games;
            const double expected = hits / 20.0;
            EXPECT_NEAR(share, expected, 4.9 * std::sqrt(expected * (1 - expected) / games))
                << hits << " hits";
        }
    }
}

} // namespace
} // namespace sim_tests
