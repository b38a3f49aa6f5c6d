// The draw fixed before START, the history of settled games in history.ini, and its panel.
#include "state/History.hpp"

#include "GameHost.hpp"
#include "play/Round.hpp"
#include "presentation/GameScreenLayout.hpp"
#include "state/DrawSeed.hpp"
#include "state/SaveSeal.hpp"
#include "support/DrawPrediction.hpp"
#include "support/TempFolder.hpp"
#include "tools/sim/Simulator.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>

namespace game_tests {
namespace {

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

constexpr std::uint64_t kSeed = 7;

void setUpGame(GameHost& game, int bet, const std::vector<int>& marks) {
    for (int i = 0; i < bet; ++i)
        game.press("BetOne");
    for (int k : marks)
        game.pressSpot(k);
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<int> sorted(std::vector<int> numbers) {
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// The balls `surge-keno-sim --replay` prints for `seed`.
std::vector<int> replayedBalls(std::uint64_t seed) {
    std::ostringstream out, err;
    const std::vector<std::string> args = {"--replay", state::seedText(seed)};
    EXPECT_EQ(sim::runSimulator(args, out, err, false), 0) << err.str();
    std::istringstream lines(out.str());
    std::string line;
    std::vector<int> balls;
    while (std::getline(lines, line))
        if (line.starts_with("balls ")) {
            std::istringstream numbers(line.substr(6));
            for (int ball = 0; numbers >> ball;)
                balls.push_back(ball);
        }
    return balls;
}

// The fine print over the board, or empty when none is drawn.
std::string nextDrawLine(const GameHost& game) {
    for (const std::string& text : game.textsDrawn())
        if (text.starts_with("NEXT DRAW") || text.starts_with("THIS DRAW"))
            return text;
    return {};
}

// One game of each kind the history must tell apart, each the first of a fresh player's visit.
TEST(History, KeepsEachSettledGameAsItWasPlayed) {
    const PredictedDraw draw = predictDraw(kSeed);
    const struct Case {
        const char* what;
        double credit;
        int bet;
        std::vector<int> marks;
        bool won, surge, granted;
    } cases[] = {
        {"a loss", 100, 2, marksFor(draw, 5, 1, false), false, false, false},
        {"a win", 100, 3, marksFor(draw, 4, 3, false), true, false, false},
        {"a Surge win", 100, 4, marksFor(draw, 6, 5, true), true, true, false},
        {"a game after the low-credit grant", 3.5, 1, marksFor(draw, 2, 0, false), false, false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameHost game(Seed{kSeed});
        game.startOnGameScreen(c.credit);
        setUpGame(game, c.bet, c.marks);
        game.press("StartRoll");
        if (c.granted)
            game.dismissMessage();
        ASSERT_TRUE(game.finishGame());

        ASSERT_EQ(game.history().games().size(), 1u);
        const state::PlayedGame& kept = game.history().games().back();
        EXPECT_EQ(kept.seed, draw.seed);
        EXPECT_THAT(kept.balls, ElementsAreArray(draw.balls));
        EXPECT_EQ(kept.marks, sorted(c.marks));
        EXPECT_EQ(kept.spots(), static_cast<int>(c.marks.size()));
        EXPECT_EQ(kept.hits(), game.state().hit);
        EXPECT_EQ(kept.bet, c.bet);
        EXPECT_EQ(kept.denomination, 1);
        EXPECT_EQ(kept.paid, c.won ? game.state().paid : 0);
        EXPECT_EQ(kept.paid > 0, c.won);
        EXPECT_EQ(kept.surge, c.surge);
        EXPECT_EQ(kept.granted, c.granted);

        // The file holds the same game, and the next start reads it back.
        GameHost next(Seed{kSeed}, game.saveFolder());
        next.start();
        ASSERT_EQ(next.history().games().size(), 1u);
        EXPECT_EQ(state::lineOf(next.history().games().back()), state::lineOf(kept));
        // savedata.ini keeps exactly its own keys.
        EXPECT_THAT(next.saveFileText(), ::testing::Not(HasSubstr("seed")));
    }
}

// The fingerprint on show before START is the seed's, the seed's balls are the game's, and the
// simulator replays them from the seed the history shows.
TEST(History, TheFingerprintBeforeStartAndTheReplayProveTheDraw) {
    GameHost game(Seed{kSeed});
    game.startOnGameScreen();
    setUpGame(game, 1, {1, 2, 3});
    game.step();
    const std::string shown = nextDrawLine(game);
    game.press("StartRoll");
    ASSERT_TRUE(game.finishGame());
    const state::PlayedGame& kept = game.history().games().back();
    const std::string fingerprint = state::fingerprintOf(kept.seed);
    EXPECT_EQ(shown, "NEXT DRAW  SHA-256 " + fingerprint.substr(0, 16) + "\xE2\x80\xA6");
    EXPECT_THAT(replayedBalls(kept.seed), ElementsAreArray(kept.balls));

    // The next game's seed is fixed as this one ends, and shown at once.
    game.step();
    EXPECT_EQ(game.round().nextDrawSeed(), predictDraws(kSeed, 2)[1].seed);
    EXPECT_THAT(nextDrawLine(game),
                HasSubstr(state::fingerprintOf(game.round().nextDrawSeed()).substr(0, 16)));
}

// Whatever the player marks, and however (by hand or by Quick Pick), a seed draws its balls.
TEST(History, TheMarksNeverChangeTheBalls) {
    std::vector<std::array<int, 20>> draws;
    for (const bool quickPick : {false, true}) {
        for (const std::vector<int>& marks : {std::vector<int>{1, 2}, {40, 50, 60, 70, 80}}) {
            GameHost game(Seed{kSeed});
            game.startOnGameScreen();
            setUpGame(game, 1, marks);
            if (quickPick) {
                game.press("QuickPick");
                game.stepUntil([&] { return !game.round().quickPickPlacing(); }, 200);
            }
            game.press("StartRoll");
            ASSERT_TRUE(game.finishGame());
            draws.push_back(game.history().games().back().balls);
        }
    }
    for (const auto& balls : draws)
        EXPECT_EQ(balls, draws.front());
}

// The history is written after the save file holds the result, and only then.
TEST(History, IsWrittenAfterTheSaveFileHoldsTheResult) {
    class RenameLog final : public platform::os::PosixFileIo {
    public:
        std::error_code rename(const std::string& from, const std::string& to) override {
            renamed.push_back(std::filesystem::path(to).filename().string());
            return PosixFileIo::rename(from, to);
        }
        std::vector<std::string> renamed;
    };
    testing_support::TempFolder folder;
    RenameLog io;
    GameHost game(Seed{kSeed}, folder.string(), io);
    game.startOnGameScreen();
    setUpGame(game, 1, {1, 2});
    io.renamed.clear();
    game.press("StartRoll");
    ASSERT_TRUE(game.finishGame());
    // The charge at START, the result, then the history.
    EXPECT_EQ(io.renamed,
              (std::vector<std::string>{"savedata.ini", "savedata.ini", "history.ini"}));
}

// A history file that is cut short, junk, changed or gone never touches the record: it is set
// aside, a new history starts, and the game plays on and keeps its games again.
TEST(HistoryFile, DamageIsSetAsideAndPlayGoesOn) {
    const struct Case {
        const char* what;
        std::function<std::string(const std::string&)> damage; // the whole file to the damaged one
    } cases[] = {
        {"cut short", [](const std::string& file) { return file.substr(0, file.size() / 2); }},
        {"junk", [](const std::string&) { return std::string("\x01\xFFnot a history\0", 16); }},
        {"empty", [](const std::string&) { return std::string(); }},
        {"a ball changed",
         [](const std::string& file) {
             std::string changed = file;
             const std::size_t at = changed.find("balls=") + 6;
             changed[at] = changed[at] == '9' ? '8' : '9';
             return changed;
         }},
        {"missing", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string folder;
        std::string record;
        auto first = std::make_unique<GameHost>(Seed{kSeed});
        first->startOnGameScreen();
        setUpGame(*first, 1, {1, 2});
        first->press("StartRoll");
        ASSERT_TRUE(first->finishGame());
        folder = first->saveFolder();
        const std::filesystem::path history = std::filesystem::path(folder) / "history.ini";
        const std::string whole = readFile(history);
        if (c.damage)
            writeFile(history, c.damage(whole));
        else
            std::filesystem::remove(history);
        const std::string damaged = c.damage ? readFile(history) : std::string();

        testing_support::TempFolder copy;
        std::filesystem::copy(folder, copy.path(), std::filesystem::copy_options::recursive);
        record = readFile(copy.path() / "savedata.ini");
        GameHost game(Seed{kSeed + 1}, copy.string());
        game.startOnGameScreen();
        EXPECT_EQ(readFile(copy.path() / "savedata.ini"), record) << "the record is untouched";
        EXPECT_TRUE(game.history().games().empty());
        if (c.damage) {
            EXPECT_EQ(readFile(copy.path() / "history.ini.damaged-1"), damaged);
            EXPECT_TRUE(game.logged("history.ini"));
        }
        setUpGame(game, 1, {1, 2});
        game.press("StartRoll");
        ASSERT_TRUE(game.finishGame());
        ASSERT_EQ(game.history().games().size(), 1u);
        EXPECT_EQ(game.history().games().back().number, 1);
        GameHost next(Seed{kSeed}, copy.string());
        next.start();
        EXPECT_EQ(next.history().games().size(), 1u) << "the new history was written whole";
    }
}

// A history of 30 games, written as the game writes it, in the save folder before the start.
void keepGames(const std::string& folder, int games) {
    platform::os::PosixFileIo io;
    state::History history(io, folder);
    for (int i = 0; i < games; ++i) {
        const PredictedDraw draw = predictDraws(kSeed + static_cast<std::uint64_t>(i), 1).front();
        state::PlayedGame game;
        game.seed = draw.seed;
        game.balls = draw.balls;
        game.marks = sorted(marksFor(draw, 3, i % 4, false));
        game.bet = 1;
        game.denomination = 5;
        history.add(game);
    }
}

TEST(HistoryPanel, OpensOverTheBoardOnlyBetweenDrawsAndHoldsTheScreen) {
    GameHost game(Seed{kSeed});
    keepGames(game.saveFolder(), 30);
    game.startOnGameScreen();
    setUpGame(game, 1, {1, 2});

    game.press("HistoryButton");
    ASSERT_TRUE(game.exists("HistoryPanel"));
    game.step();
    EXPECT_TRUE(game.drewText("DRAW HISTORY"));
    EXPECT_TRUE(game.drewText("GAME 30")) << "the newest game is shown in full";
    EXPECT_TRUE(game.drewText("1 / 3"));

    // A press inside reaches the panel alone: the spot under it stays as it was, START too.
    const presentation::Point spot = presentation::boardPosition(3);
    game.pressAt(spot.x + 30, spot.y + 23);
    game.step();
    EXPECT_EQ(game.state().n[3], 0);
    game.pressAt(417, 500); // OLDER
    game.step();
    EXPECT_TRUE(game.drewText("2 / 3"));
    EXPECT_TRUE(game.drewText("GAME 18"));
    game.pressAt(300, 144 + 28 * 2 + 10); // the third row: game 16
    game.step();
    EXPECT_TRUE(game.drewText("GAME 16"));
    game.pressAt(750, 117); // NUMBERS
    game.step();
    EXPECT_TRUE(game.drewText("Past draws do not predict future ones: every draw is new, and "
                              "each#number is as likely as any other in every game."));
    EXPECT_TRUE(game.drewText("How often each number was drawn in the last 30 games (each game "
                              "draws 20 of the 80)."));

    // The back key closes the panel and leaves the screen as it is.
    game.pressBack();
    EXPECT_FALSE(game.exists("HistoryPanel"));
    EXPECT_EQ(game.screen(), "ClassicRoom");
    // A press outside closes it too, and does nothing else.
    game.press("HistoryButton");
    game.pressAt(100, 600); // HOME, outside the panel
    game.step();
    EXPECT_FALSE(game.exists("HistoryPanel"));
    EXPECT_EQ(game.screen(), "ClassicRoom");
    // And its own X.
    game.press("HistoryButton");
    game.pressAt(829, 117);
    game.step();
    EXPECT_FALSE(game.exists("HistoryPanel"));

    // While the balls are drawn it does not open.
    game.press("StartRoll");
    game.step(3);
    ASSERT_EQ(game.phase(), play::Phase::Drawing);
    game.press("HistoryButton");
    EXPECT_FALSE(game.exists("HistoryPanel"));
    ASSERT_TRUE(game.finishGame());
    game.press("HistoryButton");
    EXPECT_TRUE(game.exists("HistoryPanel"));
    game.step();
    EXPECT_TRUE(game.drewText("GAME 31"));
}

} // namespace
} // namespace game_tests
