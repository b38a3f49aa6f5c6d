// The upright canvas, for a phone held upright: which canvas a window gets, the upright layouts'
// invariants, a game played upright, and a turn of the window in the middle of a game.
#include "GameHost.hpp"
#include "engine/PressAreas.hpp"
#include "platform/SpriteManifest.hpp"
#include "presentation/GameScreenLayout.hpp"
#include "presentation/Tube.hpp"
#include "state/History.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace game_tests {
namespace {

using platform::Orientation;

// Every host here is built on this seed, so games with the same bet and marks can be compared ball
// for ball.
constexpr std::uint64_t kSeed = 20;
constexpr double kPhoneWidth = 390, kPhoneHeight = 844; // an upright phone, in points

// The edges matter here: a square window stays with the landscape canvas, 800 by 900 already goes
// upright, and a window of no size still gets an answer, Landscape.
TEST(Orientation, TheCanvasThatShowsTheGameLargerInTheWindow) {
    const struct {
        const char* window;
        double width, height;
        Orientation fits;
    } cases[] = {
        {"the desktop's 16:10 window", 1024, 640, Orientation::Landscape},
        {"a phone held sideways", 844, 390, Orientation::Landscape},
        {"a phone held upright", 390, 844, Orientation::Upright},
        {"a small phone upright", 375, 667, Orientation::Upright},
        {"a tablet upright", 768, 1024, Orientation::Upright},
        {"a square window", 1000, 1000, Orientation::Landscape},
        {"a window a little taller than wide", 800, 900, Orientation::Upright},
        {"a minimised window", 0, 0, Orientation::Landscape},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::fittingOrientation(c.width, c.height), c.fits) << c.window;
}

// The entities of the screen on show that take presses, as the runtime weighs them.
std::vector<engine::PressTarget> pressTargets(GameHost& game,
                                              std::vector<const engine::Entity*>& entities) {
    // The two lists grow together, so targets[i] belongs to entities[i]. The caller must pass
    // `entities` in empty, or the names in the failure messages would be shifted.
    std::vector<engine::PressTarget> targets;
    game.runtime().forEach([&](engine::Entity& entity) {
        if (!entity.handlesPresses() || !entity.visible())
            return;
        if (const auto box = entity.box()) {
            targets.push_back({*box, entity.pressArea()});
            entities.push_back(&entity);
        }
    });
    return targets;
}

// Reads the last frame drawn, so the caller has to step the game first. A failed ASSERT in here
// leaves this function but not the test that called it.
void expectLaidOutUpright(GameHost& game) {
    SCOPED_TRACE(game.screen());
    const platform::CanvasSize canvas = platform::canvasSize(Orientation::Upright);
    ASSERT_EQ(game.runtime().orientation(), Orientation::Upright);
    // Every sprite drawn lies on the canvas.
    for (const platform::DrawCall& call : game.lastFrame()) {
        if (call.type != platform::DrawCall::Type::Sprite)
            continue;
        const platform::SpriteInfo* sprite = GameHost::buildAssets().sprites.find(call.name);
        ASSERT_NE(sprite, nullptr) << call.name;
        // A sprite is drawn with its origin at the call's position, and the origin scales with it:
        // drawn at x 100 with originX 20 and scale 0.5, its left edge is at 90.
        const double left = call.x - sprite->originX * call.style.scale;
        const double top = call.y - sprite->originY * call.style.scale;
        EXPECT_GE(left, 0) << call.name;
        EXPECT_GE(top, 0) << call.name;
        EXPECT_LE(left + sprite->width * call.style.scale, canvas.width) << call.name;
        EXPECT_LE(top + sprite->height * call.style.scale, canvas.height) << call.name;
    }
    // No two controls overlap, and a press anywhere reaches one control at most, so a finger
    // always knows which it takes.
    std::vector<const engine::Entity*> entities;
    const std::vector<engine::PressTarget> targets = pressTargets(game, entities);
    // With no targets the checks below would pass without having compared anything.
    ASSERT_FALSE(targets.empty());
    for (std::size_t i = 0; i < targets.size(); ++i)
        for (std::size_t j = i + 1; j < targets.size(); ++j)
            EXPECT_FALSE(targets[i].sprite.overlaps(targets[j].sprite))
                << entities[i]->kind().name() << " and " << entities[j]->kind().name();
    // Presses are tried on a grid of 4 pixels, starting at 2,2 so that each point is the middle of
    // its cell and lies inside the canvas.
    constexpr double kStep = 4;
    for (double y = kStep / 2; y < canvas.height; y += kStep)
        for (double x = kStep / 2; x < canvas.width; x += kStep) {
            const std::vector<engine::Entity*> reached = game.runtime().pressTargetsAt(x, y);
            // Stops at the first bad point, as one overlap would otherwise fail at every grid
            // point it covers. The names are streamed only on failure, when there are at least two
            // entries, so front() isn't called on an empty list.
            ASSERT_LE(reached.size(), 1u)
                << reached.front()->kind().name() << " and " << reached.back()->kind().name()
                << " at " << x << "," << y;
        }
}

TEST(UprightLayout, EveryScreenFitsTheCanvasAndAPressReachesOneControlAtMost) {
    GameHost game(Seed{kSeed});
    // The window is shaped before start(), so the title is laid out upright from its first frame.
    game.shapeWindow(kPhoneWidth, kPhoneHeight);
    game.start();
    game.step();
    expectLaidOutUpright(game);
    for (const char* screen : {"HelpRoom", "StatsRoom", "ClassicRoom"}) {
        game.runtime().gotoScreen(screen);
        game.step(2);
        // The box is dismissed so that the screen's own controls are checked without it.
        if (game.exists("MessageBox"))
            game.press("MessageBox"); // the new player's welcome
        expectLaidOutUpright(game);
    }
}

TEST(UprightLayout, EachSpotTakesPressesInACellAFingerCovers) {
    GameHost game(Seed{kSeed});
    game.shapeWindow(kPhoneWidth, kPhoneHeight);
    game.startOnGameScreen();
    const platform::CanvasSize canvas = platform::canvasSize(Orientation::Upright);
    // The smaller ratio is the scale at which the whole canvas fits the phone. It turns canvas
    // pixels into the points in which the cell sizes below are given.
    const double pointsPerPixel =
        std::min(kPhoneWidth / canvas.width, kPhoneHeight / canvas.height);
    // The board has ten columns: spots 1, 11, 21 and so on to 71 stand in the left one, and 10, 20
    // and so on to 80 in the right one.
    for (int k = 1; k <= 80; ++k) {
        const auto area = game.find("Normal" + std::to_string(k))->pressArea();
        ASSERT_TRUE(area) << k;
        EXPECT_GE((area->right - area->left) * pointsPerPixel, 38) << k;
        EXPECT_GE((area->bottom - area->top) * pointsPerPixel, 44) << k;
        // The board spans the canvas's width: the outer columns reach its edges.
        if (k % 10 == 1) {
            // An area may reach past the edge, but a gap there would leave a strip where a finger
            // at the rim of the screen hits nothing.
            EXPECT_LE(area->left, 0) << k;
        }
        if (k % 10 == 0) {
            EXPECT_GE(area->right, canvas.width) << k;
        }
    }
}

// One game: a bet of 3, the numbers marked by presses, START, the draw to its result.
void playOneGame(GameHost& game, const std::vector<int>& marks) {
    for (int i = 0; i < 3; ++i)
        game.press("BetOne");
    for (const int k : marks)
        game.pressSpot(k);
    // Returns with the draw just started. The caller runs it on, with finishGame() to the end or
    // with step() to stop in the middle.
    game.press("StartRoll");
}

struct Outcome {
    std::array<double, 21> balls;
    double credit;
    double paid;
    std::size_t gamesKept;
};

// Copies the values out, so they outlive the host. Call it after finishGame(), when the draw and
// the payment are complete.
Outcome outcomeOf(GameHost& game) {
    return {game.state().z, game.state().credit, game.state().paid, game.history().games().size()};
}

// The amounts are compared without a tolerance: the same seed, bet and marks must run through the
// same arithmetic, whatever canvas the game is drawn on.
void expectSameOutcome(const Outcome& a, const Outcome& b) {
    EXPECT_EQ(a.balls, b.balls);
    EXPECT_EQ(a.credit, b.credit);
    EXPECT_EQ(a.paid, b.paid);
    EXPECT_EQ(a.gamesKept, b.gamesKept);
}

const std::vector<int> kMarks = {3, 17, 22, 38, 41, 55, 63, 79};

// The reference game, in the window the host has by default. It checks with EXPECT because ASSERT
// can't be used in a function that returns a value.
Outcome landscapeGame() {
    GameHost game(Seed{kSeed});
    game.startOnGameScreen();
    playOneGame(game, kMarks);
    EXPECT_TRUE(game.finishGame());
    return outcomeOf(game);
}

TEST(Upright, AGamePlayedUprightIsTheGamePlayedSideways) {
    GameHost game(Seed{kSeed});
    game.shapeWindow(kPhoneWidth, kPhoneHeight);
    game.startOnGameScreen();
    playOneGame(game, kMarks);
    EXPECT_EQ(game.state().numberspicked, 8);
    EXPECT_EQ(game.state().bet, 3);
    ASSERT_TRUE(game.finishGame());
    expectSameOutcome(outcomeOf(game), landscapeGame());
    // The nineteen balls rest on the rail, none on another, and the twentieth is the big ball.
    std::vector<engine::Box> rested;
    game.runtime().forEach([&](engine::Entity& entity) {
        if (entity.kind().is("Bs"))
            rested.push_back(*entity.box());
    });
    ASSERT_EQ(rested.size(), 19u);
    // The whole box of each ball must lie in the band from 148 to 248 down the canvas, and each
    // pair is compared once.
    for (std::size_t i = 0; i < rested.size(); ++i) {
        EXPECT_GE(rested[i].top, 148);
        EXPECT_LE(rested[i].bottom, 248);
        EXPECT_GE(rested[i].left, 0);
        for (std::size_t j = i + 1; j < rested.size(); ++j)
            EXPECT_FALSE(rested[i].overlaps(rested[j])) << i << " and " << j;
    }
    const presentation::Point bigBall = presentation::kUprightShow.bigBall;
    ASSERT_TRUE(game.exists("BB"));
    EXPECT_EQ(game.find("BB")->x(), bigBall.x);
    EXPECT_EQ(game.find("BB")->y(), bigBall.y);
}

TEST(Upright, TurningDuringTheDrawKeepsTheDrawAndTheRecord) {
    // Played once and compared with every turned game below, each of which starts on a fresh host.
    const Outcome reference = landscapeGame();
    // Turned upright at several moments of the draw, then back once.
    for (const int framesBeforeTurn : {1, 40, 90, 200}) {
        SCOPED_TRACE("turned after " + std::to_string(framesBeforeTurn) + " frames");
        GameHost game(Seed{kSeed});
        game.startOnGameScreen();
        playOneGame(game, kMarks);
        game.step(framesBeforeTurn);
        // If the draw were already over, the turn would come too late and the rest of the case
        // would prove nothing about turning during it.
        ASSERT_EQ(game.phase(), play::Phase::Drawing);
        const double drawn = game.state().marked;
        game.shapeWindow(kPhoneWidth, kPhoneHeight);
        game.step();
        EXPECT_EQ(game.runtime().orientation(), Orientation::Upright);
        EXPECT_EQ(game.phase(), play::Phase::Drawing);
        // The step that follows the turn may itself mark another ball, so the count may have grown
        // but must not have fallen.
        EXPECT_GE(game.state().marked, drawn);
        EXPECT_EQ(game.state().numberspicked, 8);
        EXPECT_EQ(game.state().bet, 3);
        // Every ball drawn so far is on the rail, none left where the tube stood.
        game.runtime().forEach([&](engine::Entity& entity) {
            if (entity.kind().is("Bs")) {
                EXPECT_LT(entity.y(), 250) << entity.kind().name();
                EXPECT_LT(entity.x(), 640) << entity.kind().name();
            }
        });
        // Lets the draw run on upright for a while, so that the turn back also meets balls that
        // were placed on the upright canvas.
        game.step(50);
        game.shapeWindow(1024, 640);
        game.step();
        EXPECT_EQ(game.runtime().orientation(), Orientation::Landscape);
        ASSERT_TRUE(game.finishGame());
        expectSameOutcome(outcomeOf(game), reference);
        // The twentieth ball is the big one and isn't counted here. A landing repeated or lost by
        // either turn would move the count away from 19.
        EXPECT_EQ(game.state().falldown, 19) << "every falling ball landed once";
    }
}

TEST(Upright, APanelOpenWhenTheWindowTurnsStaysOpenAndAnswersAtItsNewPlace) {
    GameHost game(Seed{kSeed});
    game.startOnGameScreen();
    game.press("PayoutBox"); // the odds
    ASSERT_TRUE(game.exists("OddsPanel"));
    game.shapeWindow(kPhoneWidth, kPhoneHeight);
    game.step();
    const engine::Entity* odds = game.find("OddsPanel");
    ASSERT_NE(odds, nullptr);
    const presentation::Point at = presentation::kUprightGameScreenLayout.oddsPanel;
    EXPECT_EQ(odds->x(), at.x);
    EXPECT_EQ(odds->y(), at.y);
    // The panel must still hold the presses after the turn; without that, the press below would go
    // to whatever control lies there.
    EXPECT_EQ(game.runtime().holder(), odds);
    // A press outside the panel, on the upright canvas, closes it.
    game.pressAt(320, 1260);
    game.step();
    EXPECT_FALSE(game.exists("OddsPanel"));
}

} // namespace
} // namespace game_tests
