/*
 * Feeds font tables as text to the parser and checks both the values read from a good table and
 * the messages given for bad ones.
 */
#include "platform/FontRoles.hpp"

#include <gtest/gtest.h>

namespace {

using platform::FontRole;
using platform::FontRoles;

// The layout is uneven on purpose: a comment, a blank line, a CRLF ending, a leading tab, a double
// space and fractional numbers must all be accepted. Several roles also share a file.
constexpr const char* kAllRoles = "# the game's fonts\n"
                                  "Standard Inter-SemiBold.otf 20 0\n"
                                  "\n"
                                  "Large BebasNeue-Bold.otf 44 3\r\n"
                                  "Dialog Inter-Bold.otf 22.5 0\n"
                                  "\tHudLabel  BebasNeue-Bold.otf 18 1.5\n"
                                  "Banner BebasNeue-Bold.otf 34 2\n"
                                  "SmallBanner Inter-Bold.otf 15 1\n"
                                  "Meter BebasNeue-Bold.otf 30 1\n"
                                  "Fine Inter-SemiBold.otf 12 0\n";

TEST(FontRoles, ReadsEveryRoleWithItsFileSizeAndOutline) {
    std::string error;
    const auto roles = FontRoles::parse(kAllRoles, error);
    // Stops the test on failure, because the lines below dereference `roles`.
    ASSERT_TRUE(roles) << error;
    EXPECT_EQ(roles->font(FontRole::Standard).file, "Inter-SemiBold.otf");
    EXPECT_EQ(roles->font(FontRole::Large).file, "BebasNeue-Bold.otf");
    EXPECT_DOUBLE_EQ(roles->font(FontRole::Large).pointSize, 44);
    EXPECT_DOUBLE_EQ(roles->font(FontRole::Large).outlinePixels, 3);
    EXPECT_DOUBLE_EQ(roles->font(FontRole::Dialog).pointSize, 22.5);
    EXPECT_DOUBLE_EQ(roles->font(FontRole::HudLabel).outlinePixels, 1.5);
    EXPECT_EQ(roles->font(FontRole::SmallBanner).file, "Inter-Bold.otf");
}

// Each case breaks one rule, and the error must name the culprit: the role where it is known,
// otherwise the line.
TEST(FontRoles, RefusesATableThatLeavesARoleUnclear) {
    struct Case {
        const char* what;
        std::string text;
        const char* mentions;
    };
    const std::string allButLast = "Standard a.ttf 20 0\nLarge a.ttf 40 3\nDialog a.ttf 22 0\n"
                                   "HudLabel a.ttf 16 1\nBanner a.ttf 30 2\n"
                                   "SmallBanner a.ttf 15 1\nMeter a.ttf 30 1\n";
    const Case cases[] = {
        {"a role missing", allButLast, "no line for role Fine"},
        {"an unknown role", allButLast + "Tiny a.ttf 9 0\n", "unknown role \"Tiny\""},
        {"a role twice", allButLast + "Banner a.ttf 30 2\n", "Banner given twice"},
        {"a field missing", allButLast + "Fine a.ttf 18\n", "line 8"},
        {"a size that is not a number", allButLast + "Fine a.ttf big 1\n", "line 8"},
        {"a size of zero", allButLast + "Fine a.ttf 0 1\n", "line 8"},
        {"a negative outline", allButLast + "Fine a.ttf 18 -1\n", "line 8"},
        {"an empty table", "", "no line for role Standard"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(FontRoles::parse(c.text, error));
        // Only a fragment is looked for, so the rest of the message may be reworded without
        // breaking the test.
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

} // namespace
