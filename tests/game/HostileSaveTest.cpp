// The whole game started on save files and save folders that no release of it wrote: each one
// is played from the title through the statistics to a few games and back, and must neither
// crash nor stop play, and must leave one clear line in the log for what was wrong.
#include "GameHost.hpp"
#include "platform/Random.hpp"
#include "state/IniDocument.hpp"
#include "state/SaveFile.hpp"
#include "state/SaveSeal.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace game_tests {
namespace {

namespace fs = std::filesystem;
using state::SaveKey;

constexpr int kGamesPlayed = 3;

// The system's own file calls, except that writing can be switched off as a read-only file
// system does it: every call that would change the folder fails with EROFS. Root ignores the
// permission bits of a folder, so this is how a test run as root gets a folder it cannot write.
// Flushing the folder can be made to fail on its own, as on file systems that do not sync one.
class WriteProtectableIo final : public platform::FileIo {
public:
    bool writeProtected = true;
    bool folderFlushFails = false;

    std::error_code openWrite(const std::string& path, platform::FileHandle& file) override {
        return writeProtected ? refused() : os_.openWrite(path, file);
    }
    std::error_code write(platform::FileHandle file, std::span<const char> data,
                          std::size_t& written) override {
        return os_.write(file, data, written);
    }
    std::error_code flush(platform::FileHandle file) override { return os_.flush(file); }
    std::error_code close(platform::FileHandle file) override { return os_.close(file); }
    std::error_code rename(const std::string& from, const std::string& to) override {
        return writeProtected ? refused() : os_.rename(from, to);
    }
    std::error_code flushFolder(const std::string& folder) override {
        if (folderFlushFails)
            return std::make_error_code(std::errc::invalid_argument);
        return os_.flushFolder(folder);
    }
    std::error_code unlink(const std::string& path) override {
        return writeProtected ? refused() : os_.unlink(path);
    }
    std::error_code readFile(const std::string& path, std::size_t maxBytes,
                             std::string& bytes) override {
        return os_.readFile(path, maxBytes, bytes);
    }
    bool exists(const std::string& path) override { return os_.exists(path); }

private:
    static std::error_code refused() {
        return std::make_error_code(std::errc::read_only_file_system);
    }
    platform::os::PosixFileIo os_;
};

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Random bytes, NULs among them, as a file that some other program overwrote.
std::string binaryNoise() {
    platform::Random random(99);
    std::string bytes(4096, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random.uniform(0, 255));
    bytes[100] = '\0';
    return bytes;
}

int resultSounds(const GameHost& game) {
    int results = 0;
    for (const char* sound : {"Win", "WinJackpot", "Lose", "Ghostly"})
        results += game.sounds().timesPlayed(sound);
    return results;
}

std::array<double, state::kSaveKeyCount> savedValuesOf(const state::GameState& s) {
    std::array<double, state::kSaveKeyCount> values{};
    for (int i = 0; i < state::kSaveKeyCount; ++i)
        values[static_cast<std::size_t>(i)] = state::valueOf(s, static_cast<SaveKey>(i));
    return values;
}

bool sameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Title, statistics, game screen at the fastest draw, `games` games of four spots at one credit,
// and back to the title. Every game must be evaluated, with a balance that stays a balance.
void playAFewGames(GameHost& game, int games) {
    const auto pressAndShow = [&](const char* kind) {
        game.press(kind);
        game.step(); // the screen asked for starts at the end of the press's frame
    };
    pressAndShow("Play");
    ASSERT_EQ(game.screen(), "StatsRoom");
    pressAndShow("Go");
    ASSERT_EQ(game.screen(), "ClassicRoom");
    for (int i = 0; i < 3 && game.state().speedpick != 3; ++i)
        game.press("SpeedPick");
    game.press("BetOne");
    for (int spot = 1; spot <= 4; ++spot)
        game.pressSpot(spot);
    for (int played = 0; played < games; ++played) {
        SCOPED_TRACE("game " + std::to_string(played + 1));
        const int results = resultSounds(game);
        game.press("StartRoll");
        ASSERT_EQ(game.state().ispicking, 1) << "START was refused";
        if (game.runtime().messageShowing())
            game.dismissMessage(); // the low-credit grant
        ASSERT_TRUE(game.finishGame());
        EXPECT_EQ(resultSounds(game), results + 1) << "the game was not evaluated";
        EXPECT_TRUE(std::isfinite(game.state().credit) && game.state().credit >= 0)
            << "credit " << game.state().credit;
    }
    pressAndShow("HomeButton");
    EXPECT_EQ(game.screen(), "GameStart");
}

enum class Setup {
    File,              // savedata.ini holds `content`
    FileAndBackup,     // savedata.ini holds `content`, savedata.ini.bak holds `backup`
    Folder,            // savedata.ini is a folder
    ReadOnlyFolder,    // `content` in a folder made read-only with chmod 0500
    ReadOnlyFileSystem // `content` in a folder whose every change fails with EROFS
};

struct HostileCase {
    const char* name;
    Setup setup;
    std::string content;
    std::vector<const char*> logged; // each is part of one line of the log
    std::optional<double> creditAtStart = std::nullopt;
    std::string backup = {};
};

bool writable(Setup setup) {
    return setup == Setup::File || setup == Setup::FileAndBackup || setup == Setup::Folder;
}

const std::string kReturningPlayer = "[prefs]\nfirstlaunch=1\n[fakemoney]\n";

const HostileCase kCases[] = {
    {"NotANumber",
     Setup::File,
     kReturningPlayer + "credit=abc\n",
     {"savedata.ini: credit \"abc\" is not a number; it reads as 0"},
     0},
    {"NaN", Setup::File, kReturningPlayer + "credit=nan\n", {"credit \"nan\" is not a number"}, 0},
    {"Infinity",
     Setup::File,
     kReturningPlayer + "credit=inf\n",
     {"credit \"inf\" is not a number"},
     0},
    {"MinusInfinity",
     Setup::File,
     kReturningPlayer + "credit=50\noverall=-inf\n",
     {"overall \"-inf\" is not a number"},
     50},
    {"BeyondDouble",
     Setup::File,
     kReturningPlayer + "credit=1e309\n",
     {"credit \"1e309\" is not a number"},
     0},
    {"Huge",
     Setup::File,
     kReturningPlayer + "credit=1e300\nwins=1e300\n",
     {"savedata.ini: credit 1e+300 is too large to keep to the cent",
      "savedata.ini: wins 1e+300 is too large to count on"},
     1e300},
    {"NegativeBalance",
     Setup::File,
     kReturningPlayer + "credit=-50\nlosses=-3\n",
     {"savedata.ini: credit -50 is below zero; the next START grants $100",
      "savedata.ini: losses -3 is not a count of games"},
     -50},
    {"NoSuchDenomination",
     Setup::File,
     "[prefs]\ndenom=3\n",
     {"savedata.ini: denom 3 is not a denomination; playing at 1 cent"}},
    {"NoSuchSpeed",
     Setup::File,
     "[prefs]\nspeedpick=7\ntheme=9\nmusic=-1\n",
     {"savedata.ini: speedpick 7 is not a draw speed", "savedata.ini: theme 9 is not a theme",
      "savedata.ini: music -1 is not a music setting"}},
    {"DuplicatedKeysAndSections",
     Setup::File,
     kReturningPlayer + "credit=40\ncredit=900\n[stats]\nball2=1\n[fakemoney]\nwins=2\n",
     {"savedata.ini: credit appears 2 times in [fakemoney]; the first is used",
      "savedata.ini: [fakemoney] appears 2 times"},
     40},
    {"Binary",
     Setup::File,
     binaryNoise(),
     {"savedata.ini is not a save file: line 1 holds",
      "it is kept as savedata.ini.damaged-1, and there is no usable savedata.ini.bak"},
     0},
    {"Empty",
     Setup::File,
     "",
     {"savedata.ini is empty; it is kept as savedata.ini.damaged-1, and there is no usable "
      "savedata.ini.bak; everything reads as 0"},
     0},
    {"EmptyWithABackup",
     Setup::FileAndBackup,
     "",
     {"savedata.ini is empty; it is kept as savedata.ini.damaged-1; loaded savedata.ini.bak"},
     77,
     kReturningPlayer + "credit=77\n"},
    {"SaveFileIsAFolder",
     Setup::Folder,
     "",
     {"savedata.ini is not a regular file (a pipe, a device or a folder); it is kept as "
      "savedata.ini.unreadable-1, and there is no usable savedata.ini.bak"},
     0},
    {"ReadOnlyFolder",
     Setup::ReadOnlyFolder,
     state::sealed(kReturningPlayer + "credit=60\n"),
     {"savedata.ini.bak cannot be written (Permission denied); this run keeps no backup",
      "(Permission denied); play goes on, and nothing is saved until it can be"},
     60},
    {"ReadOnlyFileSystem",
     Setup::ReadOnlyFileSystem,
     state::sealed(kReturningPlayer + "credit=60\n"),
     {"savedata.ini.bak cannot be written (Read-only file system); this run keeps no backup",
      "(Read-only file system); play goes on, and nothing is saved until it can be"},
     60},
};

void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.name; }

