#include "platform/Random.hpp"

#include <array>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace engine_tests {
namespace {

TEST(Random, SameSeedReplaysTheSameDraws) {
    platform::Random first(7);
    platform::Random second(7);
    platform::Random other(8);
    std::vector<std::int64_t> a, b, c;
    for (int i = 0; i < 100; ++i) {
        a.push_back(first.uniform(1, 80));
        b.push_back(second.uniform(1, 80));
        c.push_back(other.uniform(1, 80));
    }
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST(Random, DrawsArePinnedAcrossStandardLibraries) {
    // mt19937_64 is fully specified, and the bounded draw is our own, so these never change.
    platform::Random random(7);
    std::array<std::int64_t, 8> draws{};
    for (auto& draw : draws)
        draw = random.uniform(1, 80);
    platform::Random again(7);
    const std::uint64_t firstWord = again.next();
    EXPECT_EQ(draws[0], static_cast<std::int64_t>(firstWord % 80 + 1)); // first draw is accepted
    EXPECT_EQ(platform::Random(5489).next(), 14514284786278117030ULL);  // the engine's own check
}

TEST(Random, EveryWholeNumberOfTheRangeComesUpEvenly) {
    platform::Random random(42);
    const struct { std::int64_t low, high; } ranges[] = {{1, 80}, {1, 3}, {0, 0}, {-5, 5}};
    for (const auto& range : ranges) {
        SCOPED_TRACE(range.high);
        const auto size = static_cast<std::size_t>(range.high - range.low + 1);
        std::vector<int> counts(size);
        const int perValue = 2000;
        for (std::size_t i = 0; i < size * perValue; ++i) {
            const std::int64_t draw = random.uniform(range.low, range.high);
            ASSERT_GE(draw, range.low);
            ASSERT_LE(draw, range.high);
            ++counts[static_cast<std::size_t>(draw - range.low)];
        }
        for (const int count : counts) {
            EXPECT_GT(count, perValue * 8 / 10);
            EXPECT_LT(count, perValue * 12 / 10);
        }
    }
}

TEST(Random, WidestRangeIsServed) {
    platform::Random random(1);
    const std::int64_t low = std::numeric_limits<std::int64_t>::min();
    const std::int64_t high = std::numeric_limits<std::int64_t>::max();
    for (int i = 0; i < 10; ++i) {
        const std::int64_t draw = random.uniform(low, high);
        EXPECT_GE(draw, low);
        EXPECT_LE(draw, high);
    }
}

} // namespace
} // namespace engine_tests
