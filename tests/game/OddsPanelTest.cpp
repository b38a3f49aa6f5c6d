// The odds panel: what it shows is what the game's odds module computes, written as the game's
// page writes it, and it opens and closes as a panel over the board should.
#include "play/OddsPanel.hpp"

#include "GameHost.hpp"
#include "engine/NumberText.hpp"
#include "play/Kinds.hpp"
#include "play/Odds.hpp"
#include "play/OddsFigures.hpp"
#include "play/Paytable.hpp"
#include "presentation/GameScreenLayout.hpp"

#include <gtest/gtest.h>

namespace game_tests {
namespace {

void markSpots(GameHost& game, int bet, int spots) {
    for (int i = 0; i < bet; ++i)
        game.press(play::kind::kBetOne);
    for (int k = 1; k <= spots; ++k)
        game.pressSpot(k);
}

void openOdds(GameHost& game) {
    game.press(play::kind::kPayoutBox);
    game.step();
}

TEST(OddsPanel, ShowsTheOddsModulesFiguresForTheMarkedCount) {
    for (int spots = play::kMinSpots; spots <= play::kMaxSpots; ++spots) {
        SCOPED_TRACE(std::to_string(spots) + " spots");
        GameHost game;
        game.startOnGameScreen();
        markSpots(game, 3, spots);
        openOdds(game);
        ASSERT_TRUE(game.exists(play::kind::kOddsPanel));
        const play::SpotOdds odds = play::spotOdds(spots);
        EXPECT_TRUE(game.drewText(play::percent(odds.returnToPlayer)));
        EXPECT_TRUE(game.drewText(play::percent(odds.returnWithoutSurge)));
        for (int hits = 0; hits <= spots; ++hits) {
            if (!play::wins(spots, hits))
                continue;
            EXPECT_TRUE(game.drewText(play::oneIn(play::hitChance(spots, hits)))) << hits;
            EXPECT_TRUE(game.drewText(engine::numberText(3 * play::gamePay(spots, hits, true))))
                << hits;
        }
    }
}

// The wording itself, against figures worked out by hand: two of two marks hit in
// C(78, 18) / C(80, 20) = 380 / 6320 of all draws, and the page's 2-spot return.
TEST(OddsPanel, WritesTheFiguresAsThePageDoes) {
    GameHost game;
    game.startOnGameScreen();
    markSpots(game, 1, 2);
    openOdds(game);
    EXPECT_TRUE(game.drewText("1 in 16.6"));
    EXPECT_TRUE(game.drewText("85.98%"));
    EXPECT_TRUE(game.drewText("THE ODDS WITH 2 SPOTS MARKED"));
    EXPECT_EQ(play::oneIn(1.0L / 8911711.2L), "1 in 8,911,711");
}

TEST(OddsPanel, AsksForMarksBelowTwo) {
    GameHost game;
    game.startOnGameScreen();
    markSpots(game, 1, 1);
    openOdds(game);
    EXPECT_TRUE(game.drewText(play::OddsPanel::kMarkMore));
}

TEST(OddsPanel, ClosesWithItsButtonAPressOutsideOrTheBackKey) {
    const presentation::Point centre = presentation::kGameScreenLayout.oddsPanel;
    const struct {
        const char* how;
        std::function<void(GameHost&)> close;
    } ways[] = {
        {"CLOSE",
         [](GameHost& g) {
             const auto* panel =
                 static_cast<const play::OddsPanel*>(g.find(play::kind::kOddsPanel));
             const engine::Box close = panel->closeBox();
             g.pressAt((close.left + close.right) / 2, (close.top + close.bottom) / 2);
             g.step();
         }},
        {"a press outside",
         [](GameHost& g) {
             g.pressAt(950, 300);
             g.step();
         }},
        {"the back key", [](GameHost& g) { g.pressBack(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        GameHost game;
        game.startOnGameScreen();
        markSpots(game, 1, 4);
        openOdds(game);
        // A press inside, over a spot, changes nothing under it.
        game.pressAt(centre.x, centre.y);
        game.step();
        EXPECT_TRUE(game.exists(play::kind::kOddsPanel));
        EXPECT_EQ(game.state().numberspicked, 4);
        way.close(game);
        EXPECT_FALSE(game.exists(play::kind::kOddsPanel));
        EXPECT_EQ(game.screen(), "ClassicRoom");
        EXPECT_EQ(game.state().ispicking, 0) << "the press outside did not reach START";
    }
}

TEST(OddsPanel, NotAvailableWhileADrawRunsAndItsHintSaysHowToOpenIt) {
    GameHost game;
    game.startOnGameScreen();
    markSpots(game, 1, 4);
    EXPECT_TRUE(game.drewText("CLICK FOR ODDS"));
    game.usePointer(platform::Pointer::Touch); // the hint follows the player's pointer
    game.step();
    EXPECT_TRUE(game.drewText("TAP FOR ODDS"));
    game.press(play::kind::kStartRoll);
    game.step(3);
    EXPECT_FALSE(game.drewText("TAP FOR ODDS"));
    openOdds(game);
    EXPECT_FALSE(game.exists(play::kind::kOddsPanel));
}

} // namespace
} // namespace game_tests
