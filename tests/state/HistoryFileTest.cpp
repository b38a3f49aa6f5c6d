// history.ini on its own: its lines, its length, and what its commits leave behind.
#include "platform/os/PosixFileIo.hpp"
#include "state/DrawSeed.hpp"
#include "state/History.hpp"
#include "support/TempFolder.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

state::PlayedGame aGame() {
    state::PlayedGame game;
    game.number = 12;
    game.seed = 0x3f2a9c0e12345678;
    game.balls = {77, 31, 29, 4, 42, 36, 68, 65, 2, 9, 26, 24, 62, 45, 69, 40, 63, 61, 38, 34};
    game.marks = {4, 9, 34, 50};
    game.bet = 3;
    game.denomination = 25;
    game.paid = 48;
    game.surge = true;
    return game;
}

TEST(HistoryLine, ReadsBackWhatItWritesAndNothingImplausible) {
    const state::PlayedGame game = aGame();
    const std::string line = state::lineOf(game);
    EXPECT_EQ(line, "game=12 seed=3f2a9c0e12345678 balls=77,31,29,4,42,36,68,65,2,9,26,24,62,45,"
                    "69,40,63,61,38,34 marks=4,9,34,50 bet=3 denom=25 paid=48 surge=1 grant=0");
    state::PlayedGame read;
    ASSERT_TRUE(state::readLine(line, read));
    EXPECT_EQ(state::lineOf(read), line);
    EXPECT_EQ(read.hits(), 3);
    EXPECT_TRUE(read.lastBallHit());

    const struct {
        const char* what;
        std::string from, to;
    } refused[] = {
        {"a ball twice", "balls=77,31", "balls=31,31"},
        {"a ball off the board", "balls=77", "balls=81"},
        {"nineteen balls", ",38,34 ", ",38 "},
        {"one mark", "marks=4,9,34,50", "marks=4"},
        {"marks out of order", "marks=4,9", "marks=9,4"},
        {"a bet of eleven", "bet=3", "bet=11"},
        {"a denomination the game has not", "denom=25", "denom=20"},
        {"a Surge on a last ball that missed", "34 marks=4,9,34,50", "34 marks=4,9,33,50"},
        {"a Surge that paid nothing", "paid=48", "paid=0"},
        {"a short seed", "seed=3f2a9c0e12345678", "seed=3f2a"},
        {"a field missing", " grant=0", ""},
        {"a field too many", "grant=0", "grant=0 extra=1"},
        {"a field renamed", "bet=3", "stake=3"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        std::string changed = line;
        ASSERT_NE(changed.find(c.from), std::string::npos);
        changed.replace(changed.find(c.from), c.from.size(), c.to);
        EXPECT_FALSE(state::readLine(changed, read)) << changed;
    }
}

TEST(HistoryFile, KeepsTheNewestFiftyAndNumbersOnFromTheLast) {
    testing_support::TempFolder folder;
    platform::os::PosixFileIo io;
    state::History history(io, folder.string());
    history.load();
    for (int i = 0; i < 55; ++i)
        ASSERT_TRUE(history.add(aGame()));
    state::History read(io, folder.string());
    read.load();
    ASSERT_EQ(read.games().size(), state::kHistoryGames);
    EXPECT_EQ(read.games().front().number, 6);
    EXPECT_EQ(read.games().back().number, 55);
    EXPECT_EQ(read.drawCounts()[77], 50);
    EXPECT_EQ(read.drawCounts()[1], 0);
}

// A commit that never reached its rename leaves its temporary file, which the next start removes;
// a commit that fails keeps the game in play for the next one, and the log says so once.
TEST(HistoryFile, CommitsLeaveNoTemporaryAndAFailureLosesNoGame) {
    class FailingRename final : public platform::os::PosixFileIo {
    public:
        std::error_code rename(const std::string& from, const std::string& to) override {
            return failing ? std::make_error_code(std::errc::io_error)
                           : PosixFileIo::rename(from, to);
        }
        bool failing = false;
    };
    testing_support::TempFolder folder;
    FailingRename io;
    std::vector<std::string> log;
    state::History history(io, folder.string(),
                           [&](std::string_view line) { log.emplace_back(line); });
    std::ofstream(folder.path() / "history.ini.4242.tmp") << "a commit cut off";
    history.load();
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "history.ini.4242.tmp"));

    io.failing = true;
    EXPECT_FALSE(history.add(aGame()));
    EXPECT_FALSE(history.add(aGame()));
    EXPECT_EQ(log.size(), 1u);
    io.failing = false;
    EXPECT_TRUE(history.add(aGame()));
    state::History read(io, folder.string());
    read.load();
    EXPECT_EQ(read.games().size(), 3u);
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        EXPECT_EQ(entry.path().filename(), "history.ini");
}

TEST(DrawSeed, TextAndFingerprintAreWhatAnyoneCanCheck) {
    EXPECT_EQ(state::seedText(0x3f2a9c0e12345678), "3f2a9c0e12345678");
    EXPECT_EQ(state::seedText(1), "0000000000000001");
    EXPECT_EQ(state::parseSeedText("0x3F2A9C0E12345678"), 0x3f2a9c0e12345678u);
    for (const char* refused :
         {"3f2a", "3f2a9c0e123456789", "3f2a9c0e1234567g", "-f2a9c0e12345678"})
        EXPECT_FALSE(state::parseSeedText(refused)) << refused;
    // What `printf %s 3f2a9c0e12345678 | sha256sum` prints.
    EXPECT_EQ(state::fingerprintOf(0x3f2a9c0e12345678),
              "bbc6574bc0ae2b663947cda1f032118d697c50d49946590996fc5ce326289e49");
}

} // namespace