class HostileSave : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileSave, PlayGoesOnAndTheLogSaysWhatWasWrong) {
    const HostileCase& c = GetParam();
    if (c.setup == Setup::ReadOnlyFolder && ::geteuid() == 0)
        GTEST_SKIP() << "root writes into a folder whatever its mode; ReadOnlyFileSystem covers "
                        "an unwritable folder";

    testing_support::TempFolder folder;
    const fs::path file = folder.path() / std::string(state::kSaveFileName);
    if (c.setup == Setup::Folder)
        fs::create_directory(file);
    else
        writeBytes(file, c.content);
    if (c.setup == Setup::FileAndBackup)
        writeBytes(folder.path() / std::string(state::kBackupFileName), c.backup);
    if (c.setup == Setup::ReadOnlyFolder)
        fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    const std::string before = readBytes(file);

    WriteProtectableIo protectedIo;
    protectedIo.writeProtected = c.setup == Setup::ReadOnlyFileSystem;
    std::array<double, state::kSaveKeyCount> played{};
    {
        GameHost game(Seed{5}, folder.string(), protectedIo);
        game.start();
        std::string log;
        for (const std::string& line : game.logLines())
            log += "\n  " + line;
        SCOPED_TRACE("the log after start-up:" + log);

        const state::GameState& s = game.state();
        if (c.creditAtStart) {
            EXPECT_EQ(s.credit, *c.creditAtStart);
        }
        EXPECT_TRUE(s.denom == 1 || s.denom == 5 || s.denom == 10 || s.denom == 25 ||
                    s.denom == 50);
        EXPECT_TRUE(s.music == 1 || s.music == 2);
        EXPECT_TRUE(s.theme == 1 || s.theme == 2);
        EXPECT_TRUE(s.speedpick == 1 || s.speedpick == 2 || s.speedpick == 3);
        for (int i = 0; i < state::kSaveKeyCount; ++i)
            EXPECT_TRUE(std::isfinite(state::valueOf(s, static_cast<SaveKey>(i))))
                << state::nameOf(static_cast<SaveKey>(i));
        for (const char* line : c.logged)
            EXPECT_TRUE(game.logged(line)) << "no line with: " << line;

        playAFewGames(game, kGamesPlayed);

        // One line per problem: a commit that keeps failing says so once, not per event.
        std::map<std::string, int> times;
        for (const std::string& line : game.logLines())
            EXPECT_EQ(++times[line], 1) << "logged again: " << line;
        played = savedValuesOf(game.state());
    }
    if (c.setup == Setup::ReadOnlyFolder)
        fs::permissions(folder.path(), fs::perms::owner_all);

