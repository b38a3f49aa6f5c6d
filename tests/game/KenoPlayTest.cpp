/*
 * Plays whole keno rounds through a GameHost, pressing controls and stepping frames, and checks
 * the resulting state, sounds, drawn texts and save file. Outcomes are chosen, not left to chance:
 * predictDraw works out the balls from the seed, marksFor picks marks that give the wanted hits,
 * and playGame plays them on a fresh host. Order matters throughout. Settings such as the
 * denomination go into the state before the game screen is entered, a bet must be placed before
 * spots can be marked, and after a finished game the board takes no marks until a bet button is
 * pressed.
 */
#include "GameHost.hpp"
#include "engine/Frames.hpp"
#include "play/HeadUpDisplay.hpp"
#include "play/Paytable.hpp"
#include "play/Round.hpp"
#include "play/StartRoll.hpp"
#include "support/DrawPrediction.hpp"

#include <algorithm>
#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>

namespace game_tests {
namespace {

using state::SpotState;
using ::testing::HasSubstr;
using ::testing::Not;

// Fixed so that predictDraw(kSeed) describes the first draw of a new host; the tests that choose
// their hits depend on both using the same seed.
constexpr std::uint64_t kSeed = 7;

// Counts the spots in one state. Spots are numbered 1 to 80 and index n directly, so the loop
// starts at 1, and n holds doubles, hence the cast of the enum value.
int countSpots(const state::GameState& s, SpotState wanted) {
    int count = 0;
    for (int k = 1; k <= 80; ++k)
        count += s.n[static_cast<std::size_t>(k)] == static_cast<double>(wanted) ? 1 : 0;
    return count;
}

// A ball that hits a mark plays Ding and one that misses plays Dong, so the sum is the number of
// balls landed since the host was created, over all its games.
int ballSounds(const GameHost& game) {
    return game.sounds().timesPlayed("Ding") + game.sounds().timesPlayed("Dong");
}

// Places `bet` credits with BET ONE and marks `marks`.
void setUpGame(GameHost& game, int bet, const std::vector<int>& marks) {
    // The bet goes in first because spot presses are ignored while nothing is bet. With bet 0 the
    // marks below therefore leave the board empty.
    for (int i = 0; i < bet; ++i)
        game.press("BetOne");
    for (int k : marks)
        game.pressSpot(k);
}

// Covers the three refusals of START: no bet, fewer than two spots, and a game already running. A
// refusal is recognised by the missing MenuSelect sound and by ispicking, then by the button's
// frame.
TEST(Start, RefusedWithoutABetTwoSpotsOrWhileAGameRuns) {
    const struct {
        const char* why;
        int bet;
        int spots;
    } refused[] = {{"no bet", 0, 0}, {"one spot", 1, 1}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.why);
        GameHost game(Seed{kSeed});
        game.startOnGameScreen();
        setUpGame(game, c.bet, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        // Only the one-spot case gets here: its ten marks are erased and one is placed again. In
        // the no-bet case the presses marked nothing, numberspicked is 0, and 0 < 0 skips the
        // block.
        if (c.spots < game.state().numberspicked) {
            game.press("Erase");
            for (int k = 1; k <= c.spots; ++k)
                game.pressSpot(k);
        }
        // Taken after the setup, because bet and spot presses play the same sound and would
        // otherwise be counted.
        const int selectsBefore = game.sounds().timesPlayed("MenuSelect");
        game.press("StartRoll");
        EXPECT_EQ(game.sounds().timesPlayed("MenuSelect"), selectsBefore);
        EXPECT_EQ(game.state().ispicking, 0);
        // Gives an animated button time to leave its first frame; the accepted START further down
        // gets the same 30 frames and must have moved.
        game.step(30);
        EXPECT_EQ(game.find("StartRoll")->frame(), play::StartRoll::kDisabledFrame)
            << "a refused START stands still on its greyed look";
    }

    GameHost game(Seed{kSeed});
    game.startOnGameScreen();
    setUpGame(game, 1, {1, 2});
    game.step(30);
    EXPECT_GT(game.find("StartRoll")->frame(), 0) << "an acceptable START animates";
    game.press("StartRoll");
    EXPECT_EQ(game.state().ispicking, 1);
    // The accepted START has already sounded, so it belongs to the baseline and only the second
    // press is measured.
    const int selects = game.sounds().timesPlayed("MenuSelect");
    game.press("StartRoll");
    EXPECT_EQ(game.sounds().timesPlayed("MenuSelect"), selects) << "refused during the game";
    game.step(10); // past the accepted press's pushed-in look
    EXPECT_EQ(game.find("StartRoll")->frame(), play::StartRoll::kDisabledFrame);
}

TEST(Start, GrantsOneHundredBelowSixDollarsAfterTheMessage) {
    GameHost low(Seed{kSeed});
    low.startOnGameScreen(5.99);
    setUpGame(low, 10, {1, 2}); // 10 credits at 1 cent
    low.press("StartRoll");
    ASSERT_TRUE(low.runtime().messageShowing());
    EXPECT_EQ(low.runtime().messageText(), play::Round::kLowCreditMessage);
    low.step(100);
    EXPECT_DOUBLE_EQ(low.state().credit, 5.99) << "nothing moves while the message is up";
    EXPECT_EQ(low.state().marked, 0);
    // Dismissing the message resumes the START that was held up, with no second press: 5.99 + 100
    // is granted, then the stake of 10 credits at 1 cent is charged, leaving 105.89.
    low.dismissMessage();
    EXPECT_DOUBLE_EQ(low.state().credit, 105.99 - 0.10);
    EXPECT_THAT(low.saveFileText(), HasSubstr("credit=105.89"));

    // At 6.00 the game starts at once and only the 0.10 stake leaves the balance; credits is the
    // same 5.90 counted in 1 cent units, 590.
    GameHost exact(Seed{kSeed});
    exact.startOnGameScreen(6.00);
    setUpGame(exact, 10, {1, 2});
    exact.press("StartRoll");
    EXPECT_FALSE(exact.runtime().messageShowing());
    EXPECT_DOUBLE_EQ(exact.state().credit, 5.90);
    EXPECT_DOUBLE_EQ(exact.state().credits, 590);
}

TEST(Draw, TwentyDistinctBallsOneSoundEachThenTheEvaluation) {
    GameHost game(Seed{kSeed});
    game.startOnGameScreen();
    setUpGame(game, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    game.press("StartRoll");
    ASSERT_TRUE(game.finishGame());
    EXPECT_EQ(ballSounds(game), 20);
    // Each ball turns a marked spot into Hit or an unmarked one into Drawn, so a number drawn
    // twice would leave this sum below 20 even with twenty sounds heard.
    EXPECT_EQ(countSpots(game.state(), SpotState::Hit) + countSpots(game.state(), SpotState::Drawn),
              20);
    EXPECT_EQ(game.sounds().timesPlayed("Ding"), game.state().hit);
    EXPECT_LE(game.state().hit, 10);
    EXPECT_EQ(game.state().gameover, 1);
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(game.state().z[static_cast<std::size_t>(i)], 0);
}

// Pins the first ball to the exact frame: silence for one frame less than the interval, then one
// sound on the next step.
TEST(Draw, FirstBallComesOneIntervalAfterStartAtEachSpeed) {
    for (const int speed : {1, 2, 3}) {
        SCOPED_TRACE(speed);
        GameHost game(Seed{kSeed});
        game.startOnGameScreen();
        game.state().speedpick = speed;
        setUpGame(game, 1, {1, 2});
        game.press("StartRoll");
        // Frames between START and the first ball at speeds 1, 2 and 3. At speed 3, eleven steps
        // must stay silent and the twelfth must sound.
        const int interval = speed == 1 ? 45 : speed == 2 ? 30 : 12;
        game.step(interval - 1);
        EXPECT_EQ(ballSounds(game), 0);
        game.step();
        EXPECT_EQ(ballSounds(game), 1);
    }
}

TEST(Draw, RepeatedCandidateIsRetriedNextFrameSilently) {
    // Looks for the first seed whose predicted draw contains a repeat; without one the checks
    // inside the loop below would never run.
    std::uint64_t seed = 1;
    while (predictDraw(seed).repeats == 0)
        ++seed;
    GameHost game(Seed{seed});
    game.startOnGameScreen();
    game.state().speedpick = 3;
    setUpGame(game, 1, {1, 2});
    game.press("StartRoll");
    int repeatsSeen = 0;
    while (game.state().ispicking == 1 && game.state().gameover == 0) {
        const engine::Entity* start = game.find("StartRoll");
        // A timer with one frame left fires during the next step, so this must be read before
        // stepping to know whether a candidate is about to be tried.
        const bool tickDue = start->timerFrames(play::Round::kDrawTick) == 1;
        // Here marked follows the balls that have landed, not the player's spots: it is still 0 in
        // the low credit test after two spots were marked.
        const double marked = game.state().marked;
        const double leftside = game.state().leftside;
        const int sounds = ballSounds(game);
        game.step();
        // A tick that was due but left marked unchanged met a number already drawn. The gameover
        // test leaves out a step that ends the game.
        if (tickDue && game.state().marked == marked && game.state().gameover == 0) {
            ++repeatsSeen;
            EXPECT_EQ(ballSounds(game), sounds);
            EXPECT_EQ(game.state().leftside, leftside);
            EXPECT_EQ(game.state().same, 0);
            // The retry is armed for the very next frame instead of waiting the full 12 frames of
            // speed 3, so several repeats in a row are counted one per step.
            EXPECT_EQ(start->timerFrames(play::Round::kDrawTick), 1);
        }
    }
    // Every predicted repeat must have been seen, which also shows that predictDraw counts
    // candidates the same way the game does.
    EXPECT_EQ(repeatsSeen, predictDraw(seed).repeats);
    ASSERT_TRUE(game.finishGame());
    EXPECT_EQ(ballSounds(game), 20);
}

// Starts a second game directly from a finished one, without a bet press or an erase between them,
// so START alone has to clear the old result.
TEST(Draw, SecondGameOfAVisitClearsThePreviousResult) {
    GameHost game(Seed{kSeed});
    game.startOnGameScreen();
    setUpGame(game, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    game.press("StartRoll");
    ASSERT_TRUE(game.finishGame());
    // A copy, so it keeps the finished board whatever the second game does to the live state.
    const state::GameState before = game.state();
    // Ten marks can absorb at most ten of the twenty balls, so there are Drawn spots for the
    // second START to clear.
    ASSERT_GT(countSpots(before, SpotState::Drawn), 0);

    game.press("StartRoll");
    EXPECT_FALSE(game.exists("Crown"));
    EXPECT_EQ(countSpots(game.state(), SpotState::Hit), 0);
    EXPECT_EQ(countSpots(game.state(), SpotState::Drawn), 0);
    // Spots that were Hit must return to Marked, not to Unmarked; otherwise the second game would
    // be played with fewer than ten marks.
    EXPECT_EQ(countSpots(game.state(), SpotState::Marked), 10);
    EXPECT_EQ(game.state().numberspicked, 10);
    EXPECT_EQ(game.state().hit, 0);
    EXPECT_EQ(game.state().paid, 0);
    EXPECT_EQ(game.state().bet, 2);
    ASSERT_TRUE(game.finishGame());
    // The sound log is not reset between games, so two draws of twenty balls add up to 40.
    EXPECT_EQ(ballSounds(game), 40);
}

// One game with chosen marks on a fresh host; the draw is known from the seed.
struct PlayedGame {
    // Held through a pointer so that the host keeps its address, and references to it stay valid,
    // when a PlayedGame is returned or moved.
    std::unique_ptr<GameHost> host;
    state::GameState before;
};

// Plays one game with a given number of spots and hits. lastBallHits decides whether the twentieth
// ball is one of the hits, which is the condition for the surge. The bet is in credits, credit in
// dollars and denom in cents per credit.
PlayedGame playGame(int spots, int hits, bool lastBallHits, int bet, double credit = 100,
                    double denom = 1) {
    PlayedGame played{std::make_unique<GameHost>(Seed{kSeed}), {}};
    GameHost& game = *played.host;
    // The settings are written between start and enterGameScreen, so the screen already finds them
    // when it opens. Speed 3 has the shortest interval and keeps the many games quick.
    game.start();
    game.state().denom = denom;
    game.state().credit = credit;
    game.state().speedpick = 3;
    game.enterGameScreen();
    // The prediction is for the first draw made from this seed, which is why every call builds a
    // new host instead of reusing one.
    setUpGame(game, bet, marksFor(predictDraw(kSeed), spots, hits, lastBallHits));
    played.before = game.state();
    game.press("StartRoll");
    // EXPECT and not ASSERT: the fatal form returns without a value, which does not compile in a
    // function that returns a PlayedGame.
    EXPECT_TRUE(game.finishGame());
    // Confirms that the marks gave the hits asked for, so a prediction that no longer matches the
    // game shows up here and not just as odd payout figures.
    EXPECT_EQ(game.state().hit, hits);
    return played;
}

class PayoutBySpots : public ::testing::TestWithParam<int> {};

// Runs once per spot count and walks through all winning hit counts, with and without the surge.
// Paid amounts are in credits, while the balance and the records are in dollars.
TEST_P(PayoutBySpots, EveryWinningCellPaysBetTimesItsPayTimesTheSurge) {
    const int spots = GetParam();
    {
        for (int hits = play::leastWinningHits(spots); hits <= spots; ++hits) {
            for (const bool surge : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << spots << " spots, " << hits << " hits" << (surge ? ", surge" : ""));
                const int bet = 3;
                // The surge flag is passed as lastBallHits, since a winning game whose last ball
                // hits a mark is what triggers it.
                PlayedGame played = playGame(spots, hits, surge, bet, 100, 25);
                const state::GameState& s = played.host->state();
                const double multiplier = surge ? 4 : 1;
                // Worked for 2 of 2, which pays 11: a bet of 3 gives 33 credits, 8.25 dollars at
                // 25 cents each. The balance becomes 100 - 0.75 + 8.25 = 107.50 and overall 7.50.
                // With the surge it is 132 credits, 33 dollars.
                const double payout = bet * play::pay(spots, hits) * multiplier * 0.25;
                EXPECT_EQ(s.paid, bet * play::pay(spots, hits) * multiplier);
                EXPECT_EQ(s.egg1, multiplier);
                EXPECT_DOUBLE_EQ(s.credit, 100 - bet * 0.25 + payout);
                EXPECT_EQ(s.wins, 1);
                EXPECT_EQ(s.losses, 0);
                EXPECT_DOUBLE_EQ(s.overall, payout - bet * 0.25);
                EXPECT_DOUBLE_EQ(s.ballNet(spots), payout - bet * 0.25);
                // The best win is the gross payout, without the stake taken off, unlike overall
                // and ballNet.
                EXPECT_DOUBLE_EQ(s.bestwin, payout);
                EXPECT_EQ(s.bonuswins, surge ? 1 : 0);
                EXPECT_EQ(s.bonus4, s.bonuswins);
                // This holds the whole surge payout in dollars, not only the part added by the
                // multiplier.
                EXPECT_DOUBLE_EQ(s.bonuscredits, surge ? payout : 0);
                EXPECT_EQ(played.host->exists("WhiteStrike"), surge);
                EXPECT_EQ(played.host->sounds().timesPlayed("Lightning"), surge ? 1 : 0);
                // A jackpotHits of 0 stands for a spot count without a jackpot. Without the first
                // test, hits >= 0 would hold for all of them and each win would expect the jackpot
                // sound.
                const bool jackpot =
                    play::jackpotHits(spots) > 0 && hits >= play::jackpotHits(spots);
                EXPECT_EQ(played.host->sounds().timesPlayed(jackpot ? "WinJackpot" : "Win"), 1);
                EXPECT_EQ(played.host->drewText("BONUS x4"), surge);
            }
        }
    }
}

// Range excludes its upper end, so this covers 2 to 10 spots, the counts a game can be started
// with.
INSTANTIATE_TEST_SUITE_P(EverySpotCount, PayoutBySpots, ::testing::Range(2, 11));

TEST(Payout, OneTimesBetWinsAreWinsWithNothingNet) {
    // Pairs of spots and hits that pay exactly the bet. At 1 cent the 5 credits staked come back
    // as 5 credits: the game counts as a win, yet overall and the balance do not move.
    for (const auto& [spots, hits] : {std::pair{4, 2}, {6, 3}, {7, 3}, {9, 4}, {10, 4}}) {
        SCOPED_TRACE(testing::Message() << spots << " spots");
        PlayedGame played = playGame(spots, hits, false, 5);
        const state::GameState& s = played.host->state();
        EXPECT_EQ(s.wins, 1);
        EXPECT_EQ(s.overall, 0);
        EXPECT_EQ(s.ballNet(spots), 0);
        EXPECT_DOUBLE_EQ(s.credit, 100);
    }
}

TEST(Payout, LosingGamesCountWhatTheyLose) {
    // The two cases with lastBallHits set end on a hit but still have too few hits to pay. They
    // count as bonuslosses and get neither a multiplier nor the lightning.
    const struct {
        int spots, hits;
        bool lastBallHits;
    } cases[] = {{2, 1, false},  {2, 0, false},  {5, 2, true}, {10, 3, true},
                 {10, 0, false}, {10, 1, false}, {8, 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.spots << " spots, " << c.hits << " hits");
        PlayedGame played = playGame(c.spots, c.hits, c.lastBallHits, 3, 100, 25);
        const state::GameState& s = played.host->state();
        EXPECT_EQ(s.losses, 1);
        EXPECT_EQ(s.wins, 0);
        EXPECT_EQ(s.paid, 0);
        EXPECT_EQ(s.egg1, 0);
        // The stake is 3 credits at 25 cents, so a loss costs 0.75.
        EXPECT_DOUBLE_EQ(s.overall, -0.75);
        EXPECT_DOUBLE_EQ(s.ballNet(c.spots), -0.75);
        // zerohits counts a game without hits at any spot count, while ball10h0 counts it only for
        // ten spots. The case of 2 spots and 0 hits tells the two apart.
        EXPECT_EQ(s.zerohits, c.hits == 0 ? 1 : 0);
        EXPECT_EQ(s.ball10h0, c.spots == 10 && c.hits == 0 ? 1 : 0);
        EXPECT_EQ(s.ball10games, c.spots == 10 ? 1 : 0);
        EXPECT_EQ(s.bonuslosses, c.lastBallHits ? 1 : 0);
        EXPECT_EQ(played.host->sounds().timesPlayed("Lightning"), 0);
        EXPECT_EQ(played.host->sounds().timesPlayed("Lose"), 1);
        EXPECT_EQ(s.ball10h4 + s.ball10h5 + s.ball10h6 + s.ball10h7 + s.ball10h8 + s.ball10h9 +
                      s.ball10h10,
                  0)
            << "a loss counts no 10-spot win";
    }
}

TEST(Payout, TheBalanceAndTheRecordStayInWholeCents) {
    // Ten-cent and fifteen-cent stakes are not exact binary fractions; ten games of them must
    // still leave amounts such as 99.8 in the save file, never 99.80000000000001.
    GameHost game(Seed{kSeed});
    game.start();
    game.state().denom = 5;
    game.state().credit = 100;
    game.state().speedpick = 3;
    game.enterGameScreen();
    // Bet and marks are placed once; each later START reuses them, so all ten games stake 0.15 on
    // the same five spots.
    setUpGame(game, 3, {1, 2, 3, 4, 5});
    for (int round = 0; round < 10; ++round) {
        game.press("StartRoll");
        ASSERT_TRUE(game.finishGame());
    }
    // Makes sure all ten games were evaluated, so the file read below holds ten rounds of
    // additions.
    ASSERT_EQ(game.state().wins + game.state().losses, 10);
    std::istringstream file(game.saveFileText());
    for (std::string line; std::getline(file, line);) {
        const auto dot = line.find('.');
        if (dot != std::string::npos) {
            // Counts the characters after the point. For credit=99.8 the size is 11 and the point
            // is at index 9, so 11 - 9 - 1 = 1 decimal. Lines without a point hold whole numbers
            // and are skipped.
            EXPECT_LE(line.size() - dot - 1, 2u) << line;
        }
    }
}

TEST(Payout, AWinThatBringsALossBackToNothingWritesZero) {
    // -0.10 + 0.11 - 0.01 is a hair below zero in binary; to the cent it is 0, and the file
    // says 0, not -0.
    GameHost game(Seed{kSeed});
    // The old losses are written straight into the state before the game, as a start value that
    // the win must cancel exactly.
    game.startOnGameScreen();
    game.state().overall = -0.1;
    game.state().ball2 = -0.1;
    setUpGame(game, 1, marksFor(predictDraw(kSeed), 2, 2, false));
    game.press("StartRoll");
    ASSERT_TRUE(game.finishGame());
    // Guards the sum this test rests on: only a win of 11 credits at 1 cent, less the stake of 1,
    // brings -0.10 back to nothing.
    ASSERT_EQ(game.state().paid, 11);
    // signbit is needed because -0.0 == 0.0 is true, so an equality check would let a negative
    // zero through.
    EXPECT_FALSE(std::signbit(game.state().overall));
    // The newline is part of the match, so a value such as 0.01 cannot pass for 0.
    EXPECT_THAT(game.saveFileText(), HasSubstr("overall=0\n"));
    EXPECT_THAT(game.saveFileText(), HasSubstr("ball2=0\n"));
    EXPECT_THAT(game.saveFileText(), Not(HasSubstr("=-0\n")));
}

TEST(Payout, TheHorrorLossIsGhostly) {
    // Repeats the steps of playGame by hand because the theme, which playGame has no parameter
    // for, must be set before the screen is entered.
    PlayedGame played = [] {
        PlayedGame p{std::make_unique<GameHost>(Seed{kSeed}), {}};
        p.host->start();
        p.host->state().theme = 2;
        p.host->state().credit = 100;
        p.host->enterGameScreen();
        setUpGame(*p.host, 1, marksFor(predictDraw(kSeed), 2, 0, false));
        p.host->press("StartRoll");
        EXPECT_TRUE(p.host->finishGame());
        return p;
    }();
    EXPECT_EQ(played.host->sounds().timesPlayed("Ghostly"), 1);
    EXPECT_EQ(played.host->sounds().timesPlayed("Lose"), 0);
}

// Compares the whole file, so an added, missing or reordered key fails the test, as does a changed
// number format.
TEST(Payout, TenOfTenWithTheSurgeAndTheExactSaveFile) {
    PlayedGame won = playGame(10, 10, true, 2, 100, 5);
    const state::GameState& s = won.host->state();
    // 40000 credits at 5 cents are 2000 dollars; after the 0.10 stake the balance is 2099.9 and
    // the net 1999.9.
    EXPECT_EQ(s.paid, 2 * 5000 * 4);
    EXPECT_DOUBLE_EQ(s.credit, 100 - 0.10 + 2000);
    // The prefs still read denom=1 and speedpick=1 although the game ran with 5 and 3: playGame
    // changes them only in memory, and finishing a game does not write them.
    EXPECT_EQ(won.host->saveFileText(), "[prefs]\ndenom=1\nmusic=1\ntheme=1\nspeedpick=1\n"
                                        "\n[fakemoney]\ncredit=2099.9\nwins=1\nbestwin=2000\n"
                                        "overall=1999.9\nbonuscredits=2000\nbonuswins=1\n"
                                        "bonus4=1\n\n[stats]\nball10=1999.9\nball10games=1\n"
                                        "ball10h4=0\nball10h5=0\nball10h6=0\nball10h7=0\n"
                                        "ball10h8=0\nball10h9=0\nball10h10=1\n");

    // A loss writes a different set of keys: losses, zerohits, bonuslosses and ball10h0, the last
    // three even at 0, and none of the win counters.
    PlayedGame lost = playGame(10, 2, false, 3, 100, 25);
    EXPECT_EQ(lost.host->saveFileText(), "[prefs]\ndenom=1\nmusic=1\ntheme=1\nspeedpick=1\n"
                                         "\n[fakemoney]\ncredit=99.25\nlosses=1\noverall=-0.75\n"
                                         "zerohits=0\nbonuslosses=0\n\n[stats]\nball10=-0.75\n"
                                         "ball10h0=0\nball10games=1\n");
}

TEST(Payout, BestWinKeepsTheLargestGrossPayout) {
    GameHost game(Seed{kSeed});
    game.startOnGameScreen();
    // All three games run on one host, so the second and third need the draws that follow the
    // first from the same seed.
    const std::vector<PredictedDraw> draws = predictDraws(kSeed, 3);
    // Plays a further game on the same host with marks chosen for its own draw. The single bet
    // press restarts the bet at 1, so 2 of 2 pays 0.11 again.
    const auto playNext = [&](const PredictedDraw& draw, int spots, int hits) {
        // The first bet press after a game unlocks the board; the last marks come off.
        game.press("BetOne");
        // Takes off the Marked (1) and Hit (2) spots, which are the player's own. Drawn spots (3)
        // must be skipped, because pressing one would mark it.
        for (int k = 1; k <= 80; ++k)
            if (game.state().n[static_cast<std::size_t>(k)] == 1 ||
                game.state().n[static_cast<std::size_t>(k)] == 2)
                game.pressSpot(k);
        for (int k : marksFor(draw, spots, hits, false))
            game.pressSpot(k);
        game.press("StartRoll");
        ASSERT_TRUE(game.finishGame());
    };
    setUpGame(game, 1, marksFor(draws[0], 2, 2, false)); // 11 credits, 0.11 dollars
    game.press("StartRoll");
    ASSERT_TRUE(game.finishGame());
    EXPECT_DOUBLE_EQ(game.state().bestwin, 0.11);

    // Raised by hand above what the next game can pay; 0.11 must not replace it.
    game.state().bestwin = 5;
    playNext(draws[1], 2, 2); // 0.11 again: a smaller payout leaves the best win alone
    EXPECT_EQ(game.state().paid, 11);
    EXPECT_EQ(game.state().bestwin, 5);

    game.state().bestwin = 0.11;
    playNext(draws[2], 2, 2); // an equal payout leaves it too
    EXPECT_EQ(game.state().paid, 11);
    EXPECT_DOUBLE_EQ(game.state().bestwin, 0.11);
    EXPECT_THAT(game.saveFileText(), HasSubstr("bestwin=0.11\n"));
}

// Follows the bet through three stages: up to the limit of 10, locked during a game, and restarted
// by the first press after it.
TEST(BetButtons, AcrossGames) {
    GameHost game(Seed{kSeed});
    game.startOnGameScreen();
    for (int i = 0; i < 9; ++i)
        game.press("BetOne");
    EXPECT_EQ(game.state().bet, 9);
    game.press("BetOne");
    EXPECT_EQ(game.state().bet, 10);
    // A step is needed before the look is checked, since the buttons take their disabled frame 1
    // as the game runs on.
    game.step();
    EXPECT_EQ(game.find("BetOne")->frame(), 1);
    EXPECT_EQ(game.find("BetMax")->frame(), 1);
    const int selects = game.sounds().timesPlayed("MenuSelect");
    game.press("BetOne");
    game.press("BetMax");
    EXPECT_EQ(game.sounds().timesPlayed("MenuSelect"), selects) << "refused at 10";

    for (int k = 1; k <= 4; ++k)
        game.pressSpot(k);
    game.press("StartRoll");
    game.step();
    EXPECT_EQ(game.find("BetOne")->frame(), 1) << "disabled during a game";
    ASSERT_TRUE(game.finishGame());
    game.step();
    EXPECT_EQ(game.find("BetOne")->frame(), 0) << "a finished game unlocks the bet at 10";
    EXPECT_EQ(game.find("BetMax")->frame(), 0);
    const int marked = static_cast<int>(game.state().numberspicked);
    game.pressSpot(1);
    EXPECT_EQ(game.state().numberspicked, marked) << "the board waits for a bet press";

    // The bet still stands at 10 from the finished game. This press starts over at 1 instead of
    // adding, and clears gameover, which unlocks the board.
    game.press("BetOne");
    EXPECT_EQ(game.state().bet, 1);
    EXPECT_EQ(game.state().runthru, 1);
    EXPECT_EQ(game.state().gameover, 0);
    // A bet press leaves the old result on the board; START, Erase and Quick Pick are what remove
    // the crown.
    EXPECT_TRUE(game.exists("Crown"));
    game.press("BetOne");
    EXPECT_EQ(game.state().bet, 2);

    // The four marks of the first game are still in place, so the bet of 2 is all this START
    // needs.
    game.press("StartRoll");
    ASSERT_TRUE(game.finishGame());
    // As the first press after a game, BET MAX goes straight to 10, and this time the button is
    // disabled again because the new bet is at the limit.
    game.press("BetMax");
    EXPECT_EQ(game.state().bet, 10);
    game.step();
    EXPECT_EQ(game.find("BetMax")->frame(), 1);
}

TEST(BetButtons, FirstPressAfterAGameRestartsTheBetAndUnlocksTheBoard) {
    GameHost game(Seed{kSeed});
    game.startOnGameScreen();
    const PredictedDraw draw = predictDraw(kSeed);
    const std::vector<int> marks = marksFor(draw, 10, 3, false);
    setUpGame(game, 7, marks);
    game.press("StartRoll");
    ASSERT_TRUE(game.finishGame());
    game.press("BetOne");
    EXPECT_EQ(game.state().bet, 1);
    game.pressSpot(marks[0]); // a Hit spot unmarks
    EXPECT_EQ(game.state().n[static_cast<std::size_t>(marks[0])], 0);
    EXPECT_EQ(game.state().numberspicked, 9);
    // Three of the twenty balls hit, so seventeen spots are Drawn and the search finds one before
    // it runs past 80.
    int drawnOnly = 0;
    for (int k = 1; k <= 80 && drawnOnly == 0; ++k)
        if (game.state().n[static_cast<std::size_t>(k)] == 3)
            drawnOnly = k;
    // This has to follow the unmarking above: with ten marks still on the board the limit would
    // refuse the press, and nine leave room for one more.
    game.pressSpot(drawnOnly); // a Drawn spot marks
    EXPECT_EQ(game.state().n[static_cast<std::size_t>(drawnOnly)], 1);
    EXPECT_EQ(game.state().numberspicked, 10);
}

TEST(Spots, MarkUnmarkAndTheTenSpotLimit) {
    GameHost game(Seed{kSeed});
    game.startOnGameScreen();
    game.pressSpot(5);
    EXPECT_EQ(game.state().n[5], 0) << "no bet, no mark";
    EXPECT_EQ(game.sounds().timesPlayed("MenuSelect"), 0);
    game.press("BetOne");
    for (int k = 1; k <= 11; ++k)
        game.pressSpot(k);
    EXPECT_EQ(game.state().numberspicked, 10);
    EXPECT_EQ(game.state().n[11], 0);
    // One sound for BET ONE and eleven for the spots; the press before the bet was silent.
    EXPECT_EQ(game.sounds().timesPlayed("MenuSelect"), 12) << "the eleventh press still sounds";
    game.pressSpot(3);
    EXPECT_EQ(game.state().n[3], 0);
    EXPECT_EQ(game.state().numberspicked, 9);
    game.step();
    EXPECT_EQ(game.find("Normal1")->frame(), 1);
    EXPECT_EQ(game.find("Normal3")->frame(), 0);
}

TEST(EraseAndQuickPick, EraseClearsTheBoardAndTheResultMarkers) {
    PlayedGame played = playGame(2, 2, true, 1);
    GameHost& game = *played.host;
    ASSERT_TRUE(game.exists("WhiteStrike"));
    game.step();
    EXPECT_EQ(game.find("Erase")->frame(), 1) << "disabled while a result is on show";
    // Erase is disabled while the result shows, so a bet press has to end that first.
    game.press("BetOne");
    game.press("Erase");
    EXPECT_EQ(game.state().numberspicked, 0);
    // All 80 must be Unmarked, which includes the Drawn spots and not only the player's marks.
    EXPECT_EQ(countSpots(game.state(), SpotState::Unmarked), 80);
    EXPECT_EQ(game.state().egg1, 0);
    EXPECT_FALSE(game.exists("Crown"));
    EXPECT_FALSE(game.exists("WhiteStrike"));
    EXPECT_FALSE(game.drewText("BONUS x4"));
}

// Quick Pick first empties the board, then places one spot per frame until it has as many as were
// marked before.
TEST(EraseAndQuickPick, QuickPickPlacesAsManyDistinctSpotsOneAFrame) {
    for (const int spots : {2, 5, 10}) {
        SCOPED_TRACE(spots);
        // A win on the last ball puts both a crown and a white strike on the screen, so the test
        // can tell which of them Quick Pick removes.
        PlayedGame played = playGame(spots, play::leastWinningHits(spots), true, 1);
        GameHost& game = *played.host;
        ASSERT_TRUE(game.exists("WhiteStrike"));
        game.press("BetOne");
        game.press("QuickPick"); // one frame: the press
        EXPECT_FALSE(game.exists("Crown"));
        EXPECT_EQ(game.state().egg1, 0);
        EXPECT_EQ(countSpots(game.state(), SpotState::Marked), 0);
        // Read after Quick Pick's own sound; the five presses below must add nothing to it.
        const int selects = game.sounds().timesPlayed("MenuSelect");
        for (const char* control : {"Normal80", "StartRoll", "Erase", "BetOne", "QuickPick"}) {
            const auto box = game.find(control)->box();
            // One pixel inside the top left corner of the control, to be sure of landing on it.
            game.pressAt(box->left + 1, box->top + 1);
        }
        game.step(); // the first pick lands in this frame, before the presses
        EXPECT_EQ(game.sounds().timesPlayed("MenuSelect"), selects) << "locked while placing";
        EXPECT_EQ(countSpots(game.state(), SpotState::Marked), 1);
        // Placing is over when shuffleup is back to 0 and the button's timer no longer runs. The
        // limit of 200 frames turns a Quick Pick that never ends into a failure, not a hang.
        EXPECT_TRUE(game.stepUntil(
            [&] { return game.state().shuffleup == 0 && !game.find("QuickPick")->timerFrames(0); },
            200));
        EXPECT_EQ(countSpots(game.state(), SpotState::Marked), spots);
        EXPECT_EQ(countSpots(game.state(), SpotState::Unmarked), 80 - spots);
        EXPECT_EQ(game.state().numberspicked, spots);
        EXPECT_TRUE(game.exists("WhiteStrike")) << "Quick Pick leaves the strike";
    }
}

TEST(SmallControls, SpeedCyclesAndIsSavedBalanceSwitchesUnits) {
    GameHost game(Seed{kSeed});
    game.start();
    game.state().denom = 25;
    game.state().credit = 100;
    game.enterGameScreen();
    EXPECT_TRUE(game.drewText("25\xC2\xA2"));
    EXPECT_TRUE(game.drewText("400"));
    // Switches the balance from credits to dollars: 100 dollars at 25 cents are the 400 credits
    // seen before.
    game.press("OpenButtonLong");
    EXPECT_TRUE(game.drewText("$100"));
    game.press("OpenButtonLong");
    EXPECT_TRUE(game.drewText("400"));

    // The speed starts at 1, so three presses visit 2 and 3 and wrap back to 1. The button's frame
    // is the speed less one.
    for (const int expected : {2, 3, 1}) {
        game.press("SpeedPick");
        EXPECT_EQ(game.state().speedpick, expected);
        EXPECT_THAT(game.saveFileText(), HasSubstr("speedpick=" + std::to_string(expected)));
        EXPECT_EQ(game.find("SpeedPick")->frame(), expected - 1);
    }

    // 99.99 / 0.25 is 399.96, shown as 400 credits, so the credit view rounds while the dollar
    // view keeps the cents.
    game.state().credit = 99.99;
    game.runtime().restartScreen();
    game.step();
    EXPECT_TRUE(game.drewText("400"));
    game.press("OpenButtonLong");
    EXPECT_TRUE(game.drewText("$99.99"));
    // The last press left the display in dollars, so a restart that kept the choice would fail
    // here.
    game.runtime().restartScreen();
    game.step();
    EXPECT_EQ(game.state().showcredits, 1) << "every visit starts in credits";

    setUpGame(game, 1, {1, 2});
    game.press("StartRoll");
    game.press("SpeedPick");
    game.press("OpenButtonLong");
    EXPECT_EQ(game.state().speedpick, 1) << "ignored during a game";
    EXPECT_EQ(game.state().showcredits, 1);
}

// A game of 5 credits on 1, 2 and 3, started on the game screen.
void startFiveOnThreeSpots(GameHost& game) {
    game.startOnGameScreen();
    setUpGame(game, 5, {1, 2, 3});
    game.press("StartRoll");
}

// Off the game screen by its HOME button, or else by the back key.
void leaveGameScreen(GameHost& game, bool byHome) {
    if (byHome)
        game.press("HomeButton");
    else
        game.pressBack();
}

TEST(Leaving, HomeAndBackDuringADrawAbandonTheGameWithTheBetCharged) {
    for (const bool home : {true, false}) {
        SCOPED_TRACE(home ? "home button" : "back key");
        GameHost game(Seed{kSeed});
        startFiveOnThreeSpots(game);
        game.step(100);
        // Proves that balls were already falling, so the exit interrupts a real draw.
        ASSERT_GT(ballSounds(game), 0);
        const int selects = game.sounds().timesPlayed("MenuSelect");
        leaveGameScreen(game, home);
        // The press only asks for the change; the title screen is there one step later.
        game.step();
        EXPECT_EQ(game.screen(), "GameStart");
        EXPECT_EQ(game.sounds().timesPlayed("MenuSelect"), selects + (home ? 1 : 0));
        // The stake of 5 credits at 1 cent stays charged, but the abandoned game counts neither as
        // a win nor as a loss.
        EXPECT_DOUBLE_EQ(game.state().credit, 99.95);
        EXPECT_EQ(game.state().bet, 0);
        EXPECT_EQ(game.state().wins + game.state().losses, 0);
        EXPECT_THAT(game.saveFileText(), HasSubstr("credit=99.95"));

        // Comes back to check that nothing of the abandoned draw survives: a clean board, the
        // first prompt, and a total of one game after a full round.
        game.enterGameScreen();
        EXPECT_EQ(countSpots(game.state(), SpotState::Unmarked), 80);
        EXPECT_TRUE(game.drewText(play::kFirstPrompt));
        setUpGame(game, 1, {1, 2});
        game.press("StartRoll");
        ASSERT_TRUE(game.finishGame());
        EXPECT_EQ(game.state().wins + game.state().losses, 1);
    }
}

TEST(Leaving, TheLastFrameOfAFinishedGameStillShowsItsBetAndPay) {
    for (const bool home : {true, false}) {
        SCOPED_TRACE(home ? "home button" : "back key");
        GameHost game(Seed{kSeed});
        startFiveOnThreeSpots(game);
        ASSERT_TRUE(game.finishGame());
        // Lets the counting up of a win finish, so that its changing figures cannot make two
        // frames differ.
        game.waitOutWinCount();
        game.step();
        const std::vector<std::string> standing = game.textsDrawn();
        leaveGameScreen(game, home);
        // Resetting the bet already in the press's own frame would flash a bet of 0 before the
        // screen changes.
        EXPECT_EQ(game.textsDrawn(), standing) << "the frame of the press: nothing reset yet";
        game.step();
        EXPECT_EQ(game.screen(), "GameStart");
        EXPECT_EQ(game.state().bet, 0);
    }
}

TEST(HeadUpDisplay, PromptsPanelRowsAndBanner) {
    GameHost game(Seed{kSeed});
    game.startOnGameScreen();
    for (const char* always :
         {"BET", "PAID", "CREDIT", "MARKED", "HIT", "HITS", "WIN", "SURGE WINS", "PAY 4X!",
          "WHEN LAST BALL DRAWN", "HITS A MARKED SPOT.", "1\xC2\xA2", play::kFirstPrompt})
        EXPECT_TRUE(game.drewText(always)) << always;

    setUpGame(game, 3, {1, 2, 3, 4, 5});
    EXPECT_TRUE(game.drewText(play::kFirstPrompt));
    // Rows are compared as whole strings: each shows the bet times the pay for five marks.
    const auto texts = game.textsDrawn();
    for (const char* row : {"6", "60", "690"}) // 3 x 2, 3 x 20, 3 x 230
        EXPECT_NE(std::find(texts.begin(), texts.end(), row), texts.end()) << row;

    game.press("StartRoll");
    // No prompt shows during the draw. Afterwards the later prompt replaces the first, which had
    // stayed up through betting and marking.
    EXPECT_FALSE(game.drewText(play::kFirstPrompt));
    EXPECT_FALSE(game.drewText(play::kLaterPrompt));
    ASSERT_TRUE(game.finishGame());
    EXPECT_TRUE(game.drewText(play::kLaterPrompt));

    // The banner is drawn twice, the shadow first, one pixel right and down.
    std::vector<platform::DrawCall> banner;
    for (const auto& call : game.lastFrame())
        if (call.name == "SURGE WINS")
            banner.push_back(call);
    // Fatal on purpose: the lines below index two entries.
    ASSERT_EQ(banner.size(), 2u);
    EXPECT_EQ(banner[0].x, banner[1].x + 1);
    EXPECT_EQ(banner[0].y, banner[1].y + 1);
}

TEST(GameScreen, ThemeDressing) {
    // The default theme acts as the control: the horror pieces must be absent here and present
    // exactly once below.
    GameHost classic(Seed{kSeed});
    classic.startOnGameScreen();
    EXPECT_TRUE(classic.drewSprite("bgClassicRoomClassic"));
    EXPECT_FALSE(classic.exists("GhostHouse"));
    EXPECT_FALSE(classic.exists("Moon"));
    EXPECT_EQ(classic.find("PayoutBox")->sprite(), "sPayoutBox");

    GameHost horror(Seed{kSeed});
    horror.start();
    horror.state().theme = 2;
    horror.enterGameScreen();
    EXPECT_TRUE(horror.drewSprite("bgClassicRoomHorror"));
    EXPECT_EQ(horror.runtime().count("GhostHouse"), 1);
    EXPECT_EQ(horror.runtime().count("Moon"), 1);
    EXPECT_EQ(horror.find("PayoutBox")->sprite(), "sPayoutBoxHorror");
    EXPECT_EQ(horror.find("BallDropper")->sprite(), "sBallDropperHorror");
}

} // namespace
} // namespace game_tests
