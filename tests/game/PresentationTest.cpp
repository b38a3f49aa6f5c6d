/*
 * Plays whole games frame by frame through GameHost and checks what the player sees: the tube the
 * drawn balls fall into, the highlights of a win, and that the result's sprites and sounds were
 * made ready beforehand. A fixed seed ties a game to predictDraw, so a test can choose marks with
 * a known number of hits or compare the balls in order. startGame places bet and marks and presses
 * START; TubeWatch must then do the stepping itself, since it notices a ball in the frame the ball
 * appears. surgeWin hands the highlight tests a finished, won game.
 */
#include "GameHost.hpp"
#include "presentation/GameScreenLayout.hpp"
#include "presentation/Surge.hpp"
#include "support/DrawPrediction.hpp"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace game_tests {
namespace {

constexpr std::uint64_t kSeed = 7;

// A ball as it was created, copied out because the entity itself falls on in later frames. y has
// the first move taken back: a falling ball first seen at y equal to its motionY is stored with y
// 0.
struct Placed {
    int number = 0;
    double x = 0;
    double y = 0;
    bool big = false;
};

// Plays one game frame by frame and records every ball as the tube receives it, in order.
class TubeWatch {
public:
    // The host is held by reference and must outlive the watch. A new game needs a new watch, as
    // seen_ and placed_ are not emptied.
    explicit TubeWatch(GameHost& game) : game_(game) {}

    void step() {
        game_.step();
        game_.runtime().forEach([this](engine::Entity& entity) {
            const bool falling = entity.kind().is("Bs");
            if ((falling || entity.kind().is("BB")) && !seen_.count(&entity)) {
                seen_[&entity] = true;
                // Created in this frame's timer phase, then moved once by the movement phase.
                placed_.push_back(
                    {entity.kind().number(), entity.x(), entity.y() - entity.motionY(), !falling});
            }
        });
    }

    // Steps through the watch rather than the host, so no ball goes unrecorded. Both conditions
    // are needed: ispicking other than 1 says that drawing has stopped, the Crown that the result
    // is on show. There is no frame limit, so START must have been pressed and the game must come
    // to a Crown.
    void untilEvaluated() {
        while (game_.state().ispicking == 1 || !game_.exists("Crown"))
            step();
    }

    const std::vector<Placed>& placed() const { return placed_; }

private:
    GameHost& game_;
    std::map<const engine::Entity*, bool> seen_;
    std::vector<Placed> placed_;
};

// Can be called again for a later game of the same visit. A bet that already stands at the wanted
// size gets no more presses, and spots still marked are left as they are, since pressing a marked
// spot would unmark it.
void startGame(GameHost& game, int bet = 1) {
    for (int i = 0; i < bet && game.state().bet < bet; ++i)
        game.press("BetOne");
    if (game.state().numberspicked < 2)
        for (int k : {1, 2, 3, 4, 5})
            game.pressSpot(k);
    game.press("StartRoll");
}

// Ball 1 comes at x 870, ball 2 at 915, ball 3 at 870 again, up to ball 18 at 915. Ball 19 is odd
// and would go left, but its test comes first and puts it at 892, between the columns. Ball 20 is
// the big one and stands apart at 760, 5.
void expectColumns(const std::vector<Placed>& placed) {
    ASSERT_EQ(placed.size(), 20u);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const int ordinal = static_cast<int>(i) + 1;
        SCOPED_TRACE(testing::Message() << "ball " << ordinal);
        if (ordinal == 20) {
            EXPECT_TRUE(placed[i].big);
            EXPECT_EQ(placed[i].x, 760);
            EXPECT_EQ(placed[i].y, 5);
        } else {
            EXPECT_FALSE(placed[i].big);
            EXPECT_EQ(placed[i].x, ordinal == 19 ? 892 : ordinal % 2 == 1 ? 870 : 915);
            EXPECT_EQ(placed[i].y, 0);
        }
    }
}

