// Where a finger reaches the controls: each control takes presses in its whole cell, gaps
// included, and a drag across the board marks or unmarks the numbers it crosses.
#include "GameHost.hpp"
#include "presentation/GameScreenLayout.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace game_tests {
namespace {

// One row of a press table. where serves to name the point in a failure message; reaches is
// compared with the full kind name, number included, so Normal1 and Normal11 differ.
struct PressPoint {
    const char* where;
    double x, y;
    const char* reaches; // the kind pressed; "" for nothing
};

// The kinds a press at each point reaches on the screen `game` shows.
void expectReaches(GameHost& game, const std::vector<PressPoint>& points) {
    for (const PressPoint& point : points) {
        SCOPED_TRACE(std::string(point.where) + " at " + std::to_string(point.x) + "," +
                     std::to_string(point.y) + " on " + game.screen());
        // Asks the runtime which entities a press would reach without pressing, so one game serves
        // the whole table and its state does not change from row to row.
        const std::vector<engine::Entity*> pressed =
            game.runtime().pressTargetsAt(point.x, point.y);
        if (std::string(point.reaches).empty()) {
            EXPECT_TRUE(pressed.empty()) << "reaches " << pressed.front()->kind().name();
            continue;
        }
        // Exactly one: on a border between two cells a press must not go to both, nor fall between
        // them. The assertion also guards front() against an empty list.
        ASSERT_EQ(pressed.size(), 1u);
        EXPECT_EQ(pressed.front()->kind().name(), point.reaches);
    }
}

// The middle of spot `number`'s sprite.
presentation::Point spotCentre(int number) {
    // Half of the 60x46 sprite. Spot 1 is placed at 210, 100, so its middle is 240, 123.
    const presentation::Point at = presentation::boardPosition(number);
    return {at.x + 30, at.y + 23};
}

std::vector<int> marked(GameHost& game) {
    std::vector<int> numbers;
    for (int k = 1; k <= presentation::kBoardNumbers; ++k) {
        const auto spot =
            static_cast<state::SpotState>(game.state().n[static_cast<std::size_t>(k)]);
        // A draw turns a marked spot into a Hit one, and it still counts as marked here. The loop
        // goes upwards, so the result is sorted and can be compared with a plain list.
        if (spot == state::SpotState::Marked || spot == state::SpotState::Hit)
            numbers.push_back(k);
    }
    return numbers;
}

// Needs at least one spot. The pointer goes straight from one listed spot to the next with no
// stops between, so {1, 5} makes a single move from 1 to 5, and marking 2, 3 and 4 is left to the
// game. A list of one spot is a press and a release, that is, a tap.
void dragAcross(GameHost& game, const std::vector<int>& spots) {
    game.holdAt(spotCentre(spots.front()).x, spotCentre(spots.front()).y);
    for (std::size_t i = 1; i < spots.size(); ++i)
        game.dragTo(spotCentre(spots[i]).x, spotCentre(spots[i]).y);
    game.release();
    game.step();
}

} // namespace

// Spot 1 covers x 210 to 270 and spot 2 begins at 275, so their border is 272.5: 272 goes to 1 and
// 273 to 2. Downwards, spot 1 ends at 146 and spot 11 begins at 150, border 148. The fourth row's
// sprites end at 296 and its cells 2 further down, so 299 reaches nothing. Half a gap on the right
// ends Normal40's cell at 857.5, so 857 is still inside.
TEST(PressAreas, TheGapsOfTheGameScreenBelongToTheNearestControl) {
    GameHost game;
    game.startOnGameScreen();
    // Spots are 60x46 on a 65x50 grid; the bottom row's buttons 8 pixels apart.
    expectReaches(game, {
                            {"inside a spot", 240, 123, "Normal1"},
                            {"left half of a gap between spots", 272, 120, "Normal1"},
                            {"right half of it", 273, 120, "Normal2"},
                            {"upper half of a gap between rows", 240, 147.5, "Normal1"},
                            {"lower half of it", 240, 148.5, "Normal11"},
                            {"the corner between four spots", 273, 148.5, "Normal12"},
                            {"left of the board, in its cell", 208, 120, "Normal1"},
                            {"the strip between the board's halves", 240, 316, ""},
                            {"just below the fourth row's cells", 240, 299, ""},
                            {"between the board and the paytable", 204, 200, ""},
                            {"beside the paytable", 201, 200, "PayoutBox"},
                            {"between ERASE and QUICK PICK, left", 333.9, 570, "Erase"},
                            {"between ERASE and QUICK PICK, right", 334.1, 570, "QuickPick"},
                            {"between BET ONE and BET MAX", 591, 570, "BetMax"},
                            {"between SPEED and HOME", 100, 593.5, "SpeedPick"},
                            {"between SPEED and HOME, lower", 100, 594.5, "HomeButton"},
                            {"the screen's left edge beside HOME", 1, 610, "HomeButton"},
                            {"the screen's bottom left corner", 0, 639, "HomeButton"},
                            {"the bottom edge under START", 800, 639, "StartRoll"},
                            {"the bottom edge under AUTO", 900, 639, "AutoControl"},
                            {"under ERASE, above the BET meter", 270, 597, "Erase"},
                            {"the BET meter", 270, 615, ""},
                            {"the top right corner", 1023, 0, "HistoryButton"},
                            {"between the last column and the tube", 857, 270, "Normal40"},
                        });
}

