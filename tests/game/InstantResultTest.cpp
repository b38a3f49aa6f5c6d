// The instant result: a press on the board or the tube during a draw, or SKIP, puts every
// remaining ball in at once, and the game is the one that would have been drawn out.
#include "GameHost.hpp"
#include "play/AutoControl.hpp"
#include "play/Kinds.hpp"
#include "play/Round.hpp"
#include "presentation/GameScreenLayout.hpp"
#include "support/DrawPrediction.hpp"

#include <gtest/gtest.h>
#include <map>

namespace game_tests {
namespace {

constexpr std::uint64_t kSeed = 7;

struct Outcome {
    std::array<double, 81> spots{};
    double hit = 0;
    double paid = 0;
    double credit = 0;
    double last = 0;
    double egg1 = 0;
    std::map<std::string, std::pair<double, double>> balls; // kind: where it came to rest
    bool surgeStrike = false;
    std::string saveFile;
};

Outcome outcomeOf(GameHost& game) {
    Outcome seen;
    const state::GameState& s = game.state();
    std::copy(s.n.begin(), s.n.begin() + 81, seen.spots.begin());
    seen.hit = s.hit;
    seen.paid = s.paid;
    seen.credit = s.credit;
    seen.last = s.last;
    seen.egg1 = s.egg1;
    game.runtime().forEach([&](engine::Entity& e) {
        if (e.kind().is(presentation::kind::kBs) || e.kind().is(presentation::kind::kBB))
            seen.balls[e.kind().name()] = {e.x(), e.y()};
    });
    seen.surgeStrike = game.exists(presentation::kind::kWhiteStrike);
    seen.saveFile = game.saveFileText();
    return seen;
}

int ballSounds(const GameHost& game) {
    return game.sounds().timesPlayed("Ding") + game.sounds().timesPlayed("Dong");
}

// A second game on the same screen, so that the first game's tube is cleared at its START.
void playGames(GameHost& game, const std::vector<int>& marks, int balls, int games,
               const std::function<void(GameHost&)>& skip) {
    game.start();
    game.state().credit = 100;
    game.state().speedpick = 3;
    game.enterGameScreen();
    for (int i = 0; i < 3; ++i)
        game.press(play::kind::kBetOne);
    for (const int k : marks)
        game.pressSpot(k);
    for (int g = 1; g <= games; ++g) {
        game.press(play::kind::kStartRoll);
        if (g == games && skip) {
            while (game.state().marked < balls)
                game.step();
            skip(game);
        }
        ASSERT_TRUE(game.finishGame());
        game.step(30); // the last falling balls land
    }
}

TEST(InstantResult, SameBallsPayAndSaveFileAsTheGameDrawnOut) {
    const PredictedDraw second = predictDraws(kSeed, 2)[1];
    // A Surge win in the second game: the last ball's moment shows after an instant result too.
    const std::vector<int> marks = marksFor(second, 6, 4, true);
    const auto pressAtCentreOf = [](GameHost& g, const presentation::Point at, double w, double h) {
        g.pressAt(at.x + w / 2, at.y + h / 2);
        g.step();
    };
    const struct {
        const char* how;
        int balls; // drawn when it is pressed
        std::function<void(GameHost&)> skip;
    } ways[] = {
        {"SKIP before the first ball", 0, [](GameHost& g) { g.press(play::kind::kAutoControl); }},
        {"SKIP after seven balls", 7, [](GameHost& g) { g.press(play::kind::kAutoControl); }},
        {"a marked spot after three balls", 3,
         [&](GameHost& g) {
             pressAtCentreOf(g, presentation::boardPosition(marks.back()), 60, 46);
         }},
        {"an unmarked spot after twelve balls", 12,
         [&](GameHost& g) { pressAtCentreOf(g, presentation::boardPosition(80), 60, 46); }},
        {"the tube after nineteen balls", 19,
         [&](GameHost& g) {
             pressAtCentreOf(g, presentation::kGameScreenLayout.tubeArea, 110, 300);
         }},
    };
    GameHost drawnOut(Seed{kSeed});
    playGames(drawnOut, marks, 0, 2, {});
    const Outcome expected = outcomeOf(drawnOut);
    ASSERT_TRUE(expected.surgeStrike) << "the marks make a Surge win";
    ASSERT_EQ(expected.balls.size(), 20u);
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        GameHost game(Seed{kSeed});
        int soundsBefore = 0;
        int soundsAtPress = 0;
        playGames(game, marks, way.balls, 2, [&](GameHost& g) {
            soundsBefore = ballSounds(g);
            const double marked = g.state().numberspicked;
            way.skip(g);
            soundsAtPress = ballSounds(g) - soundsBefore;
            EXPECT_EQ(g.state().numberspicked, marked) << "the press marked or unmarked a spot";
            EXPECT_TRUE(g.state().marked == 20 || g.state().gameover == 1)
                << "every ball is in at once";
        });
        EXPECT_EQ(soundsAtPress, 1) << "one sound for the balls placed at once";
        const Outcome seen = outcomeOf(game);
        EXPECT_EQ(seen.spots, expected.spots);
        EXPECT_EQ(seen.hit, expected.hit);
        EXPECT_EQ(seen.paid, expected.paid);
        EXPECT_EQ(seen.credit, expected.credit);
        EXPECT_EQ(seen.last, expected.last);
        EXPECT_EQ(seen.egg1, 4);
        EXPECT_EQ(seen.balls, expected.balls) << "each ball rests where it would have landed";
        EXPECT_TRUE(seen.surgeStrike);
        EXPECT_EQ(seen.saveFile, expected.saveFile);
    }
}

TEST(InstantResult, TheControlReadsSkipOnlyWhileAGameStartedByHandIsDrawn) {
    GameHost game(Seed{kSeed});
    game.startOnGameScreen();
    game.press(play::kind::kBetOne);
    game.pressSpot(1);
    game.pressSpot(2);
    const auto& control =
        *static_cast<const play::AutoControl*>(game.find(play::kind::kAutoControl));
    EXPECT_EQ(control.mode(), play::AutoControl::Mode::Auto);
    game.press(play::kind::kStartRoll);
    EXPECT_EQ(control.mode(), play::AutoControl::Mode::Skip);
    EXPECT_EQ(control.frame(), play::AutoControl::kSkip);
    ASSERT_TRUE(game.finishGame());
    game.step();
    EXPECT_EQ(control.mode(), play::AutoControl::Mode::Auto);
    // The result on show: a press on the board still does nothing.
    const double spot = game.state().n[3];
    game.pressSpot(3);
    EXPECT_EQ(game.state().n[3], spot);
}

} // namespace
} // namespace game_tests
