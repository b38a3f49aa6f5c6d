// Autoplay through the game host: its stop rules, its chooser, the key's entry, and that the games
// it plays are the games START presses would have played.
#include "GameHost.hpp"
#include "platform/Input.hpp"
#include "play/AutoChooser.hpp"
#include "play/AutoControl.hpp"
#include "play/Kinds.hpp"
#include "play/Odds.hpp"
#include "play/Round.hpp"
#include "presentation/GameScreenLayout.hpp"
#include "presentation/WinShow.hpp"
#include "support/DrawPrediction.hpp"

#include <gtest/gtest.h>

namespace game_tests {
namespace {

using Does = play::AutoChooser::Target::Does;
using play::AutoplayStop;

// The predicted draws and every GameHost here use this one seed. Marks picked from the prediction
// only win or lose as planned while the two agree.
constexpr std::uint64_t kSeed = 7;
// Bounds every index into `draws()`: a test can plan for games 1 to 12, that is indexes 0 to 11,
// and no further.
constexpr int kGamesPredicted = 12;

// Predicted on the first call and kept, so the pair searches, which ask for the draws thousands of
// times, don't predict them again.
const std::vector<PredictedDraw>& draws() {
    static const std::vector<PredictedDraw> predicted = predictDraws(kSeed, kGamesPredicted);
    return predicted;
}

bool bothDrawn(const PredictedDraw& draw, int a, int b) { return draw.drawn(a) && draw.drawn(b); }

// Index 19 is the twentieth and last ball. This alone does not mean a win: callers combine it with
// `bothDrawn`, and the two together make a Surge win.
bool lastBallOn(const PredictedDraw& draw, int a, int b) {
    return draw.balls[19] == a || draw.balls[19] == b;
}

// Two marks whose games (the first `games` of the seed) go as `wanted` says: the pair and, for
// each game, whether it wins, and whether with the Surge.
std::vector<int> pairWhere(const std::function<bool(int, int)>& wanted) {
    // Starting `b` above `a` tries each unordered pair once and never pairs a mark with itself: 80
    // * 79 / 2 = 3160 pairs at most. The first match is returned, so a given seed always yields
    // the same marks.
    for (int a = 1; a <= 80; ++a)
        for (int b = a + 1; b <= 80; ++b)
            if (wanted(a, b))
                return {a, b};
    // ADD_FAILURE records the failure without leaving the function, which has to return a value;
    // the pair below only lets the caller carry on.
    ADD_FAILURE() << "no pair of marks plays the games the test needs";
    return {1, 2};
}

// Two marks that never both come up in the predicted games: every game loses.
std::vector<int> losingPair() {
    return pairWhere([](int a, int b) {
        // One mark of the two may still come up; only a draw holding both rules the pair out. All
        // 12 predicted games are checked, so a test may play any number up to that.
        for (const PredictedDraw& draw : draws())
            if (bothDrawn(draw, a, b))
                return false;
        return true;
    });
}

// Two marks that lose the first `losses` games and win game losses + 1, with or without the
// Surge as `surge` says.
std::vector<int> pairWinningGame(int losses, bool surge) {
    return pairWhere([=](int a, int b) {
        for (int g = 0; g < losses; ++g)
            if (bothDrawn(draws()[static_cast<std::size_t>(g)], a, b))
                return false;
        // `losses` is a count, and also the zero-based index of the game after them: with 3,
        // indexes 0 to 2 must lose and index 3, the fourth game, must win. It has to stay below
        // kGamesPredicted. Games after the win are left open and may go either way.
        const PredictedDraw& win = draws()[static_cast<std::size_t>(losses)];
        return bothDrawn(win, a, b) && lastBallOn(win, a, b) == surge;
    });
}

// Two marks that win an ordinary game before their first Surge win, and the number of that game.
std::pair<std::vector<int>, int> pairWinningThenSurge() {
    // `surge` is the zero-based index of the Surge game. It starts at 1 because an ordinary win
    // must come before it, and rises so that the shortest run of games is found first.
    for (int surge = 1; surge < kGamesPredicted; ++surge) {
        const auto games = [surge](int a, int b) {
            bool ordinaryWin = false;
            for (int g = 0; g < surge; ++g) {
                const PredictedDraw& draw = draws()[static_cast<std::size_t>(g)];
                // An earlier Surge win would stop autoplay before the game this pair is chosen
                // for.
                if (bothDrawn(draw, a, b) && lastBallOn(draw, a, b))
                    return false;
                ordinaryWin = ordinaryWin || bothDrawn(draw, a, b);
            }
            const PredictedDraw& last = draws()[static_cast<std::size_t>(surge)];
            return ordinaryWin && bothDrawn(last, a, b) && lastBallOn(last, a, b);
        };
        for (int a = 1; a <= 80; ++a)
            for (int b = a + 1; b <= 80; ++b)
                if (games(a, b))
                    return {{a, b}, surge + 1};
    }
    ADD_FAILURE() << "no pair of marks wins before its first Surge win";
    return {{1, 2}, 0};
}

// The credits a 2-spot game of the predicted draw `game` pays per credit bet.
int pays(int game, const std::vector<int>& marks) {
    // `game` is zero-based, so 0 is the first game played. The result is a multiple of the bet,
    // still to be scaled by the bet and the denomination.
    const PredictedDraw& draw = draws()[static_cast<std::size_t>(game)];
    const bool won = bothDrawn(draw, marks[0], marks[1]);
    return won ? play::gamePay(2, 2, lastBallOn(draw, marks[0], marks[1])) : 0;
}

// Finds the button by its meaning, not by fixed coordinates, so the panel's layout can change
// without touching the tests. A failed ASSERT leaves only this helper; the calling test goes on
// and reports its own failures.
void pressChoice(GameHost& game, Does does, int value = 0) {
    const auto* chooser =
        static_cast<const play::AutoChooser*>(game.find(play::kind::kAutoChooser));
    ASSERT_NE(chooser, nullptr) << "the chooser is not open";
    const auto at = chooser->centreOf(does, value);
    // The chooser must have a target for this exact action and value, so a plan used in a test can
    // only hold choices the panel offers.
    ASSERT_TRUE(at);
    game.pressAt(at->x, at->y);
    game.step();
}

// Opens the chooser with AUTO, picks the plan and presses GO.
void beginAutoplay(GameHost& game, const play::AutoplayPlan& plan) {
    game.press(play::kind::kAutoControl);
    ASSERT_TRUE(game.exists(play::kind::kAutoChooser)) << "AUTO did not open its chooser";
    // All three settings are pressed, even those a test doesn't care about, so the plan never
    // rests on what the chooser had selected when it opened. GO comes last because it closes the
    // panel.
    pressChoice(game, Does::Games, plan.games);
    pressChoice(game, Does::StopAtWin, plan.stopAtWin);
    pressChoice(game, Does::StopOnSurge, plan.stopOnSurge ? 1 : 0);
    pressChoice(game, Does::Go);
    ASSERT_FALSE(game.exists(play::kind::kAutoChooser));
}

// Counts the games started while it steps the game, the one being drawn as it begins included.
struct StartCounter {
    // GO may already have begun the first draw by the time a counter is made. Counting it here,
    // and setting `drawing` to match, keeps `step` from missing it or counting it twice.
    explicit StartCounter(GameHost& host)
        : game(host), started(host.state().ispicking == 1 ? 1 : 0),
          drawing(host.state().ispicking == 1) {}