// Here the gaps are not all shared out. INFO and the website meet near x 99, but PLAY and the
// denomination each reach a little way and leave y 394 between them to nobody, as RETURN and GO do
// with the wide gap between them.
TEST(PressAreas, TheMenusButtonsReachIntoTheirGapsAndToTheScreensEdges) {
    GameHost game;
    game.start();
    game.step(2);
    ASSERT_EQ(game.screen(), "GameStart");
    expectReaches(game, {
                            {"left of INFO, at the edge", 3, 600, "Info"},
                            {"under INFO, at the edge", 60, 639, "Info"},
                            {"between INFO and the website, left", 98.9, 600, "Info"},
                            {"between INFO and the website, right", 99.1, 600, "Website"},
                            {"right of the music button, at the edge", 1022, 590, "Music"},
                            {"just under PLAY", 512, 391, "Play"},
                            {"mid-way between PLAY and the denomination", 512, 394, ""},
                            {"just over the denomination", 512, 397, "De1"},
                            {"between the theme switches", 512, 500, ""},
                            {"beside the first theme switch", 507, 500, "Classic"},
                        });
    game.press("Play");
    game.step(2);
    ASSERT_EQ(game.screen(), "StatsRoom");
    expectReaches(game, {
                            {"left of RETURN, at the edge", 2, 600, "Return"},
                            {"under GO, at the edge", 512, 639, "Go"},
                            {"between RETURN and GO", 300, 600, ""},
                        });
}

TEST(PressAreas, APressInAGapDoesWhatAPressOnTheControlDoes) {
    GameHost game;
    game.startOnGameScreen();
    game.press("BetOne");
    game.pressAt(272, 120); // between 1 and 2, nearer 1
    game.step();
    game.pressAt(240, 148.5); // between 1 and 11, nearer 11
    game.step();
    EXPECT_EQ(marked(game), (std::vector<int>{1, 11}));
    game.pressAt(240, 316); // between the board's halves
    game.step();
    EXPECT_EQ(marked(game), (std::vector<int>{1, 11}));
    game.pressAt(0, 639); // HOME's corner of the screen
    game.step(2);
    EXPECT_EQ(game.screen(), "GameStart");
}