TEST(Tube, BallsAlternateColumnsFromTheLeftInEveryGameOfAVisit) {
    GameHost game(Seed{kSeed});
    game.startOnGameScreen();
    game.state().speedpick = 3;
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        // In the second round the first game's balls are still in the tube when START is pressed.
        // The watch's first step runs the clean-up before the watch looks, so they are not
        // recorded.
        TubeWatch watch(game);
        startGame(game);
        watch.untilEvaluated();
        expectColumns(watch.placed());
    }
}

TEST(Tube, ARejectedDrawPlacesNoBallAndKeepsTheColumn) {
    std::uint64_t seed = 1;
    // Looks for the first seed whose draw repeats a number; with an arbitrary seed the test could
    // pass without a rejection taking place.
    while (predictDraw(seed).repeats == 0)
        ++seed;
    GameHost game(Seed{seed});
    game.startOnGameScreen();
    game.state().speedpick = 3;
    TubeWatch watch(game);
    startGame(game);
    watch.untilEvaluated();
    expectColumns(watch.placed());
    const PredictedDraw draw = predictDraw(seed);
    for (std::size_t i = 0; i < 20; ++i)
        EXPECT_EQ(watch.placed()[i].number, draw.balls[i]);
}

TEST(Tube, EachLandingCountsOnceAndTheStackTopRisesTheFrameAfterARow) {
    GameHost game(Seed{kSeed});
    game.startOnGameScreen();
    game.state().speedpick = 3;
    startGame(game);
    const engine::Entity* top = game.find("FalseTop");
    double previousLanded = 0;
    // The landing count whose rise is due in the next frame, or 0 when none is due. After the
    // second landing it is 2, and the next frame must show the top at 540 - 20 * 2 = 500; after
    // the eighteenth, at 540 - 360 = 180.
    double risePendingFor = 0;
    for (int frame = 0; frame < 2000 && !(game.exists("Crown") && game.state().falldown == 19);
         ++frame) {
        const double yBefore = top->y();
        game.step();
        const double landed = game.state().falldown;
        ASSERT_LE(landed - previousLanded, 1) << "at most one landing a frame at this speed";
        // A ball may also land in the frame of the rise. Such a landing is odd, one more than the
        // even count that was pending, so it asks for no rise of its own and clearing the value
        // loses nothing.
        if (risePendingFor != 0) {
            EXPECT_EQ(top->y(), 540 - 20 * risePendingFor) << "rises on the next frame";
            risePendingFor = 0;
        } else if (landed != previousLanded) {
            EXPECT_EQ(top->y(), yBefore) << "not on the landing's own frame";
            // A row is two balls, so an even count completes one. Ball 19 lies alone on top and
            // does not lift the stack.
            if (static_cast<int>(landed) % 2 == 0 && landed <= 18)
                risePendingFor = landed;
        }
        previousLanded = landed;
    }
    game.step(200);
    EXPECT_EQ(game.state().falldown, 19);
    EXPECT_EQ(top->x(), 760);
    EXPECT_EQ(top->y(), 180);
}

TEST(Tube, NineteenthBallRestsInTheMiddleOnTopAndTheTwentiethNeverMoves) {
    GameHost game(Seed{kSeed});
    game.startOnGameScreen();
    game.state().speedpick = 3;
    TubeWatch watch(game);
    startGame(game);
    watch.untilEvaluated();
    game.step(100);
    const auto& placed = watch.placed();
    const engine::Entity* nineteenth = game.find("Bs" + std::to_string(placed[18].number));
    ASSERT_NE(nineteenth, nullptr);
    EXPECT_EQ(nineteenth->x(), 892);
    EXPECT_EQ(nineteenth->y(), 144); // touching the stack top at y 180
    const engine::Entity* big = game.find("BB" + std::to_string(placed[19].number));
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->x(), 760);
    EXPECT_EQ(big->y(), 5);
    EXPECT_FALSE(big->moving());
    EXPECT_EQ(game.state().hitball[static_cast<std::size_t>(placed[19].number)], 0);
    EXPECT_EQ(game.runtime().count("Bs"), 19);
    EXPECT_EQ(game.runtime().count("BB"), 1);
}

