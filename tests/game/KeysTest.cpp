// The keys: each one does exactly what a press of its control does, refusals included, and the
// board can be marked from the keyboard alone.
#include "GameHost.hpp"
#include "platform/Input.hpp"
#include "play/KeyControls.hpp"
#include "play/Kinds.hpp"
#include "play/Round.hpp"
#include "screens/Kinds.hpp"
#include "state/ScreenNames.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace game_tests {
namespace {

using platform::Key;

// What a player could tell apart after an input: the round, the bet and board, the money, the
// sounds heard and the record on disk.
std::string whatHappened(GameHost& game) {
    // Builds one string, so a single comparison covers everything and a failure prints both sides
    // in full.
    std::ostringstream out;
    const state::GameState& s = game.state();
    out << "screen " << game.screen() << " phase " << static_cast<int>(game.phase()) << " bet "
        << s.bet << " speed " << s.speedpick << " credit " << s.credit << " marked";
    // Unmarked spots are left out; a board with 5 and 6 marked reads 5:1 6:1.
    for (int k = 1; k <= 80; ++k)
        if (s.n[static_cast<std::size_t>(k)] != 0)
            out << ' ' << k << ':' << s.n[static_cast<std::size_t>(k)];
    out << " sounds";
    // Sounds are listed in the order played since the host was created, so an extra or reordered
    // one makes the strings differ.
    for (const std::string& sound : game.sounds().played())
        out << ' ' << sound;
    out << "\n" << game.saveFileText();
    return out.str();
}

// A named point in a game, reached from a freshly opened game screen. The name doubles as the
// lookup key in the refused keys test.
struct Situation {
    const char* name;
    std::function<void(GameHost&)> arrange;
};

const Situation kSituations[] = {
    {"nothing bet", [](GameHost&) {}},
    {"bet and three marked",
     [](GameHost& game) {
         game.press(play::kind::kBetOne);
         for (const int k : {5, 6, 7})
             game.pressSpot(k);
     }},
    {"drawing",
     [](GameHost& game) {
         game.press(play::kind::kBetOne);
         for (const int k : {5, 6, 7})
             game.pressSpot(k);
         game.press(play::kind::kStartRoll);
         // Twenty frames into the draw; at speed 1 the first ball is due only after 45, so the
         // round is running with no ball down yet.
         game.step(20);
     }},
    {"game over",
     [](GameHost& game) {
         game.press(play::kind::kBetMax);
         for (const int k : {11, 12})
             game.pressSpot(k);
         game.press(play::kind::kStartRoll);
         // A failed ASSERT leaves only this lambda, so the calling test would go on with the game
         // as it stands.
         ASSERT_TRUE(game.finishGame());
         game.step(10);
     }},
};

struct KeyCase {
    Key key;
    const char* control;
};

// Keys that share a control with a button. START and ERASE have two keys each. The arrows, M and
// the autoplay key have tests of their own.
const KeyCase kKeys[] = {
    {Key::Space, play::kind::kStartRoll}, {Key::Enter, play::kind::kStartRoll},
    {Key::B, play::kind::kBetOne},        {Key::X, play::kind::kBetMax},
    {Key::E, play::kind::kErase},         {Key::Delete, play::kind::kErase},
    {Key::Q, play::kind::kQuickPick},     {Key::S, play::kind::kSpeedPick},
};

TEST(Keys, EachKeyDoesWhatAPressOfItsControlDoesInEveryPhase) {
    for (const Situation& situation : kSituations) {
        for (const KeyCase& c : kKeys) {
            SCOPED_TRACE(std::string(situation.name) + ", key for " + c.control);
            // Both hosts get the same seed and the same setup, so their draws and Quick Picks
            // match and only the kind of input can make them differ.
            GameHost clicked{Seed{21}};
            GameHost keyed{Seed{21}};
            for (GameHost* game : {&clicked, &keyed}) {
                game->startOnGameScreen(100);
                situation.arrange(*game);
            }
            // Shows that the two games are equal before the input, so a later difference comes
            // from the key.
            ASSERT_EQ(whatHappened(clicked), whatHappened(keyed));
            clicked.press(c.control);
            keyed.pressKey(c.key);
            // The consequences too: a draw, a Quick Pick, an evaluation and its save.
            clicked.step(400);
            keyed.step(400);
            EXPECT_EQ(whatHappened(keyed), whatHappened(clicked));
        }
    }
}

TEST(Keys, RefusedKeysDoNothingAtAll) {
    struct Case {
        const char* situation;
        Key key;
    };
    // START with no bet, BET ONE and ERASE while the balls fall: refused by their controls.
    const Case cases[] = {{"nothing bet", Key::Space}, {"drawing", Key::B}, {"drawing", Key::E}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        GameHost game;
        game.startOnGameScreen(100);
        // Finds the setup by its name in kSituations. The strings must match exactly, since an
        // unknown name would arrange nothing.
        for (const Situation& situation : kSituations)
            if (std::string(situation.name) == c.situation)
                situation.arrange(game);
        // Lets one frame pass before the snapshot, so effects still due from the setup are not put
        // down to the key.
        game.step();
        const std::size_t soundsBefore = game.sounds().played().size();
        const double bet = game.state().bet;
        const std::string record = game.saveFileText();
        game.pressKey(c.key);
        EXPECT_EQ(game.sounds().played().size(), soundsBefore);
        EXPECT_EQ(game.state().bet, bet);
        EXPECT_EQ(game.saveFileText(), record);
    }
}

TEST(Keys, ArrowsMoveAVisibleFocusThatStopsAtTheEdgesAndMMarksIt) {
    GameHost game;
    game.startOnGameScreen(100);
    // The focus belongs to KeyControls and is not part of the game state, so the entity is cast to
    // its own type; the check below stops the test if the cast fails.
    const auto* keys = dynamic_cast<const play::KeyControls*>(game.find(play::kind::kKeyControls));
    ASSERT_NE(keys, nullptr);
    // Recognises the focus ring by a rectangle of its colour in the last frame drawn.
    const auto ringDrawn = [&] {
        for (const platform::DrawCall& call : game.lastFrame())
            if (call.type == platform::DrawCall::Type::Rect &&
                call.colour == platform::Color{255, 236, 140, 255})
                return true;
        return false;
    };
    game.step();
    EXPECT_FALSE(ringDrawn()) << "no focus until an arrow is used";

    struct Step {
        Key key;
        int focus;
    };
    // The board has ten numbers to a row, so Right adds 1 and Down adds 10: 2, 12, 22 up to 72.
    // One more Down would be 82, past 80, and the focus stays. On 1, Up and Left have nowhere to
    // go either.
    const Step steps[] = {
        {Key::Right, 1}, // the first arrow shows the focus where it stands
        {Key::Up, 1},    {Key::Left, 1},  {Key::Right, 2}, {Key::Down, 12},
        {Key::Down, 22}, {Key::Down, 32}, {Key::Down, 42}, {Key::Down, 52},
        {Key::Down, 62}, {Key::Down, 72}, {Key::Down, 72}, // the bottom row holds it
    };
    for (const Step& step : steps) {
        game.pressKey(step.key);
        EXPECT_EQ(keys->focus(), step.focus);
    }
    game.step();
    EXPECT_TRUE(ringDrawn());

    // A bet comes first, because M is refused without one just as a click on the spot would be.
    game.pressKey(Key::B);
    game.pressKey(Key::M);
    EXPECT_EQ(game.state().n[72], 1) << "M marks the focused number";
    EXPECT_EQ(game.state().numberspicked, 1);
    game.pressKey(Key::M);
    EXPECT_EQ(game.state().n[72], 0) << "and unmarks it, as a second click would";
}

TEST(Keys, TheWholeGameIsPlayedWithoutAPointer) {
    GameHost game;
    game.start();
    game.step();
    game.pressKey(Key::Enter); // PLAY: the statistics, whose first visit grants the $100
    game.step();
    EXPECT_EQ(game.screen(), state::kStatsScreen);
    EXPECT_EQ(game.state().credit, 100);
    game.pressKey(Key::Space); // DEAL ME IN
    game.step();
    ASSERT_EQ(game.screen(), state::kGameScreen);
    game.pressKey(Key::B);
    game.pressKey(Key::Right); // the focus shows on 1
    game.pressKey(Key::M);
    // The focus moves to 2, giving the second of the two marks that START requires.
    game.pressKey(Key::Right);
    game.pressKey(Key::M);
    game.pressKey(Key::Enter);
    EXPECT_EQ(game.phase(), play::Phase::Drawing);
    ASSERT_TRUE(game.finishGame());
    EXPECT_EQ(game.state().wins + game.state().losses, 1);
    game.pressBack();
    game.step();
    EXPECT_EQ(game.screen(), state::kTitleScreen);
}

// The autoplay key does what a press on the AUTO control does: before a game it opens the
// chooser, during a draw started by hand it shows the result at once.
TEST(Keys, TheAutoplayKeyDoesWhatAPressOnAutoDoes) {
    // The same key has two effects, so it is tried both before and during a draw.
    for (const bool drawing : {false, true}) {
        SCOPED_TRACE(drawing ? "during a draw" : "before a game");
        GameHost clicked;
        GameHost keyed;
        for (GameHost* game : {&clicked, &keyed}) {
            game->startOnGameScreen(100);
            game->press(play::kind::kBetOne);
            game->pressSpot(3);
            game->pressSpot(4);
            if (drawing) {
                game->press(play::kind::kStartRoll);
                // Sixty frames are past the first ball at speed 1, so the draw is under way when
                // the key comes.
                game->step(60);
            }
        }
        clicked.press(play::kind::kAutoControl);
        keyed.pressKey(Key::A);
        // The chooser may open only before a game; during the draw the press must act on the draw
        // instead.
        EXPECT_EQ(keyed.exists(play::kind::kAutoChooser), !drawing);
        EXPECT_EQ(clicked.exists(play::kind::kAutoChooser), !drawing);
        clicked.step(400);
        keyed.step(400);
        EXPECT_EQ(whatHappened(clicked), whatHappened(keyed));
    }
}

// While a message shows, it takes the keys: B must not bet, and Enter must close the message
// without also acting as the START key.
TEST(Keys, EnterAnswersTheMessageBoxAndNothingBehindIt) {
    GameHost game;
    game.startOnGameScreen(100);
    game.runtime().showMessage("A test message");
    game.step();
    game.pressKey(Key::B);
    EXPECT_TRUE(game.runtime().messageShowing());
    EXPECT_EQ(game.state().bet, 0);
    game.pressKey(Key::Enter);
    EXPECT_FALSE(game.runtime().messageShowing());
    // The Enter that closed the message must be used up by it, leaving the round in its betting
    // phase.
    EXPECT_EQ(game.phase(), play::Phase::Betting);
}

} // namespace
} // namespace game_tests