// The first spot decides what the drag does: unmarked, it marks; marked, it unmarks, and spots
// already in the wanted state are passed over. A spot changes at most once in a drag, so going
// back over it does not undo it.
TEST(BoardDrag, MarksOrUnmarksEachSpotItCrossesOnceUnderThePressRules) {
    struct Case {
        const char* what;
        std::vector<int> markedFirst;        // by taps, after one credit is bet
        std::vector<std::vector<int>> drags; // each a press and the spots the pointer goes to
        std::vector<int> markedAfter;
    };
    // Two rows traced: with 2, 3, 4 and 9 marked, a drag from 3 to 1 starts on a marked spot, so
    // it clears 3 and 2, leaves 1 as it was, and 4 and 9 remain. With eight marked, a drag from 11
    // to 15 adds 11 and 12, reaching the limit of ten, and 13 to 15 stay unmarked.
    const Case cases[] = {
        {"a row, in one quick move", {}, {{1, 5}}, {1, 2, 3, 4, 5}},
        {"down a column", {}, {{3, 13, 23}}, {3, 13, 23}},
        {"from a marked spot, unmarking", {2, 3, 4, 9}, {{3, 1}}, {4, 9}},
        {"an unmarking drag leaves unmarked spots so", {2, 3}, {{3, 6}}, {2}},
        {"a marking drag leaves marked spots so", {2, 4}, {{1, 5}}, {1, 2, 3, 4, 5}},
        {"over the tenth mark",
         {1, 2, 3, 4, 5, 6, 7, 8},
         {{11, 15}},
         {1, 2, 3, 4, 5, 6, 7, 8, 11, 12}},
        {"back over spots already marked", {}, {{1, 3, 1, 4}}, {1, 2, 3, 4}},
        {"back over spots already unmarked", {1, 2, 3}, {{1, 3, 1}}, {}},
        {"a second drag is a drag of its own", {}, {{1, 2}, {2, 1}}, {}},
        {"a tap is a press", {5}, {{5}, {6}}, {6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameHost game;
        game.startOnGameScreen();
        game.press("BetOne");
        for (int k : c.markedFirst)
            game.pressSpot(k);
        // Counted after the taps that prepare the case, so the comparison below rests on the drags
        // alone.
        const int selects = game.sounds().timesPlayed("MenuSelect");
        for (const std::vector<int>& drag : c.drags)
            dragAcross(game, drag);
        EXPECT_EQ(marked(game), c.markedAfter);
        EXPECT_EQ(game.state().numberspicked, static_cast<double>(c.markedAfter.size()));
        EXPECT_GT(game.sounds().timesPlayed("MenuSelect"), selects);
    }
}

TEST(BoardDrag, ChangesNothingWhereAPressWouldNot) {
    {
        SCOPED_TRACE("started off the board");
        GameHost game;
        game.startOnGameScreen();
        game.press("BetOne");
        // The place of the press decides: a drag that begins off the board marks nothing even when
        // it later crosses spots 31 to 35.
        game.holdAt(240, 316); // between the board's halves
        game.dragTo(spotCentre(31).x, spotCentre(31).y);
        game.dragTo(spotCentre(35).x, spotCentre(35).y);
        game.release();
        game.holdAt(100, 300); // on the paytable
        game.dragTo(spotCentre(21).x, spotCentre(21).y);
        game.release();
        game.step();
        EXPECT_TRUE(marked(game).empty());
    }
    {
        SCOPED_TRACE("with no bet");
        GameHost game;
        game.startOnGameScreen();
        dragAcross(game, {1, 5});
        EXPECT_TRUE(marked(game).empty());
    }
    {
        SCOPED_TRACE("a draw starting in the middle of a drag");
        GameHost game;
        game.startOnGameScreen();
        game.press("BetOne");
        game.holdAt(spotCentre(1).x, spotCentre(1).y);
        game.dragTo(spotCentre(3).x, spotCentre(3).y);
        // The keyboard starts the draw while the pointer is still down. The drag has marked 1 to 3
        // by then; its next move, to 6, must add nothing.
        game.pressKey(platform::Key::Enter); // START from the keyboard
        ASSERT_EQ(game.phase(), play::Phase::Drawing);
        game.dragTo(spotCentre(6).x, spotCentre(6).y);
        game.release();
        game.step();
        EXPECT_EQ(marked(game), (std::vector<int>{1, 2, 3}));
    }
    {
        SCOPED_TRACE("a drag that starts during a draw");
        GameHost game;
        game.startOnGameScreen();
        game.press("BetOne");
        game.pressSpot(1);
        game.pressSpot(2);
        game.press("StartRoll");
        ASSERT_EQ(game.phase(), play::Phase::Drawing);
        // The press shows the draw's result at once, as a tap on the board does; the drag
        // after it marks nothing.
        game.holdAt(spotCentre(11).x, spotCentre(11).y);
        game.dragTo(spotCentre(15).x, spotCentre(15).y);
        game.release();
        game.step();
        EXPECT_EQ(marked(game), (std::vector<int>{1, 2}));
    }
}

} // namespace game_tests
