// The ball draw, run game after game exactly as the draw tick runs it, against the laws of an
// honest draw of 20 balls from 80. Seeds are fixed, so every run sees the same games; each
// statistic fails only when an honest draw would reach it less than once in a million runs.
#include "platform/Random.hpp"
#include "play/Draw.hpp"
#include "play/Paytable.hpp"
#include "play/Settlement.hpp"
#include "state/GameState.hpp"

#include <array>
#include <bitset>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace play_tests {
namespace {

constexpr int kBalls = 80;
constexpr int kDrawn = 20;
constexpr double kFalseAlarm = 1e-6;

// About a million games in all: 90,000 per spot count and 200,000 for the ball frequencies.
// The same games in every build, so a verdict never depends on the build type; they take about
// a second in a release build and ten under the sanitizers.
constexpr std::int64_t kGamesPerSpotCount = 90'000;
constexpr std::int64_t kFrequencyGames = 200'000;
constexpr std::int64_t kDrawsPerBin = 10'000;

// A draw tick that keeps rejecting would never end the game; an honest game needs about 23.
constexpr int kMaxTicksPerGame = 10'000;

// Regularised upper incomplete gamma function Q(a, x): a power series below x = a + 1, else a
// continued fraction (modified Lentz), which keeps tiny tails accurate.
double upperGamma(double a, double x) {
    if (x <= 0)
        return 1;
    const double prefix = std::exp(a * std::log(x) - x - std::lgamma(a));
    if (x < a + 1) {
        double term = 1 / a;
        double sum = term;
        for (int n = 1; n < 100'000 && term > sum * 1e-16; ++n) {
            term *= x / (a + n);
            sum += term;
        }
        return 1 - prefix * sum;
    }
    constexpr double kTiny = 1e-300;
    double b = x + 1 - a;
    double c = 1 / kTiny;
    double d = 1 / b;
    double f = d;
    for (int i = 1; i < 100'000; ++i) {
        const double an = -i * (i - a);
        b += 2;
        d = an * d + b;
        d = std::abs(d) < kTiny ? kTiny : d;
        c = b + an / c;
        c = std::abs(c) < kTiny ? kTiny : c;
        d = 1 / d;
        f *= d * c;
        if (std::abs(d * c - 1) < 1e-15)
            break;
    }
    return prefix * f;
}

// P(X >= x) for X chi-square distributed with `df` degrees of freedom.
double chiSquareTail(double x, int df) { return upperGamma(df / 2.0, x / 2.0); }

struct ChiSquare {
    double statistic = 0;
    int df = 0;
    double p() const { return chiSquareTail(statistic, df); }
};

std::ostream& operator<<(std::ostream& out, const ChiSquare& c) {
    return out << "chi-square " << c.statistic << " on " << c.df << " df, p = " << c.p();
}

// Keeps a statistic in the test report (--gtest_output=xml), passed or not.
void report(const std::string& name, const ChiSquare& c) {
    std::ostringstream text;
    text << c;
    testing::Test::RecordProperty(name, text.str());
}

// Pearson's statistic of counts against their expectations (both summing to the same total),
// after merging the cells at either end into their neighbours until each expects at least 5.
ChiSquare pooledChiSquare(std::vector<double> observed, std::vector<double> expected) {
    constexpr double kMinExpected = 5;
    while (expected.size() > 1 && expected.back() < kMinExpected) {
        expected[expected.size() - 2] += expected.back();
        observed[observed.size() - 2] += observed.back();
        expected.pop_back();
        observed.pop_back();
    }
    while (expected.size() > 1 && expected.front() < kMinExpected) {
        expected[1] += expected.front();
        observed[1] += observed.front();
        expected.erase(expected.begin());
        observed.erase(observed.begin());
    }
    ChiSquare result;
    for (std::size_t i = 0; i < expected.size(); ++i)
        result.statistic += (observed[i] - expected[i]) * (observed[i] - expected[i]) / expected[i];
    result.df = static_cast<int>(expected.size()) - 1;
    return result;
}

double choose(int n, int k) {
    double c = 1;
    for (int i = 0; i < k; ++i)
        c = c * (n - i) / (i + 1);
    return c;
}

// The hypergeometric chance that `hits` of `spots` marked numbers are among the 20 drawn.
double chanceOfHits(int spots, int hits) {
    return choose(spots, hits) * choose(kBalls - spots, kDrawn - hits) / choose(kBalls, kDrawn);
}

TEST(DrawStatistics, ChiSquareTailMatchesTabulatedQuantiles) {
    const struct {
        double x;
        int df;
        double tail;
    } table[] = {{3.841, 1, 0.05},  {9.210, 2, 0.01},    {111.14, 79, 0.01},  {123.59, 79, 0.001},
                 {24.32, 7, 0.001}, {60, 80, 0.9537470}, {100, 80, 0.0645704}};
    for (const auto& row : table) {
        SCOPED_TRACE(std::to_string(row.x) + " on " + std::to_string(row.df) + " df");
        EXPECT_NEAR(chiSquareTail(row.x, row.df) / row.tail, 1, 1e-3);
    }
}

// What many games with one set of marked numbers drew and how they settled.
struct Tally {
    explicit Tally(int spots)
        : gamesWithHits(static_cast<std::size_t>(spots) + 1),
          lastBallHits(static_cast<std::size_t>(spots) + 1) {}

