// savedata.ini through the real file system: which copy a start-up trusts, what a write puts in
// the file, and that nothing the game does not own is ever changed.
#include "state/SaveFile.hpp"

#include "SaveTestSupport.hpp"
#include "platform/os/PosixFileIo.hpp"
#include "state/IniDocument.hpp"
#include "state/SaveSeal.hpp"
#include "support/TempFolder.hpp"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using save_tests::foreignLines;
using save_tests::Op;
using save_tests::readRecord;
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

// The rule of the start-up's reading: a file the game sealed is the record and replaces the
// backup; a file changed by hand or left by an older version is the record, read as it stands,
// and leaves the backup alone; a file that is damaged or cannot be read is set aside under a name
// that says so, never written over, and the backup is read in its place.
struct LoadCase {
    const char* name;
    std::optional<std::string> main, backup;  // nullopt: no such file
    std::optional<std::error_code> readFault; // reading savedata.ini fails so
    LoadSource source;
    double credit;
    std::optional<std::string> backupAfter; // what the backup then holds
    const char* setAsideAs = nullptr;       // where savedata.ini then is, when moved
    bool told = false;                      // the player is told on screen
};

const std::string kGood = state::sealed("[prefs]\nfirstlaunch=3\n[fakemoney]\ncredit=5\n");
const std::string kOlder = state::sealed("[fakemoney]\ncredit=3\n");
const std::string kUnsealed = "[fakemoney]\ncredit=4\n"; // an older version's, or made by hand

std::string edited(std::string file, const std::string& from, const std::string& to) {
    file.replace(file.find(from), from.size(), to);
    return file;
}

// As a text editor on another system might save it: CRLF, and no ending after the last line.
std::string resavedElsewhere(const std::string& file) {
    std::string out;
    for (const char c : file)
        out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    out.resize(out.size() - 2);
    return out;
}

const LoadCase kLoadCases[] = {
    {"sealed file: the record, and the new backup",
     kGood,
     kOlder,
     {},
     LoadSource::MainFile,
     5,
     kGood},
    {"older version's file: read as before, backup kept",
     kUnsealed,
     kOlder,
     {},
     LoadSource::MainFile,
     4,
     kOlder},
    {"sealed file edited by hand: read as edited, backup kept",
     edited(kGood, "credit=5", "credit=5000"),
     kOlder,
     {},
     LoadSource::MainFile,
     5000,
     kOlder},
    {"edited with CRLF and no last line ending: still read",
     resavedElsewhere(edited(kGood, "credit=5", "credit=6")),
     kOlder,
     {},
     LoadSource::MainFile,
     6,
     kOlder},
    {"deleted file is a new player, backup unused",
     std::nullopt,
     kOlder,
     {},
     LoadSource::NoFile,
     0,
     kOlder},
    {"cut short mid-line",
     kGood.substr(0, kGood.find("credit=5") + 7),
     kOlder,
     {},
     LoadSource::BackupFile,
     3,
     kOlder,
     "savedata.ini.damaged-1",
     true},
    {"cut short at a line's end",
     kGood.substr(0, kGood.find("credit=5\n") + 9),
     kOlder,
     {},
     LoadSource::BackupFile,
     3,
     kOlder,
     "savedata.ini.damaged-1",
     true},
    {"a NUL in a line of a sealed file",
     edited(kGood, "[prefs]", "[pr\0fs]"s),
     kOlder,
     {},
     LoadSource::BackupFile,
     3,
     kOlder,
     "savedata.ini.damaged-1",
     true},
    {"a NUL line in an older file",
     "[fakemoney]\n\0\0\ncredit=5\n"s,
     kOlder,
     {},
     LoadSource::BackupFile,
     3,
     kOlder,
     "savedata.ini.damaged-1",
     true},
    {"junk",
     "\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR\xff\xd8"s,
     kOlder,
     {},
     LoadSource::BackupFile,
     3,
     kOlder,
     "savedata.ini.damaged-1",
     true},
    {"another text encoding (UTF-16)",
     "\xff\xfe[\0f\0a\0k\0e\0]\0\n\0"s,
     kOlder,
     {},
     LoadSource::BackupFile,
     3,
     kOlder,
     "savedata.ini.damaged-1",
     true},
    {"Latin-1 text",
     "; gespeichert f\xfcr Zo\xeb\n[fakemoney]\ncredit=5\n",
     kOlder,
     {},
     LoadSource::BackupFile,
     3,
     kOlder,
     "savedata.ini.damaged-1",
     true},
    {"text with none of the game's keys",
     "Dear diary,\n",
     kOlder,
     {},
     LoadSource::BackupFile,
     3,
     kOlder,
     "savedata.ini.damaged-1",
     true},
    {"empty file",
     "",
     kOlder,
     {},
     LoadSource::BackupFile,
     3,
     kOlder,
     "savedata.ini.damaged-1",
     true},
    {"zero-filled file",
     std::string(4096, '\0'),
     kOlder,
     {},
     LoadSource::BackupFile,
     3,
     kOlder,
     "savedata.ini.damaged-1",
     true},
    {"damaged, no backup: a new record",
     "",
     std::nullopt,
     {},
     LoadSource::Damaged,
     0,
     std::nullopt,
     "savedata.ini.damaged-1",
     true},
    {"damaged, damaged backup: a new record, backup kept",
     "",
     kOlder.substr(0, 30),
     {},
     LoadSource::Damaged,
     0,
     kOlder.substr(0, 30),
     "savedata.ini.damaged-1",
     true},
    {"unreadable file", kGood, kOlder, std::make_error_code(std::errc::permission_denied),
     LoadSource::BackupFile, 3, kOlder, "savedata.ini.unreadable-1", true},
    {"unreadable, no backup: set aside, a new record", kGood, std::nullopt,
     std::make_error_code(std::errc::io_error), LoadSource::Damaged, 0, std::nullopt,
     "savedata.ini.unreadable-1", true},
    {"too large", kGood, kOlder, std::make_error_code(std::errc::file_too_large),
     LoadSource::BackupFile, 3, kOlder, "savedata.ini.unreadable-1", true},
};

