/*
 * Feeds argument lists to `app::parseCommandLine` and checks the options it returns or the error
 * it gives. The tests call it through `parse`, which supplies `lookUp` in place of the real
 * environment, so variables set on the machine running them have no effect.
 */
#include "app/CommandLine.hpp"

#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace game_tests {
namespace {

// Outlives each test, so one that fills it empties it again at the end.
std::map<std::string, std::string> fakeEnvironment;

std::optional<std::string> lookUp(const char* name) {
    // `find` adds no entry for an unknown name, so unset stays distinct from set but empty.
    const auto it = fakeEnvironment.find(name);
    return it == fakeEnvironment.end() ? std::nullopt : std::optional(it->second);
}

std::optional<app::Options> parse(std::vector<std::string_view> args, std::string& error) {
    return app::parseCommandLine(args, lookUp, error);
}

TEST(CommandLine, ReadsEveryOption) {
    fakeEnvironment = {};
    std::string error;
    const auto options =
        parse({"--save-dir", "/tmp/s", "--screenshot", "out.png", "--screen", "StatsRoom",
               "--frames", "90", "--theme", "horror", "--quit-after", "1"},
              error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->saveDir, "/tmp/s");
    EXPECT_EQ(options->screenshot, "out.png");
    EXPECT_EQ(options->screen, "StatsRoom");
    EXPECT_EQ(options->frames, 90);
    EXPECT_EQ(options->theme, 2);
    EXPECT_EQ(options->quitAfter, 1);
    EXPECT_FALSE(options->help);
    EXPECT_FALSE(options->version);
}

TEST(CommandLine, VersionNamesTheProjectsVersion) {
    fakeEnvironment = {};
    std::string error;
    EXPECT_TRUE(parse({"--version"}, error)->version);
    // The macro must expand to a string literal, since it is joined to its neighbours at compile
    // time.
    EXPECT_EQ(app::versionLine(), "Surge Keno " SURGE_TEST_VERSION "\n");
    EXPECT_NE(app::usage().find("--version"), std::string::npos);
}

TEST(CommandLine, EnvironmentPointsTheSaveFolderAndTheArgumentWins) {
    fakeEnvironment = {{"SURGE_KENO_SAVE_DIR", "/from/env"}};
    std::string error;
    EXPECT_EQ(parse({}, error)->saveDir, "/from/env");
    EXPECT_EQ(parse({"--save-dir", "/from/arg"}, error)->saveDir, "/from/arg");
    fakeEnvironment = {};
}

TEST(CommandLine, RefusesWhatItCannotUse) {
    const std::vector<std::vector<std::string_view>> bad = {
        {"--frames", "0"}, {"--frames", "12x"},  {"--theme", "pink"},    {"--save-dir"},
        {"--wat"},         {"--screenshot", ""}, {"--quit-after", "-1"},
    };
    for (const auto& args : bad) {
        // Declared anew for each case, so a message left by an earlier refusal cannot satisfy the
        // check.
        std::string error;
        EXPECT_FALSE(parse(args, error)) << args.front();
        EXPECT_FALSE(error.empty());
    }
}

} // namespace
} // namespace game_tests