    if (!writable(c.setup)) {
        EXPECT_EQ(readBytes(file), before) << "the unwritable file changed";
        return;
    }
    if (c.setup == Setup::Folder) {
        EXPECT_TRUE(fs::is_directory(folder.path() / "savedata.ini.unreadable-1"))
            << "the folder is kept, set aside";
    }
    // What play saved is what the next start reads, the launch counted.
    GameHost next(Seed{6}, folder.string());
    next.start();
    for (int i = 0; i < state::kSaveKeyCount; ++i) {
        const auto key = static_cast<SaveKey>(i);
        const double expected = key == SaveKey::firstlaunch
                                    ? played[static_cast<std::size_t>(i)] + 1
                                    : played[static_cast<std::size_t>(i)];
        EXPECT_TRUE(sameBits(state::valueOf(next.state(), key), expected))
            << state::nameOf(key) << " reads " << state::valueOf(next.state(), key)
            << " after play left " << expected;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, HostileSave, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

// A disk that refuses writes for a while, then takes them again: one line when saving stops,
// one when it works again, and the file catches up with everything played meanwhile.
TEST(SaveFailures, LoggedOnceWhenSavingStopsAndOnceWhenItWorksAgain) {
    testing_support::TempFolder folder;
    WriteProtectableIo io;
    io.writeProtected = false;
    GameHost game(Seed{8}, folder.string(), io);
    game.startOnGameScreen();
    for (int i = 0; i < 2; ++i)
        game.press("SpeedPick"); // to the fastest draw
    game.press("BetOne");
    game.pressSpot(1);
    game.pressSpot(2);
    const auto playGames = [&](int games) {
        for (int played = 0; played < games; ++played) {
            game.press("StartRoll");
            ASSERT_TRUE(game.finishGame());
        }
    };
    const auto failureLines = [&] {
        return std::count_if(game.logLines().begin(), game.logLines().end(),
                             [](const std::string& line) {
                                 return line.find("cannot be saved") != std::string::npos;
                             });
    };

    io.writeProtected = true;
    playGames(2); // four commits, all refused
    EXPECT_EQ(failureLines(), 1);
    EXPECT_FALSE(game.logged("is saved again"));

    io.writeProtected = false;
    playGames(1);
    EXPECT_TRUE(game.logged("savedata.ini is saved again"));
    const state::IniDocument file(game.saveFileText());
    EXPECT_EQ(file.number("fakemoney", "credit"), game.state().credit);
    EXPECT_EQ(file.number("fakemoney", "wins").value_or(0) +
                  file.number("fakemoney", "losses").value_or(0),
              3)
        << "the games played while nothing could be saved are in the file";

    io.writeProtected = true;
    playGames(1);
    EXPECT_EQ(failureLines(), 2) << "a new spell of failures is a new problem";
}

// Commits that reach the disk but cannot flush the folder, and a figure that a fault elsewhere
// would have turned into NaN: each is said once, however many commits follow.
TEST(SaveFailures, AnUnflushedFolderAndANonFiniteFigureAreEachLoggedOnce) {
    testing_support::TempFolder folder;
    WriteProtectableIo io;
    io.writeProtected = false;
    io.folderFlushFails = true;
    GameHost game(Seed{9}, folder.string(), io);
    game.startOnGameScreen();
    game.press("SpeedPick");
    game.press("SpeedPick");
    game.press("BetOne");
    game.pressSpot(1);
    game.pressSpot(2);
    game.state().overall = std::nan("");
    for (int played = 0; played < 3; ++played) {
        game.press("StartRoll");
        ASSERT_TRUE(game.finishGame());
    }
    const auto count = [&](std::string_view part) {
        return std::count_if(game.logLines().begin(), game.logLines().end(),
                             [&](const std::string& line) { return line.find(part) != line.npos; });
    };
    EXPECT_EQ(
        count("savedata.ini was saved, but its folder could not be flushed (Invalid argument)"), 1);
    EXPECT_EQ(count("savedata.ini: overall is not a finite number in play; the file keeps its last "
                    "value"),
              1);
    const state::IniDocument file(game.saveFileText());
    EXPECT_EQ(file.number("fakemoney", "overall"), std::nullopt) << "NaN is never written";
    EXPECT_EQ(file.number("fakemoney", "credit"), game.state().credit);
}

} // namespace
} // namespace game_tests