TEST(SaveFileLoad, TheBackupIsReplacedOnlyByAWholeFileAndADamagedOneIsSetAside) {
    for (const LoadCase& c : kLoadCases) {
        SCOPED_TRACE(c.name);
        Folder folder;
        if (c.main)
            writeText(folder.main(), *c.main);
        if (c.backup)
            writeText(folder.backup(), *c.backup);
        platform::os::PosixFileIo os;
        ScriptedFileIo io(os);
        if (c.readFault)
            io.arm({Op::ReadFile, 0, *c.readFault});

        SaveFile save(io, folder.temp.string());
        GameState state;
        state.credit = 77; // whatever was there is replaced
        EXPECT_EQ(save.loadAll(state), c.source);
        EXPECT_EQ(state.credit, c.credit);
        EXPECT_EQ(readText(folder.backup()), c.backupAfter);
        if (c.setAsideAs) {
            EXPECT_FALSE(io.exists(folder.main())) << "moved out of the commits' way";
            EXPECT_EQ(readText(folder.file(c.setAsideAs)), c.main) << "kept, byte for byte";
        } else {
            EXPECT_EQ(readText(folder.main()), c.main) << "loading never writes the main file";
        }
        EXPECT_EQ(!save.notice().empty(), c.told) << save.notice();
    }
}

TEST(SaveFileLoad, WhatIsSetAsideIsNeverWrittenOver) {
    Folder folder;
    writeText(folder.file("savedata.ini.damaged-1"), "an earlier one");
    writeText(folder.main(), "");
    platform::os::PosixFileIo io;
    SaveFile save(io, folder.temp.string());
    GameState state;
    save.loadAll(state);
    EXPECT_EQ(readText(folder.file("savedata.ini.damaged-1")), "an earlier one");
    EXPECT_EQ(readText(folder.file("savedata.ini.damaged-2")), "");
    state.credit = 100;
    EXPECT_TRUE(save.write(state, {SaveKey::credit}));
    EXPECT_EQ(readText(folder.file("savedata.ini.damaged-2")), "");
}