TEST(Tube, NextStartEmptiesItIncludingABallStillFalling) {
    GameHost game(Seed{kSeed});
    game.startOnGameScreen();
    game.state().speedpick = 3;
    startGame(game);
    ASSERT_TRUE(game.finishGame());
    // Finds a number that was not drawn, so that the extra ball does not share its kind name with
    // one in the tube. A finished game holds 20 of the 80 numbers, so the search ends at 21 at the
    // latest.
    const int stray = [&] {
        for (int k = 1; k <= 80; ++k)
            if (!game.exists("Bs" + std::to_string(k)) && !game.exists("BB" + std::to_string(k)))
                return k;
        return 0;
    }();
    game.runtime().create("Bs" + std::to_string(stray), 870, 0); // still falling at START
    game.press("StartRoll");
    EXPECT_EQ(game.runtime().count("Bs"), 20) << "the clean-up comes on the next frame";
    game.step();
    EXPECT_EQ(game.runtime().count("Bs"), 0);
    EXPECT_EQ(game.runtime().count("BB"), 0);
    EXPECT_EQ(game.state().falldown, 0);
    EXPECT_EQ(game.find("FalseTop")->y(), 540);
    game.step(10); // up to the new game's first ball
    EXPECT_EQ(game.state().falldown, 0);
    EXPECT_EQ(game.state().hitball[static_cast<std::size_t>(stray)], 0);
}

TEST(Tube, ControlsBetweenGamesLeaveItAlone) {
    GameHost game(Seed{kSeed});
    game.startOnGameScreen();
    game.state().speedpick = 3;
    startGame(game);
    ASSERT_TRUE(game.finishGame());
    game.step(100);
    const auto snapshot = [&] {
        std::vector<std::tuple<std::string, double, double>> tube;
        game.runtime().forEach([&](engine::Entity& e) {
            if (e.kind().is("Bs") || e.kind().is("BB") || e.kind().is("FalseTop"))
                tube.emplace_back(e.kind().name(), e.x(), e.y());
        });
        return tube;
    };
    const auto before = snapshot();
    const double landed = game.state().falldown;
    // BET ONE comes first because ERASE and QUICK PICK are locked after a game until it is
    // pressed. The frames stepped between the presses give a delayed effect time to show, as
    // START's clean-up also comes a frame late.
    game.press("BetOne");
    game.pressSpot(60);
    game.press("QuickPick");
    game.step(20);
    game.press("Erase");
    game.press("BetMax");
    game.step(20);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(game.state().falldown, landed);
}

TEST(Highlights, StrikeLandsOnTheLastNumbersSpotAndTheFlashAtTheTop) {
    // Columns are 65 apart and rows 50, counted from 210, 100. Number 40 is the tenth of the
    // fourth row: 210 + 9 * 65 = 795 and 100 + 3 * 50 = 250. Number 41 begins the lower half,
    // which lies 35 further down than the grid alone would put it: 300 + 35 = 335.
    const struct {
        int number;
        double x, y;
    } cases[] = {{40, 795, 250}, {41, 210, 335}, {1, 210, 100}, {80, 795, 485}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        GameHost game(Seed{kSeed});
        game.startOnGameScreen();
        game.state().last = c.number;
        presentation::pickWhiteLight(game.runtime(), game.state());
        const engine::Entity* strike = game.find("WhiteStrike");
        ASSERT_NE(strike, nullptr);
        EXPECT_EQ(strike->x(), c.x);
        EXPECT_EQ(strike->y(), c.y);
        EXPECT_EQ(strike->animationSpeed(), presentation::WhiteStrike::kAnimationSpeed);
        const engine::Entity* flash = game.find("BonusFlash");
        ASSERT_NE(flash, nullptr);
        EXPECT_EQ(flash->x(), 430);
        EXPECT_EQ(flash->y(), -3);
    }
}

// A Surge win with 3 of 5 spots hit, the last ball among them.
std::unique_ptr<GameHost> surgeWin(int theme = 1) {
    auto game = std::make_unique<GameHost>(Seed{kSeed});
    game->start();
    game->state().theme = theme;
    game->state().credit = 100;
    game->state().speedpick = 3;
    game->enterGameScreen();
    game->press("BetOne");
    for (int k : marksFor(predictDraw(kSeed), 5, 3, true))
        game->pressSpot(k);
    game->press("StartRoll");
    // EXPECT and not ASSERT: a fatal assertion returns without a value and does not compile in a
    // function that returns one.
    EXPECT_TRUE(game->finishGame());
    return game;
}

