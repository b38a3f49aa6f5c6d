#include "play/Money.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Money, CreditsAreTheNearestWholeNumberAndAnExactHalfGoesUp) {
    const struct {
        double credit, denom2, credits;
    } cases[] = {
        {100, 0.05, 2000},  {97.05, 0.10, 971}, {99.05, 0.10, 991},
        {99.15, 0.10, 992}, {99.75, 0.50, 200}, {99.74, 0.50, 199},
        {0.01, 0.25, 0},    {0.13, 0.25, 1},    {105.89, 0.01, 10589},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "$" << c.credit << " at " << c.denom2);
        EXPECT_EQ(play::creditsFor(c.credit, c.denom2), c.credits);
    }
}

TEST(Money, WholeCentsRemoveBinaryNoiseAndLeaveHugeValuesAlone) {
    EXPECT_EQ(play::wholeCents(100 - 0.1 - 0.1), 99.8);
    EXPECT_EQ(play::wholeCents(0.1 + 0.2), 0.3);
    EXPECT_EQ(play::wholeCents(-0.30000000000000016), -0.3);
    EXPECT_EQ(play::wholeCents(1e300), 1e300);
}

} // namespace