TEST(SaveFileLoad, AFileThatCannotBeMovedAsideIsNeverWrittenOver) {
    Folder folder;
    writeText(folder.main(), kGood);
    platform::os::PosixFileIo os;
    ScriptedFileIo io(os);
    io.arm({Op::ReadFile, 0, std::make_error_code(std::errc::permission_denied)});
    io.arm({Op::Rename, 0, std::make_error_code(std::errc::permission_denied)});
    SaveFile save(io, folder.temp.string());
    GameState state;
    EXPECT_EQ(save.loadAll(state), LoadSource::Damaged);
    state.credit = 100;
    EXPECT_FALSE(save.write(state, {SaveKey::credit})) << "nothing is saved this run";
    EXPECT_EQ(readText(folder.main()), kGood);
    EXPECT_NE(save.notice().find("nothing is saved"), std::string::npos) << save.notice();
}

TEST(SaveFileLoad, StaleTemporaryFilesOfAnyRunAreRemovedUnread) {
    Folder folder;
    const std::string torn = "[fakemoney]\ncredit=999\n";
    for (const char* name :
         {"savedata.ini.tmp", "savedata.ini.4242.tmp", "savedata.ini.bak.17.tmp"})
        writeText(folder.file(name), torn);
    writeText(folder.file("savedata.ini.notes.tmp"), "not the game's");
    platform::os::PosixFileIo io;
    SaveFile save(io, folder.temp.string());
    GameState state;
    EXPECT_EQ(save.loadAll(state), LoadSource::NoFile);
    EXPECT_EQ(state.credit, 0);
    for (const char* name :
         {"savedata.ini.tmp", "savedata.ini.4242.tmp", "savedata.ini.bak.17.tmp"})
        EXPECT_FALSE(io.exists(folder.file(name))) << name;
    EXPECT_TRUE(io.exists(folder.file("savedata.ini.notes.tmp")));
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
    EXPECT_EQ(readText(folder.main()),
              state::sealed("[prefs]\ndenom=25\nmusic=2\n[fakemoney]\ncredit=40.25\n"));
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
    const std::string record = "[prefs]\ndenom=25\nmusic=1\ntheme=1\nspeedpick=1\n"
                               "\n[fakemoney]\nlosses=1\noverall=-0.75\nzerohits=0\n"
                               "bonuslosses=0\n"
                               "\n[stats]\nball2=-0.75\n";
    EXPECT_EQ(readRecord(folder.main()), record);
    // The whole file: the game's first line, the record and the seal over both.
    const std::string file = *readText(folder.main());
    const std::string sealedPart = std::string(state::kSaveFileHeading) + "\n" + record;
    char seal[32];
    std::snprintf(seal, sizeof seal, "; sealed %08x\n",
                  static_cast<unsigned>(state::crc32(sealedPart)));
    EXPECT_EQ(file, sealedPart + seal);
    EXPECT_EQ(state::inspect(file).condition, state::FileCondition::Whole);
}

// A file another version left behind: a BOM, CRLF, comments, unknown keys and sections, a key of
// ours in a foreign section, a duplicate, text outside ASCII.
const std::string kForeignFile = "\xEF\xBB\xBF; Surge Keno\r\n"
                                 "[prefs]\r\n"
                                 "denom=25\r\n"
                                 "language=fr ; chosen in 2.0\r\n"
                                 "\r\n"
                                 "[window]\r\n"
                                 "credit=999\r\n"
                                 "title=Zo\xc3\xab's table \xe2\x80\x94 \xe2\x82\xac =\r\n"
                                 "[fakemoney]\r\n"
                                 "credit=12.5\r\n"
                                 "credit=7\r\n"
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
    EXPECT_EQ(state::inspect(after).condition, state::FileCondition::Whole);
    expectedForeign.push_back("\r\n"); // the blank line and header of the new [stats] section
    expectedForeign.push_back("[stats]\r\n");
    EXPECT_EQ(foreignLines(*readRecord(folder.main())), expectedForeign);
    EXPECT_TRUE(after.starts_with("\xEF\xBB\xBF")) << "the byte order mark stays first";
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
    EXPECT_EQ(readRecord(folder.main()), "[fakemoney]\ncredit=10\nlosses=2\n");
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
    EXPECT_EQ(readRecord(folder.main()),
              "[fakemoney]\ncredit=99.95\noverall=-0.75\nbonuscredits=0.30000000000000004\n");
}

} // namespace

