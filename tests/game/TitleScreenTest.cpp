/*
 * Runs the title screen in a GameHost and checks what it draws, what it leaves in the save file
 * and what start-up does with the stored launch count. The host's start() does the start-up work
 * and step() runs the frames whose sprites and texts are then looked up. Tests that depend on a
 * launch count write savedata.ini into a temporary folder first and build the host on that folder,
 * since the count is read at start-up.
 */
#include "GameHost.hpp"
#include "engine/Frames.hpp"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace game_tests {
namespace {

using ::testing::HasSubstr;

TEST(TitleScreen, OpensAfterStartUpWithItsBackgroundLogoAndNotice) {
    GameHost game;
    game.start();
    game.step();
    EXPECT_EQ(game.screen(), "GameStart");
    EXPECT_TRUE(game.drewSprite("bgGameStartClassic"));
    EXPECT_TRUE(game.drewSprite("sTitleLogo"));
    EXPECT_TRUE(game.drewText("For amusement only: play money, no real wagers, no prizes"));
}

TEST(TitleScreen, HorrorThemeDressesTheTitle) {
    GameHost first;
    first.start();
    // Set between start-up and the first step, so the frame checked below is drawn with this
    // theme.
    first.state().theme = 2;
    first.step();
    EXPECT_TRUE(first.drewSprite("bgGameStartHorror"));
    EXPECT_TRUE(first.drewSprite("sTitleLogoHorror"));
    EXPECT_FALSE(first.drewSprite("bgGameStartClassic"));
}

TEST(TitleScreen, BackKeyEndsTheProgramWithoutWriting) {
    GameHost game;
    game.start();
    game.step(3);
    const std::string before = game.saveFileText();
    game.pressBack();
    EXPECT_TRUE(game.ended());
    EXPECT_EQ(game.saveFileText(), before);
}

TEST(TitleScreen, RatingTimerIsArmedOnlyAtTheStartWhereTheLaunchCountBecomesFive) {
    const struct {
        int storedLaunches;
        bool armed;
    } cases[] = {{0, false}, {1, false}, {3, false}, {4, true}, {5, false}, {9, false}};
    // A stored 4 becomes 5 and arms the timer, while a stored 5 becomes 6 and doesn't. A stored 0
    // stays 0, so the file isn't checked for it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.storedLaunches);
        testing_support::TempFolder folder;
        {
            // The inner block closes the stream, which puts the text on disk before the host reads
            // it.
            std::ofstream file(folder.path() / "savedata.ini");
            file << "[prefs]\nfirstlaunch=" << c.storedLaunches << "\n";
        }
        GameHost game(Seed{}, folder.string());
        game.start();
        engine::Entity* controller = game.find("Controller");
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(controller->timerFrames(0), c.armed ? engine::frames(0.5) : 0);
        const int expected = c.storedLaunches == 0 ? 0 : c.storedLaunches + 1;
        EXPECT_EQ(game.state().firstlaunch, expected);
        if (c.storedLaunches > 0) {
            EXPECT_THAT(game.saveFileText(), HasSubstr("firstlaunch=" + std::to_string(expected)));
        }
    }
}

TEST(TitleScreen, ReturningToTheTitleRepeatsNoStartUp) {
    testing_support::TempFolder folder;
    {
        std::ofstream file(folder.path() / "savedata.ini");
        file << "[prefs]\nfirstlaunch=4\n";
    }
    GameHost game(Seed{}, folder.string());
    game.start();
    // A repeated start-up would raise the count from 5 to 6.
    game.runtime().restartScreen();
    game.step();
    EXPECT_EQ(game.state().firstlaunch, 5);
    EXPECT_EQ(game.find("Controller")->timerFrames(0), 0);
}

} // namespace
} // namespace game_tests
