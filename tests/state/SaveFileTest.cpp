// savedata.ini through the real file system: which copy a start-up trusts, what a write puts in
// the file, and that nothing the game does not own is ever changed.
#include "state/SaveFile.hpp"

#include "SaveTestSupport.hpp"
#include "platform/os/PosixFileIo.hpp"
#include "state/IniDocument.hpp"
#include "support/TempFolder.hpp"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>

using save_tests::foreignLines;
using save_tests::Op;
using save_tests::readText;
using save_tests::ScriptedFileIo;
using save_tests::writeText;
using state::GameState;
using state::LoadSource;
using state::SaveFile;
using state::SaveKey;

namespace {

using namespace std::string_literals;

struct Folder {
    testing_support::TempFolder temp;
    std::string file(const char* name) const { return temp.string() + "/" + name; }
    std::string main() const { return file("savedata.ini"); }
    std::string backup() const { return file("savedata.ini.bak"); }
    std::string temporary() const { return file("savedata.ini.tmp"); }
};

struct LoadCase {
    const char* name;
    std::optional<std::string> main, backup, temporary; // nullopt: no such file
    bool mainUnreadable;                                // reading savedata.ini fails with EIO
    LoadSource source;
    double credit;
    std::optional<std::string> backupAfter;
};

const std::string kGood = "[fakemoney]\ncredit=5\n";
const std::string kOlder = "[fakemoney]\ncredit=3\n";
const std::string kTorn = "[fakemoney]\ncredit=999\n";

const LoadCase kLoadCases[] = {
    {"good file, refreshed backup", kGood, kOlder, std::nullopt, false, LoadSource::MainFile, 5,
     kGood},
    {"good file with a NUL line is not damaged", "[fakemoney]\n\0\0\ncredit=5\n"s, kOlder,
     std::nullopt, false, LoadSource::MainFile, 5, "[fakemoney]\n\0\0\ncredit=5\n"s},
    {"deleted file is a new player, backup unused", std::nullopt, kOlder, std::nullopt, false,
     LoadSource::NoFile, 0, kOlder},
    {"empty file, backup restored", "", kOlder, std::nullopt, false, LoadSource::BackupFile, 3,
     kOlder},
    {"zero-filled file, backup restored", std::string(4096, '\0'), kOlder, std::nullopt, false,
     LoadSource::BackupFile, 3, kOlder},
    {"unreadable file, backup restored", kGood, kOlder, std::nullopt, true, LoadSource::BackupFile,
     3, kOlder},
    {"empty file, no backup", "", std::nullopt, std::nullopt, false, LoadSource::Damaged, 0,
     std::nullopt},
    {"empty file, empty backup", "", "", std::nullopt, false, LoadSource::Damaged, 0, ""},
    {"stale temporary file beside a good one", kGood, std::nullopt, kTorn, false,
     LoadSource::MainFile, 5, kGood},
    {"stale temporary file alone is never trusted", std::nullopt, std::nullopt, kTorn, false,
     LoadSource::NoFile, 0, std::nullopt},
    {"stale temporary file beside an empty one", "", kOlder, kTorn, false, LoadSource::BackupFile,
     3, kOlder},
};

TEST(SaveFileLoad, TrustsTheMainFileThenTheBackupOnlyWhenTheMainIsDamaged) {
    for (const LoadCase& c : kLoadCases) {
        SCOPED_TRACE(c.name);
        Folder folder;
        if (c.main)
            writeText(folder.main(), *c.main);
        if (c.backup)
            writeText(folder.backup(), *c.backup);
        if (c.temporary)
            writeText(folder.temporary(), *c.temporary);
        platform::os::PosixFileIo os;
        ScriptedFileIo io(os);
        if (c.mainUnreadable)
            io.arm({Op::ReadFile, 0, std::make_error_code(std::errc::io_error)});

        SaveFile save(io, folder.temp.string());
        GameState state;
        state.credit = 77; // whatever was there is replaced
        EXPECT_EQ(save.loadAll(state), c.source);
        EXPECT_EQ(state.credit, c.credit);
        EXPECT_EQ(readText(folder.main()), c.main) << "loading never writes the main file";
        EXPECT_EQ(readText(folder.backup()), c.backupAfter);
        EXPECT_FALSE(io.exists(folder.temporary()));
        EXPECT_FALSE(io.exists(folder.backup() + ".tmp"));
    }
}

TEST(SaveFileLoad, RestoredBackupIsWrittenBackByTheNextCommit) {
    Folder folder;
    writeText(folder.main(), std::string(512, '\0'));
    writeText(folder.backup(), "[prefs]\ndenom=25\n[fakemoney]\ncredit=40.25\n");
    platform::os::PosixFileIo io;
    SaveFile save(io, folder.temp.string());
    GameState state;
    ASSERT_EQ(save.loadAll(state), LoadSource::BackupFile);
    state.music = 2;
    ASSERT_TRUE(save.write(state, {SaveKey::music}));
    EXPECT_EQ(readText(folder.main()), "[prefs]\ndenom=25\nmusic=2\n[fakemoney]\ncredit=40.25\n");
}

TEST(SaveFileLoad, ReadsAllThirtyThreeKeysIntoTheirVariables) {
    Folder folder;
    std::string text;
    std::string section;
    for (int i = 0; i < state::kSaveKeyCount; ++i) {
        const auto key = static_cast<SaveKey>(i);
        if (state::sectionOf(key) != section) {
            section = state::sectionOf(key);
            text += "[" + section + "]\n";
        }
        text += std::string(state::nameOf(key)) + "=" + std::to_string(i + 1) + ".5\n";
    }
    writeText(folder.main(), text);
    platform::os::PosixFileIo io;
    SaveFile save(io, folder.temp.string());
    GameState state;
    save.loadAll(state);
    const double expected[] = {
        state.denom,     state.music,       state.theme,    state.speedpick, state.firstlaunch,
        state.credit,    state.overall,     state.wins,     state.losses,    state.bonuscredits,
        state.bonuswins, state.bonuslosses, state.bonus4,   state.bestwin,   state.zerohits,
        state.ball2,     state.ball3,       state.ball4,    state.ball5,     state.ball6,
        state.ball7,     state.ball8,       state.ball9,    state.ball10,    state.ball10games,
        state.ball10h0,  state.ball10h4,    state.ball10h5, state.ball10h6,  state.ball10h7,
        state.ball10h8,  state.ball10h9,    state.ball10h10};
    for (int i = 0; i < state::kSaveKeyCount; ++i)
        EXPECT_EQ(expected[i], i + 1.5) << state::nameOf(static_cast<SaveKey>(i));
}

TEST(SaveFileWrite, LostTwoSpotGameWritesItsKeysInOrderInFreshSections) {
    Folder folder;
    writeText(folder.main(), "[prefs]\ndenom=25\nmusic=1\ntheme=1\nspeedpick=1\n");
    platform::os::PosixFileIo io;
    SaveFile save(io, folder.temp.string());
    GameState state;
    save.loadAll(state);
    // 3 credits at 25 cents, lost with no hit, on fresh statistics
    state.losses = 1;
    state.overall = -0.75;
    state.ball2 = -0.75;
    ASSERT_TRUE(save.write(state, {SaveKey::losses, SaveKey::overall, SaveKey::zerohits,
                                   SaveKey::ball2, SaveKey::bonuslosses}));
    EXPECT_EQ(readText(folder.main()), "[prefs]\ndenom=25\nmusic=1\ntheme=1\nspeedpick=1\n"
                                       "\n[fakemoney]\nlosses=1\noverall=-0.75\nzerohits=0\n"
                                       "bonuslosses=0\n"
                                       "\n[stats]\nball2=-0.75\n");
}

// A file another version left behind: a BOM, CRLF, comments, unknown keys and sections, a key of
// ours in a foreign section, a duplicate, a NUL line and a line of binary garbage.
const std::string kForeignFile = "\xEF\xBB\xBF; Surge Keno\r\n"
                                 "[prefs]\r\n"
                                 "denom=25\r\n"
                                 "language=fr ; chosen in 2.0\r\n"
                                 "\r\n"
                                 "[window]\r\n"
                                 "credit=999\r\n"
                                 "\0\0\0\0\r\n"s
                                 "[fakemoney]\r\n"
                                 "credit=12.5\r\n"
                                 "credit=7\r\n"
                                 "\x01\xfe\xff garbage =\x80\r\n"
                                 "# stats are added by the game\r\n";

TEST(SaveFileWrite, ForeignLinesSurviveEveryWriteAndValuesRoundTrip) {
    Folder folder;
    writeText(folder.main(), kForeignFile);
    platform::os::PosixFileIo io;
    GameState state;
    {
        SaveFile save(io, folder.temp.string());
        ASSERT_EQ(save.loadAll(state), LoadSource::MainFile);
        EXPECT_EQ(state.credit, 12.5);
        EXPECT_EQ(state.denom, 25);
        // every key once, over several events, with values that are hard to spell
        for (int i = 0; i < state::kSaveKeyCount; ++i) {
            const auto key = static_cast<SaveKey>(i);
            const double values[] = {99.95, -0.75, 0.1 + 0.2, 1e-7, -123456789.01, 1e21};
            state::valueOf(state, key) = values[i % 6] * (i + 1);
            ASSERT_TRUE(save.write(state, {key}));
        }
    }
    const std::string after = *readText(folder.main());
    std::vector<std::string> expectedForeign = foreignLines(kForeignFile);
    expectedForeign.push_back("\r\n"); // the blank line and header of the new [stats] section
    expectedForeign.push_back("[stats]\r\n");
    EXPECT_EQ(foreignLines(after), expectedForeign);
    EXPECT_EQ(after.find('\n'), after.find("\r\n") + 1) << "no bare LF in a CRLF file";
    EXPECT_EQ(after.find("\n\n"), std::string::npos);

    SaveFile again(io, folder.temp.string());
    GameState reread;
    again.loadAll(reread);
    EXPECT_TRUE(save_tests::sameSavedValues(reread, state))
        << save_tests::savedDifferences(reread, state);
}

TEST(SaveFileWrite, ValueThatIsNotFiniteKeepsItsLastGoodText) {
    Folder folder;
    writeText(folder.main(), "[fakemoney]\ncredit=10\n");
    platform::os::PosixFileIo io;
    SaveFile save(io, folder.temp.string());
    GameState state;
    save.loadAll(state);
    state.credit = std::numeric_limits<double>::quiet_NaN();
    state.wins = std::numeric_limits<double>::infinity();
    state.losses = 2;
    EXPECT_TRUE(save.write(state, {SaveKey::credit, SaveKey::wins, SaveKey::losses}));
    EXPECT_EQ(readText(folder.main()), "[fakemoney]\ncredit=10\nlosses=2\n");
}

// Switches the C locale to de_DE.UTF-8 for its lifetime, building the locale into a temporary
// folder with localedef when the system lacks it; puts the C locale and LOCPATH back after.
class CommaLocale {
public:
    CommaLocale() {
        if (const char* const old = std::getenv("LOCPATH"))
            oldLocPath_ = old;
        if (std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr) {
            active_ = true;
            return;
        }
        const std::string command =
            "localedef -i de_DE -f UTF-8 '" + built_.string() + "/de_DE.UTF-8' > /dev/null 2>&1";
        [[maybe_unused]] const int status = std::system(command.c_str()); // warnings: status 1
        setenv("LOCPATH", built_.string().c_str(), 1);
        active_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    }
    ~CommaLocale() {
        std::setlocale(LC_ALL, "C");
        if (oldLocPath_)
            setenv("LOCPATH", oldLocPath_->c_str(), 1);
        else
            unsetenv("LOCPATH");
    }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    bool active() const { return active_; }

private:
    testing_support::TempFolder built_;
    std::optional<std::string> oldLocPath_;
    bool active_ = false;
};

TEST(SaveFileWrite, CommaDecimalLocaleChangesNothing) {
    Folder folder;
    const CommaLocale locale;
    if (!locale.active())
        GTEST_SKIP() << "no de_DE.UTF-8 locale, and localedef could not build one";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.2f", 1.5);
    EXPECT_STREQ(probe, "1,50") << "the locale is not in effect, so this test proves nothing";

    EXPECT_EQ(state::parseNumber("99.95"), 99.95);
    EXPECT_EQ(state::parseNumber("99,95"), std::nullopt);
    EXPECT_EQ(state::formatNumber(99.95), "99.95");
    writeText(folder.main(), "[fakemoney]\ncredit=99.95\n");
    platform::os::PosixFileIo io;
    GameState state;
    {
        SaveFile save(io, folder.temp.string());
        save.loadAll(state);
        EXPECT_EQ(state.credit, 99.95);
        state.overall = -0.75;
        state.bonuscredits = 0.1 + 0.2;
        save.write(state, {SaveKey::overall, SaveKey::bonuscredits});
    }
    EXPECT_EQ(readText(folder.main()),
              "[fakemoney]\ncredit=99.95\noverall=-0.75\nbonuscredits=0.30000000000000004\n");
}

} // namespace