namespace {

// Links and what is not a file, on the system's own file calls: a link is followed and what it
// names is replaced in its own folder; a link to nothing stands aside for the backup, which is
// kept; a pipe or a device is never opened in a way that can wait, and never read.
TEST(SaveFileLinks, ALinkToAFileElsewhereIsReadAndReplacedWhereItPoints) {
    Folder folder;
    testing_support::TempFolder elsewhere;
    const std::string target = elsewhere.string() + "/keno.ini";
    writeText(target, kGood);
    ASSERT_EQ(::symlink(target.c_str(), folder.main().c_str()), 0);
    platform::os::PosixFileIo io;
    SaveFile save(io, folder.temp.string());
    GameState state;
    ASSERT_EQ(save.loadAll(state), LoadSource::MainFile);
    EXPECT_EQ(state.credit, 5);
    state.credit = 6;
    ASSERT_TRUE(save.write(state, {SaveKey::credit}));
    EXPECT_TRUE(std::filesystem::is_symlink(folder.main())) << "the link stays a link";
    EXPECT_EQ(readRecord(target), "[prefs]\nfirstlaunch=3\n[fakemoney]\ncredit=6\n");
    EXPECT_EQ(readText(folder.backup()), kGood) << "the backup stays beside the link";
    for (const auto& entry : std::filesystem::directory_iterator(elsewhere.path()))
        EXPECT_EQ(entry.path().filename(), "keno.ini") << "no temporary file left there";
}

TEST(SaveFileLinks, ALinkToNothingLoadsTheBackupAndKeepsIt) {
    Folder folder;
    testing_support::TempFolder elsewhere;
    const std::string target = elsewhere.string() + "/unplugged/keno.ini";
    ASSERT_EQ(::symlink(target.c_str(), folder.main().c_str()), 0);
    writeText(folder.backup(), kOlder);
    platform::os::PosixFileIo io;
    GameState state;
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE("start " + std::to_string(start + 1));
        SaveFile save(io, folder.temp.string());
        EXPECT_EQ(save.loadAll(state), LoadSource::BackupFile);
        EXPECT_EQ(state.credit, 3);
        EXPECT_FALSE(save.notice().empty());
        state.credit = 4;
        EXPECT_FALSE(save.write(state, {SaveKey::credit})) << "its folder is not there";
        EXPECT_EQ(readText(folder.backup()), kOlder) << "the backup is never replaced";
        EXPECT_TRUE(std::filesystem::is_symlink(folder.main()));
    }
}

TEST(SaveFileLinks, PipesAndDevicesAreNeverReadAndNeverWait) {
    const struct {
        const char* name;
        bool mainIsPipe, backupIsPipe, mainLinksToDevice;
        LoadSource source;
        const char* setAsideAs;
    } cases[] = {
        {"savedata.ini is a pipe", true, false, false, LoadSource::BackupFile,
         "savedata.ini.unreadable-1"},
        {"the backup is a pipe", false, true, false, LoadSource::BackupFile, nullptr},
        {"savedata.ini links to a device", false, false, true, LoadSource::BackupFile,
         "savedata.ini.unreadable-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Folder folder;
        if (c.mainIsPipe)
            ASSERT_EQ(::mkfifo(folder.main().c_str(), 0600), 0);
        else if (c.mainLinksToDevice)
            ASSERT_EQ(::symlink("/dev/zero", folder.main().c_str()), 0);
        else
            writeText(folder.main(), "");
        if (c.backupIsPipe)
            ASSERT_EQ(::mkfifo(folder.backup().c_str(), 0600), 0);
        else
            writeText(folder.backup(), kOlder);
        platform::os::PosixFileIo io;
        SaveFile save(io, folder.temp.string());
        GameState state;
        const LoadSource source = save.loadAll(state); // returns: nothing waits on a writer
        if (c.backupIsPipe) {
            EXPECT_EQ(source, LoadSource::Damaged) << "an empty file and a pipe for a backup";
            continue;
        }
        EXPECT_EQ(source, c.source);
        EXPECT_EQ(state.credit, 3);
        EXPECT_TRUE(std::filesystem::exists(folder.file(c.setAsideAs)) ||
                    std::filesystem::is_symlink(folder.file(c.setAsideAs)));
        EXPECT_TRUE(std::filesystem::exists("/dev/zero")) << "what a link names is left alone";
        ASSERT_TRUE(save.write(state, {SaveKey::credit}));
        EXPECT_TRUE(std::filesystem::is_regular_file(folder.main()));
    }
}

} // namespace