    void step() {
        game.step();
        const bool now = game.state().ispicking == 1;
        // Adds one only when `ispicking` turns to 1, not for each frame it stays there: readings
        // of 0, 1, 1, 0, 1 add two. Frames stepped on the host directly bypass this and can hide a
        // start.
        started += now && !drawing ? 1 : 0;
        drawing = now;
    }
    // Steps until `done` holds; false after `maxFrames` frames.
    bool stepUntil(const std::function<bool()>& done, int maxFrames = 40000) {
        // `done` is tested before each step, so a condition that already holds costs no frame, and
        // once more after the loop, so one met on the very last frame still counts.
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (done())
                return true;
            step();
        }
        return done();
    }

    GameHost& game;
    int started;
    bool drawing;
};

// Steps while autoplay runs or a game is drawn; the games started, the first included.
int playOut(GameHost& game) {
    // Call this straight after `beginAutoplay`: games that start and end before the counter exists
    // are not counted.
    StartCounter counter(game);
    EXPECT_TRUE(counter.stepUntil([&] {
        // Both parts are needed. Autoplay may no longer be running while its last game is still
        // being drawn, and that game has to finish before the balance is compared.
        return !game.round().autoplay().running() && game.state().ispicking != 1;
    })) << "autoplay never stopped";
    return counter.started;
}

// `credit` is in dollars and `denom` in cents a credit, so a bet of 2 at 50 costs $1 a game. The
// state is written after `start` and before the game screen is entered. A `bet` of 0 or an empty
// `marks` leaves that part undone, which the refusal tests use.
void setUp(GameHost& game, double credit, double denom, int bet, const std::vector<int>& marks) {
    game.start();
    game.state().credit = credit;
    game.state().denom = denom;
    game.state().speedpick = 3;
    game.enterGameScreen();
    for (int i = 0; i < bet; ++i)
        game.press(play::kind::kBetOne);
    for (const int k : marks)
        game.pressSpot(k);
}

// Holds on to the function and calls it only when the case runs, so building the table searches
// for no marks.
std::function<std::pair<std::vector<int>, int>()> after(std::vector<int> (*marks)(), int games) {
    return [=] { return std::pair{marks(), games}; };
}

// What the player does during the run. None leaves autoplay to stop by its own rule; the others
// step in once the second game has started.
enum class Hand { None, StopAfterSecondGame, HomeInSecondGame, BackKeyAfterSecondGame };

TEST(Autoplay, StopRules) {
    const struct Case {
        const char* rule;
        play::AutoplayPlan plan;
        double credit;
        double denom; // cents a credit
        // The marks, and the game autoplay stops after.
        std::function<std::pair<std::vector<int>, int>()> play;
        Hand hand;
        AutoplayStop why;
        const char* screen;
    } cases[] = {
        {"the chosen number of games",
         {5, 0, false},
         100,
         1,
         after(losingPair, 5),
         Hand::None,
         AutoplayStop::Played,
         "ClassicRoom"},
        {"a win of at least 10x",
         {25, 10, false},
         100,
         1,
         [] {
             // Games 1 to 3 lose and game 4 wins without the Surge, so stopping after 4 of the 25
             // chosen games can only come from the win rule.
             return std::pair{pairWinningGame(3, false), 4};
         },
         Hand::None,
         AutoplayStop::BigWin,
         "ClassicRoom"},
        {"a win below 50x goes on",
         {5, 50, false},
         100,
         1,
         [] {
             // The win comes in game 2, yet all 5 games are expected: an ordinary 2-spot win has
             // to pay at least 10 and less than 50 for this case and the one before to hold
             // together.
             return std::pair{pairWinningGame(1, false), 5};
         },
         Hand::None,
         AutoplayStop::Played,
         "ClassicRoom"},
        {"a Surge win, not the ordinary win before it",
         {0, 0, true},
         100,
         1,
         pairWinningThenSurge,
         Hand::None,
         AutoplayStop::Surge,
         "ClassicRoom"},
        // $8 at 50 cents a credit and a bet of 2: $7, $6, $5, and $5 would need the grant.
        {"the balance no longer covers the bet without the grant",
         {10, 0, false},
         8,
         50,
         after(losingPair, 3),
         Hand::None,
         AutoplayStop::LowCredit,
         "ClassicRoom"},
        {"STOP",
         {0, 0, false},
         100,
         1,
         after(losingPair, 2),
         Hand::StopAfterSecondGame,
         AutoplayStop::Player,
         "ClassicRoom"},
        {"HOME, which then leaves for the title",
         {0, 0, false},
         100,
         1,
         after(losingPair, 2),
         Hand::HomeInSecondGame,
         AutoplayStop::Player,
         "GameStart"},
        {"the back key, which then leaves for the title",
         {0, 0, false},
         100,
         1,
         after(losingPair, 2),
         Hand::BackKeyAfterSecondGame,
         AutoplayStop::Player,
         "GameStart"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // A fresh host for each case starts the seed over, so game 1 is always the first predicted
        // draw and no balance or plan carries over.
        GameHost game(Seed{kSeed});
        const auto [marks, gamesPlayed] = c.play();
        const int bet = 2;
        setUp(game, c.credit, c.denom, bet, marks);
        beginAutoplay(game, c.plan);
        int started = 0;
        if (c.hand != Hand::None) {
            StartCounter counter(game);
            const bool inSecond = counter.stepUntil([&] {
                // HOME is pressed in the middle of the second draw, when `marked` reaches 5. STOP
                // and the back key wait for that game's result, so its outcome is settled first.
                return counter.started == 2 &&
                       (c.hand == Hand::HomeInSecondGame ? game.state().marked == 5
                                                         : game.phase() == play::Phase::Result);
            });
            ASSERT_TRUE(inSecond);
            if (c.hand == Hand::StopAfterSecondGame)
                game.press(play::kind::kAutoControl);
            if (c.hand == Hand::HomeInSecondGame)
                game.press(play::kind::kHomeButton);
            if (c.hand == Hand::BackKeyAfterSecondGame) {
                game.waitOutWinCount();
                game.pressBack();
            }
            game.step(2);
            EXPECT_FALSE(game.round().autoplay().running());
            // These frames go through the counter, so a third game begun after the stop would
            // raise `started` and fail the comparison below.
            for (int frame = 0; frame < 300; ++frame)
                counter.step(); // nothing more is started
            started = counter.started;
        } else {
            started = playOut(game);
        }
        EXPECT_EQ(started, gamesPlayed);
        EXPECT_EQ(game.round().autoplay().lastStop(), c.why);
        EXPECT_EQ(game.screen(), c.screen);
        EXPECT_FALSE(game.runtime().messageShowing()) << "autoplay never asks for the grant";
        // The balance: every game's bet charged, every win paid, and no grant.
        double expected = c.credit;
        for (int g = 0; g < gamesPlayed; ++g) {
            // `denom` is a double, so nothing is cut off by integer division: 2 * 50 / 100 takes
            // $1 a game, and three losing games bring $8 down to $5.
            expected -= bet * c.denom / 100;
            // HOME leaves during the second game, index 1: its bet is spent, but it never reaches
            // a result that could pay.
            const bool abandoned = c.hand == Hand::HomeInSecondGame && g == 1;
            if (!abandoned)
                expected += pays(g, marks) * bet * c.denom / 100;
        }
        // The repeated additions and subtractions of cents in doubles may round differently from
        // the game's own, hence the tolerance.
        EXPECT_NEAR(game.state().credit, expected, 1e-9);
        // Building a std::string compares the text and not the pointers. The control is looked up
        // only in cases that end on the game screen; the HOME and back key cases have left it.
        if (c.screen == std::string("ClassicRoom")) {
            EXPECT_EQ(
                static_cast<const play::AutoControl*>(game.find(play::kind::kAutoControl))->mode(),
                play::AutoControl::Mode::Auto);
        }
    }
}

TEST(Autoplay, LeavesTheSameSaveFileAsTheSameGamesStartedByHand) {
    // Games 1 and 2 lose and game 3 is the Surge win, so the saved results cover both outcomes. At
    // 5 cents a credit and a bet of 3, each game costs 15 cents.
    const std::vector<int> marks = pairWinningGame(2, true); // a Surge win among the games
    GameHost automatic(Seed{kSeed});
    setUp(automatic, 100, 5, 3, marks);
    beginAutoplay(automatic, {5, 0, false});
    EXPECT_EQ(playOut(automatic), 5);

    GameHost byHand(Seed{kSeed});
    setUp(byHand, 100, 5, 3, marks);
    for (int g = 0; g < 5; ++g) {
        byHand.press(play::kind::kStartRoll);
        ASSERT_TRUE(byHand.finishGame());
    }
    EXPECT_EQ(automatic.saveFileText(), byHand.saveFileText());
    // Compared exactly, with no tolerance: both hosts should do the same sums in the same order,
    // so even the rounding has to match.
    EXPECT_EQ(automatic.state().credit, byHand.state().credit);
    // The 5 is one press on AUTO plus the four `pressChoice` calls in `beginAutoplay`, and not the
    // number of games. It has to change if that helper presses more or fewer buttons.
    EXPECT_EQ(automatic.sounds().timesPlayed("MenuSelect"),
              byHand.sounds().timesPlayed("MenuSelect") + 5)
        << "each game's START sound, and AUTO's and the chooser's four presses";
}

TEST(Autoplay, ShowsTheGamesLeftAndWaitsOutTheWinBeforeTheNextGame) {
    // With no losses asked for, the very first game wins, so there is a win count to wait out
    // while 4 games are left.
    const std::vector<int> marks = pairWinningGame(0, false);
    GameHost game(Seed{kSeed});
    setUp(game, 100, 1, 1, marks);
    beginAutoplay(game, {5, 0, false});
    game.step();
    EXPECT_TRUE(game.drewText("5 LEFT"));
    ASSERT_TRUE(game.finishGame());
    game.step();
    EXPECT_TRUE(game.drewText("4 LEFT"));
    ASSERT_NE(game.round().winShow(), nullptr) << "the first game wins";
    int counting = 0;
    // The show is fetched anew on each pass because it can be gone after a step. Timing the count
    // apart from the pause lets the pause be checked exactly, whatever the size of the win.
    while (game.round().winShow() != nullptr && game.round().winShow()->counting()) {
        game.step();
        ++counting;
    }
    int paused = 0;
    // The 600-frame limit keeps a run that never starts its next game from hanging; the comparison
    // below then fails.
    while (game.state().ispicking != 1 && paused < 600) {
        game.step();
        ++paused;
    }
    EXPECT_GT(counting, 0);
    EXPECT_EQ(paused, play::Autoplay::kPauseFrames) << "about a second after the count";

    GameHost nonstop(Seed{kSeed});
    setUp(nonstop, 100, 1, 1, losingPair());
    // Zero games means no limit, so the display has no number to count down.
    beginAutoplay(nonstop, {0, 0, false});
    nonstop.step();
    EXPECT_TRUE(nonstop.drewText("NONSTOP"));
}

TEST(Autoplay, ChooserClosesWithCancelAPressOutsideOrTheBackKeyAndKeepsItsChoices) {
    const struct {
        const char* how;
        std::function<void(GameHost&)> close;
    } ways[] = {
        {"CANCEL", [](GameHost& g) { pressChoice(g, Does::Cancel); }},
        {"a press outside",
         [](GameHost& g) {
             g.pressAt(100, 300);
             g.step();
         }},
        {"the back key", [](GameHost& g) { g.pressBack(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        GameHost game(Seed{kSeed});
        setUp(game, 100, 1, 1, {1, 2});
        game.press(play::kind::kAutoControl);
        // Chosen but never confirmed with GO; the last check of the loop expects the plan to hold
        // it however the chooser was closed.
        pressChoice(game, Does::Games, 50);
        // A press inside the panel over a spot of the board marks nothing.
        const presentation::Point spot = presentation::boardPosition(58);
        game.pressAt(spot.x + 30, spot.y + 23);
        game.step();
        // Still the two marks from `setUp`: the open panel takes the press before the board can.
        EXPECT_EQ(game.state().numberspicked, 2);
        way.close(game);
        EXPECT_FALSE(game.exists(play::kind::kAutoChooser));
        EXPECT_EQ(game.screen(), "ClassicRoom");
        EXPECT_FALSE(game.round().autoplay().running());
        EXPECT_EQ(game.state().ispicking, 0);
        EXPECT_EQ(game.round().autoplay().plan().games, 50);
    }
}

TEST(Autoplay, AutoIsRefusedWhenAGameCouldNotStartOrWouldNeedTheGrant) {
    const struct {
        const char* why;
        // In the last case $5.50 easily covers a bet of one cent, so the refusal there comes from
        // the grant and not from a balance too small to pay.
        double credit;
        int bet;
        std::vector<int> marks;
    } refused[] = {
        {"no bet", 100, 0, {}}, {"one mark", 100, 1, {5}}, {"the grant", 5.5, 1, {5, 6}}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.why);
        GameHost game(Seed{kSeed});
        setUp(game, c.credit, 1, c.bet, c.marks);
        // A frame has to pass before the control's picture is read, so that it reflects the bet
        // and marks just set.
        game.step();
        EXPECT_EQ(game.find(play::kind::kAutoControl)->frame(), play::AutoControl::kAutoGreyed);
        game.press(play::kind::kAutoControl);
        EXPECT_FALSE(game.exists(play::kind::kAutoChooser));
    }
}

// The entry the autoplay key calls does what a press on the control does at that moment.
TEST(Autoplay, KeyEntry) {
    // Each case brings the game to a state, then the loop below makes the same single
    // `toggleAutoplay` call and checks what that did. In the open-chooser case `arrange` makes a
    // first call of its own, so the loop's is the second.
    const struct {
        const char* state;
        std::function<void(GameHost&)> arrange;
        std::function<void(GameHost&)> expect;
    } cases[] = {
        {"idle, ready to start: opens the chooser", [](GameHost&) {},
         [](GameHost& g) { EXPECT_TRUE(g.exists(play::kind::kAutoChooser)); }},
        {"chooser open: closes it", [](GameHost& g) { g.round().toggleAutoplay(); },
         [](GameHost& g) {
             EXPECT_FALSE(g.exists(play::kind::kAutoChooser));
             EXPECT_FALSE(g.round().autoplay().running());
         }},
        {"a draw started by hand: shows the result",
         [](GameHost& g) {
             // Thirty frames in, the draw is still going; the toggle must bring it to its end, not
             // open the chooser over it.
             g.press(play::kind::kStartRoll);
             g.step(30);
         },
         [](GameHost& g) {
             EXPECT_EQ(g.state().gameover, 1) << "the last ball is in: the game ends";
         }},
        {"autoplay running: stops it",
         [](GameHost& g) {
             beginAutoplay(g, {10, 0, false});
         },
         [](GameHost& g) {
             // The toggle must count as the player's own stop, the same reason STOP gives, well
             // before the 10 chosen games are played.
             EXPECT_FALSE(g.round().autoplay().running());
             EXPECT_EQ(g.round().autoplay().lastStop(), AutoplayStop::Player);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        GameHost game(Seed{kSeed});
        setUp(game, 100, 1, 1, {1, 2});
        c.arrange(game);
        game.round().toggleAutoplay();
        game.step();
        c.expect(game);
    }

    // The A key goes through the game's key map to the same entry, and closes what it opened.
    GameHost keyed(Seed{kSeed});
    setUp(keyed, 100, 1, 1, {1, 2});
    // Tests the key binding itself, which the cases above skip by calling the round directly.
    keyed.pressKey(platform::Key::A);
    EXPECT_TRUE(keyed.exists(play::kind::kAutoChooser));
    keyed.pressKey(platform::Key::A);
    EXPECT_FALSE(keyed.exists(play::kind::kAutoChooser));

    GameHost refused(Seed{kSeed});
    setUp(refused, 100, 1, 0, {});
    refused.round().toggleAutoplay();
    refused.step();
    EXPECT_FALSE(refused.exists(play::kind::kAutoChooser)) << "no bet: as AUTO, nothing";
}

} // namespace
} // namespace game_tests