    std::int64_t games = 0;
    std::vector<std::int64_t> gamesWithHits;      // by hits
    std::vector<std::int64_t> lastBallHits;       // by hits: games whose twentieth ball hit
    std::int64_t surgeWins = 0;                   // wins the settlement paid four times
    std::array<std::int64_t, kBalls + 1> balls{}; // by number
    std::array<std::array<std::int64_t, kBalls + 1>, kDrawn + 1> ballsAt{}; // [ordinal][number]
    // Games that did not draw 20 distinct numbers from 1 to 80 in z[1..20], or whose `hit`,
    // `last` or last-ball verdict disagree with the numbers drawn.
    std::int64_t faultyGames = 0;
    std::string firstFault;
};

// Plays `games` games with `marks` marked, one bet credit each: START's clean-up of the
// previous game, the draw ticks (each runs pickBalls, and a repeat retries the same ordinal
// without drawing), then the settlement and the release of the game.
Tally playGames(const std::vector<int>& marks, std::uint64_t seed, std::int64_t games) {
    const int spots = static_cast<int>(marks.size());
    Tally tally(spots);
    platform::Random random(seed);
    state::GameState s;
    s.bet = 1;
    s.denom2 = 1;
    s.credit = 1e12;
    s.numberspicked = spots;
    std::bitset<kBalls + 1> marked;
    for (const int mark : marks) {
        s.n[static_cast<std::size_t>(mark)] = static_cast<double>(state::SpotState::Marked);
        marked.set(static_cast<std::size_t>(mark));
    }
    const auto fault = [&](const std::string& what) {
        if (tally.faultyGames++ == 0)
            tally.firstFault = "game " + std::to_string(tally.games) + ": " + what;
    };

    for (; tally.games < games; ++tally.games) {
        for (double& spot : s.n) {
            if (spot == static_cast<double>(state::SpotState::Hit))
                spot = static_cast<double>(state::SpotState::Marked);
            else if (spot == static_cast<double>(state::SpotState::Drawn))
                spot = static_cast<double>(state::SpotState::Unmarked);
        }
        s.hit = 0;
        s.paid = 0;
        s.egg1 = 0;
        s.ispicking = 1;

        int ticks = 0;
        for (; ticks < kMaxTicksPerGame; ++ticks) {
            s.marked += 1;
            if (s.marked == kDrawn + 1) {
                s.marked = 0;
                s.gameover = 1;
                break;
            }
            play::pickBalls(s, random);
            if (s.same == 1) {
                s.same = 0;
                s.marked -= 1;
                continue;
            }
            s.tempsound = 0;
        }
        if (ticks == kMaxTicksPerGame) {
            fault("the draw never finished");
            return tally;
        }

        std::bitset<kBalls + 1> drawn;
        int hits = 0;
        for (int ordinal = 1; ordinal <= kDrawn; ++ordinal) {
            const double ball = s.z[static_cast<std::size_t>(ordinal)];
            const bool onBoard = ball >= 1 && ball <= kBalls && ball == std::floor(ball);
            const auto number = onBoard ? static_cast<std::size_t>(ball) : 0;
            if (!onBoard || drawn.test(number)) {
                fault("ball " + std::to_string(ordinal) + " is " + std::to_string(ball) +
                      (onBoard ? ", drawn before" : ""));
                continue;
            }
            drawn.set(number);
            hits += marked.test(number) ? 1 : 0;
            ++tally.balls[number];
            ++tally.ballsAt[static_cast<std::size_t>(ordinal)][number];
        }
        const double lastBall = s.z[kDrawn];
        const bool lastBallMarked =
            lastBall >= 1 && lastBall <= kBalls && marked.test(static_cast<std::size_t>(lastBall));

        const play::Settlement settled = play::settleGame(s);
        if (s.hit != hits || s.last != s.z[kDrawn] || settled.lastBallHit != lastBallMarked)
            fault("hit " + std::to_string(s.hit) + " for " + std::to_string(hits) +
                  " marked numbers drawn, last " + std::to_string(s.last));
        const auto h = static_cast<std::size_t>(hits);
        ++tally.gamesWithHits[h];
        tally.lastBallHits[h] += lastBallMarked ? 1 : 0;
        tally.surgeWins += settled.won && s.egg1 == 4 ? 1 : 0;
        play::releaseGame(s);
    }
    return tally;
}

struct SpotCase {
    std::vector<int> marks; // scattered, in runs, at the edges of the board
    std::uint64_t seed;
};

void PrintTo(const SpotCase& spotCase, std::ostream* out) {
    *out << "marks";
    for (const int mark : spotCase.marks)
        *out << ' ' << mark;
}

class DrawnGames : public testing::TestWithParam<SpotCase> {};

TEST_P(DrawnGames, HitsAndTheLastBallFollowAnHonestDraw) {
    const SpotCase& param = GetParam();
    const int spots = static_cast<int>(param.marks.size());
    const Tally tally = playGames(param.marks, param.seed, kGamesPerSpotCount);
    ASSERT_EQ(tally.faultyGames, 0) << tally.firstFault;
    const auto games = static_cast<double>(tally.games);

    // The number of hits is hypergeometric.
    std::vector<double> observed, expected;
    for (int h = 0; h <= spots; ++h) {
        observed.push_back(static_cast<double>(tally.gamesWithHits[static_cast<std::size_t>(h)]));
        expected.push_back(games * chanceOfHits(spots, h));
    }
    const ChiSquare hitCounts = pooledChiSquare(observed, expected);
    report("hitCounts", hitCounts);
    EXPECT_GT(hitCounts.p(), kFalseAlarm) << "hit counts: " << hitCounts;

    // Given h hits, the twentieth ball is one of them with chance h/20, whatever h is: summed
    // squared binomial z-scores of the cells large enough for the normal law.
    ChiSquare lastBall;
    for (int h = 1; h <= spots; ++h) {
        const auto n = static_cast<double>(tally.gamesWithHits[static_cast<std::size_t>(h)]);
        const double q = static_cast<double>(h) / kDrawn;
        if (n * q < 5 || n * (1 - q) < 5)
            continue;
        const double z =
            (static_cast<double>(tally.lastBallHits[static_cast<std::size_t>(h)]) - n * q) /
            std::sqrt(n * q * (1 - q));
        lastBall.statistic += z * z;
        ++lastBall.df;
    }
    ASSERT_GT(lastBall.df, 0);
    report("lastBall", lastBall);
    EXPECT_GT(lastBall.p(), kFalseAlarm) << "last ball given the hits: " << lastBall;

    // And the settlement pays four times exactly as often as that predicts.
    double surgeChance = 0;
    for (int h = 0; h <= spots; ++h)
        if (play::wins(spots, h))
            surgeChance += chanceOfHits(spots, h) * h / kDrawn;
    const double surgeZ = (static_cast<double>(tally.surgeWins) - games * surgeChance) /
                          std::sqrt(games * surgeChance * (1 - surgeChance));
    RecordProperty("surgeWinsZ", std::to_string(surgeZ));
    EXPECT_GT(std::erfc(std::abs(surgeZ) / std::sqrt(2.0)), kFalseAlarm)
        << tally.surgeWins << " Surge wins in " << tally.games << " games, z = " << surgeZ;
}

INSTANTIATE_TEST_SUITE_P(
    EverySpotCount, DrawnGames,
    testing::Values(SpotCase{{1, 80}, 0x5eed02}, SpotCase{{40, 41, 42}, 0x5eed03},
                    SpotCase{{1, 2, 3, 4}, 0x5eed04}, SpotCase{{77, 78, 79, 80, 5}, 0x5eed05},
                    SpotCase{{3, 17, 29, 44, 58, 71}, 0x5eed06},
                    SpotCase{{10, 20, 30, 40, 50, 60, 70}, 0x5eed07},
                    SpotCase{{1, 2, 3, 4, 5, 6, 7, 8}, 0x5eed08},
                    SpotCase{{9, 18, 27, 36, 45, 54, 63, 72, 80}, 0x5eed09},
                    SpotCase{{1, 8, 16, 24, 33, 47, 56, 64, 73, 80}, 0x5eed10}),
    [](const testing::TestParamInfo<SpotCase>& spotCase) {
        return std::to_string(spotCase.param.marks.size()) + "Spots";
    });

TEST(DrawStatistics, EveryNumberComesUpEvenlyOverallAndAtEveryOrdinal) {
    const Tally tally = playGames({5, 6, 7, 70}, 0xba115, kFrequencyGames);
    ASSERT_EQ(tally.faultyGames, 0) << tally.firstFault;
    const auto games = static_cast<double>(tally.games);

    // Over all twenty ordinals a number comes up at most once a game, so the counts vary less
    // than multinomial ones: Pearson's statistic times 79/60 is chi-square on 79 df.
    ChiSquare overall{0, kBalls - 1};
    const double perNumber = games * kDrawn / kBalls;
    for (int k = 1; k <= kBalls; ++k) {
        const double d = static_cast<double>(tally.balls[static_cast<std::size_t>(k)]) - perNumber;
        overall.statistic += d * d / perNumber;
    }
    overall.statistic *= static_cast<double>(kBalls - 1) / (kBalls - kDrawn);
    report("allOrdinals", overall);
    EXPECT_GT(overall.p(), kFalseAlarm) << "all ordinals: " << overall;

    // At one ordinal (the twentieth decides the Surge) each game contributes one uniform number.
    for (int ordinal = 1; ordinal <= kDrawn; ++ordinal) {
        SCOPED_TRACE("ball " + std::to_string(ordinal));
        const auto& counts = tally.ballsAt[static_cast<std::size_t>(ordinal)];
        std::vector<double> observed(counts.begin() + 1, counts.end());
        const ChiSquare atOrdinal =
            pooledChiSquare(observed, std::vector<double>(kBalls, games / kBalls));
        report("ordinal" + std::to_string(ordinal), atOrdinal);
        EXPECT_GT(atOrdinal.p(), kFalseAlarm / kDrawn) << atOrdinal;
    }
}

TEST(DrawStatistics, BoundedDrawIsUniformOnEveryRange) {
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kQuarter = std::int64_t{1} << 62;
    // A range of three quarters of the 16-, 32- or 64-bit words: reducing a word of that width
    // by a plain modulo gives the lowest third of the range twice the chance of the others.
    const struct {
        std::int64_t low, high;
        int bins;
    } ranges[] = {{1, 80, 80},
                  {1, 3, 3},
                  {-5, 5, 11},
                  {1, 3 << 14, 3},
                  {1, std::int64_t{3} << 30, 3},
                  {kMin, kQuarter - 1, 3},
                  {-kQuarter, kMax, 3}};
    platform::Random random(0xd1ce);
    for (const auto& range : ranges) {
        SCOPED_TRACE(std::to_string(range.low) + ".." + std::to_string(range.high));
        const auto bins = static_cast<std::uint64_t>(range.bins);
        const std::uint64_t span =
            static_cast<std::uint64_t>(range.high) - static_cast<std::uint64_t>(range.low);
        const std::uint64_t binWidth = span / bins + 1;
        ASSERT_EQ(span % bins, bins - 1) << "bins must split the range evenly";
        std::vector<double> observed(bins);
        const std::int64_t draws = kDrawsPerBin * range.bins;
        for (std::int64_t i = 0; i < draws; ++i) {
            const std::int64_t draw = random.uniform(range.low, range.high);
            ASSERT_GE(draw, range.low);
            ASSERT_LE(draw, range.high);
            const std::uint64_t offset =
                static_cast<std::uint64_t>(draw) - static_cast<std::uint64_t>(range.low);
            observed[offset / binWidth] += 1;
        }
        const ChiSquare uniformity =
            pooledChiSquare(observed, std::vector<double>(bins, static_cast<double>(kDrawsPerBin)));
        report(std::to_string(range.low) + ".." + std::to_string(range.high), uniformity);
        EXPECT_GT(uniformity.p(), kFalseAlarm) << uniformity;
    }
}

} // namespace
} // namespace play_tests