TEST(ResultShow, WhatTheResultShowsAndSoundsIsMadeReadyWhenTheDrawBegins) {
    const struct {
        const char* what;
        int hits;
        bool lastBallHits;
        int theme;
    } cases[] = {{"a Surge win, Classic", 3, true, 1},
                 {"a Surge win, Horror", 3, true, 2},
                 {"a win", 4, false, 1},
                 {"a loss, Horror", 0, false, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameHost game(Seed{kSeed});
        game.start();
        game.state().theme = c.theme;
        game.state().credit = 100;
        game.state().speedpick = 3;
        game.enterGameScreen();
        game.press("BetOne");
        for (int k : marksFor(predictDraw(kSeed), 5, c.hits, c.lastBallHits))
            game.pressSpot(k);
        // Everything drawn or heard until the settlement, which comes in the frame the last
        // ball lands, is known by then; what the result brings after must have been made ready.
        std::set<std::string> drawnInTheDraw;
        std::set<std::string> drawnAfter;
        std::size_t soundsInTheDraw = 0;
        const auto look = [&](std::set<std::string>& into) {
            for (const platform::DrawCall& call : game.lastFrame())
                if (call.type == platform::DrawCall::Type::Sprite)
                    into.insert(call.name);
        };
        look(drawnInTheDraw);
        game.press("StartRoll");
        int shownFrames = 0;
        // The predicate does the collecting while the host steps. soundsInTheDraw is overwritten
        // on each drawing frame, so it ends as the number of sounds played up to the last of them
        // and splits the played list in two. After that 600 result frames are gathered; 6000
        // bounds the whole run.
        ASSERT_TRUE(game.stepUntil(
            [&] {
                if (game.state().ispicking == 1) {
                    look(drawnInTheDraw);
                    soundsInTheDraw = game.sounds().played().size();
                    return false;
                }
                look(drawnAfter);
                return ++shownFrames > 600; // every show played out
            },
            6000));
        for (const std::string& sprite : drawnAfter) {
            if (drawnInTheDraw.count(sprite) == 0) {
                EXPECT_EQ(game.canvas().prepared().count(sprite), 1u) << sprite << " drawn unready";
            }
        }
        const std::vector<std::string>& played = game.sounds().played();
        // The same rule for sounds, by position in the played list: with 12 played in the draw,
        // indices from 12 up belong to the result, and a name also found among the first 12 needs
        // no preparing.
        for (std::size_t i = soundsInTheDraw; i < played.size(); ++i) {
            const bool heard =
                std::find(played.begin(), played.begin() + static_cast<long>(soundsInTheDraw),
                          played[i]) != played.begin() + static_cast<long>(soundsInTheDraw);
            if (!heard) {
                EXPECT_EQ(game.sounds().prepared().count(played[i]), 1u)
                    << played[i] << " played unready";
            }
        }
    }
}

TEST(Highlights, WhatStartEraseAndQuickPickRemove) {
    // The presses come while the strike still plays its moment; the flash has gone on its own.
    const struct {
        const char* control;
        bool crown, strike;
    } cases[] = {{"StartRoll", false, false}, {"Erase", false, false}, {"QuickPick", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        auto game = surgeWin();
        ASSERT_TRUE(game->exists("Crown") && game->exists("WhiteStrike") &&
                    game->exists("BonusFlash"));
        if (std::string(c.control) != "StartRoll")
            game->press("BetOne"); // unlocks ERASE and QUICK PICK after a game
        game->press(c.control);
        EXPECT_EQ(game->exists("Crown"), c.crown);
        EXPECT_EQ(game->exists("WhiteStrike"), c.strike);
        EXPECT_FALSE(game->exists("BonusFlash"));
    }
}

// The strike and the flash play their moment and go, leaving the numbers under the strike and
// the logo under the flash in view for the rest of the result; neither dips in brightness more
// than three times a second.
TEST(Highlights, StrikeAndFlashPlayTheirMomentAndGo) {
    auto game = surgeWin();
    const auto strikeGoneIn =
        presentation::WhiteStrike::kStrikeFrames + presentation::WhiteStrike::kFadeFrames;
    // The loop below ends with the strike, so its check on the flash is reached just if the flash
    // is the shorter of the two.
    ASSERT_GT(strikeGoneIn, presentation::BonusFlash::kFrames);
    const engine::Entity* strike = game->find("WhiteStrike");
    ASSERT_NE(strike, nullptr);
    double lastFrame = strike->frame();
    int frameChanges = 0;
    int frames = 0;
    while (game->exists("WhiteStrike") && frames < 400) {
        game->step();
        ++frames;
        // Looked up anew in each frame, because the entity is gone once its moment is over. Frame
        // positions can be fractional, so whole parts are compared: 2.4 to 2.8 is no change, 2.8
        // to 3.1 is one.
        if (const engine::Entity* now = game->find("WhiteStrike");
            now != nullptr && static_cast<int>(now->frame()) != static_cast<int>(lastFrame)) {
            ++frameChanges;
            lastFrame = now->frame();
        }
        if (frames == presentation::BonusFlash::kFrames) {
            EXPECT_FALSE(game->exists("BonusFlash"));
        }
    }
    EXPECT_LE(frames, strikeGoneIn);
    EXPECT_FALSE(game->exists("WhiteStrike"));
    // Its eight frames hold three dips in brightness: at most three a second means at least a
    // second for the eight.
    EXPECT_LE(frameChanges, 7);
    EXPECT_GE(presentation::WhiteStrike::kStrikeFrames, 60);
    EXPECT_TRUE(game->exists("Crown")) << "the result stays on show";
}

TEST(Highlights, MarkersAnimateOverHitSpotsAndStopWhenUnmarked) {
    auto game = surgeWin();
    const PredictedDraw draw = predictDraw(kSeed);
    const int hitNumber = draw.balls[19];
    const presentation::Point at = presentation::boardPosition(hitNumber);
    engine::Entity* marker = nullptr;
    game->runtime().forEach([&](engine::Entity& e) {
        if (e.kind().is("Wheel") && e.x() == at.x && e.y() == at.y)
            marker = &e;
    });
    ASSERT_NE(marker, nullptr);
    const double before = marker->frame();
    game->step(5);
    EXPECT_NE(marker->frame(), before) << "animates over a Hit spot";
    EXPECT_EQ(marker->animationSpeed(), 1);

    int still = 0;
    game->runtime().forEach([&](engine::Entity& e) {
        if (e.kind().is("Wheel") && e.frame() == 0 && e.animationSpeed() == 0)
            ++still;
    });
    EXPECT_EQ(still, 80 - 3) << "every other marker rests on frame 0";

    game->press("BetOne");
    game->pressSpot(hitNumber); // unmarks the Hit spot
    game->step();
    EXPECT_EQ(marker->frame(), 0);
    EXPECT_EQ(marker->animationSpeed(), 0);
}

TEST(Highlights, CrownIsTheAlienInTheHorrorTheme) {
    EXPECT_EQ(surgeWin(1)->find("Crown")->sprite(), "sCrown");
    // Kept in a variable because alien points into this game and is used in two statements; the
    // unnamed game above lives just long enough for its one comparison.
    auto horror = surgeWin(2);
    const engine::Entity* alien = horror->find("Crown");
    EXPECT_EQ(alien->sprite(), "sAlien");
    EXPECT_EQ(alien->animationSpeed(), 1);
}

TEST(Highlights, HorrorDecorationsAnimateAtTheirSpeeds) {
    GameHost horror(Seed{kSeed});
    horror.start();
    horror.state().theme = 2;
    horror.enterGameScreen();
    EXPECT_EQ(horror.find("GhostHouse")->animationSpeed(), 0.1);
    EXPECT_EQ(horror.find("Moon")->animationSpeed(), 0.2);
}

} // namespace
} // namespace game_tests
