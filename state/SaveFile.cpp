#include "state/SaveFile.hpp"

#include "platform/FileIo.hpp"
#include "platform/Paths.hpp"
#include "state/AtomicWrite.hpp"
#include "state/IniDocument.hpp"
#include "state/SaveSeal.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace state {

namespace {

struct KeyInfo {
    SaveKey key;
    std::string_view section;
    std::string_view name;
    double GameState::*variable;
};

constexpr std::string_view kPrefs = "prefs";
constexpr std::string_view kMoney = "fakemoney";
constexpr std::string_view kStats = "stats";

constexpr std::array<KeyInfo, kSaveKeyCount> kKeys = {{
    {SaveKey::denom, kPrefs, "denom", &GameState::denom},
    {SaveKey::music, kPrefs, "music", &GameState::music},
    {SaveKey::theme, kPrefs, "theme", &GameState::theme},
    {SaveKey::speedpick, kPrefs, "speedpick", &GameState::speedpick},
    {SaveKey::firstlaunch, kPrefs, "firstlaunch", &GameState::firstlaunch},
    {SaveKey::credit, kMoney, "credit", &GameState::credit},
    {SaveKey::overall, kMoney, "overall", &GameState::overall},
    {SaveKey::wins, kMoney, "wins", &GameState::wins},
    {SaveKey::losses, kMoney, "losses", &GameState::losses},
    {SaveKey::bonuscredits, kMoney, "bonuscredits", &GameState::bonuscredits},
    {SaveKey::bonuswins, kMoney, "bonuswins", &GameState::bonuswins},
    {SaveKey::bonuslosses, kMoney, "bonuslosses", &GameState::bonuslosses},
    {SaveKey::bonus4, kMoney, "bonus4", &GameState::bonus4},
    {SaveKey::bestwin, kMoney, "bestwin", &GameState::bestwin},
    {SaveKey::zerohits, kMoney, "zerohits", &GameState::zerohits},
    {SaveKey::ball2, kStats, "ball2", &GameState::ball2},
    {SaveKey::ball3, kStats, "ball3", &GameState::ball3},
    {SaveKey::ball4, kStats, "ball4", &GameState::ball4},
    {SaveKey::ball5, kStats, "ball5", &GameState::ball5},
    {SaveKey::ball6, kStats, "ball6", &GameState::ball6},
    {SaveKey::ball7, kStats, "ball7", &GameState::ball7},
    {SaveKey::ball8, kStats, "ball8", &GameState::ball8},
    {SaveKey::ball9, kStats, "ball9", &GameState::ball9},
    {SaveKey::ball10, kStats, "ball10", &GameState::ball10},
    {SaveKey::ball10games, kStats, "ball10games", &GameState::ball10games},
    {SaveKey::ball10h0, kStats, "ball10h0", &GameState::ball10h0},
    {SaveKey::ball10h4, kStats, "ball10h4", &GameState::ball10h4},
    {SaveKey::ball10h5, kStats, "ball10h5", &GameState::ball10h5},
    {SaveKey::ball10h6, kStats, "ball10h6", &GameState::ball10h6},
    {SaveKey::ball10h7, kStats, "ball10h7", &GameState::ball10h7},
    {SaveKey::ball10h8, kStats, "ball10h8", &GameState::ball10h8},
    {SaveKey::ball10h9, kStats, "ball10h9", &GameState::ball10h9},
    {SaveKey::ball10h10, kStats, "ball10h10", &GameState::ball10h10},
}};

constexpr bool tableFollowsEnum() {
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        if (static_cast<std::size_t>(kKeys[i].key) != i)
            return false;
    }
    return true;
}
static_assert(tableFollowsEnum(), "kKeys must list the keys in SaveKey order");

// The record as a document, with the game's 33 keys found in one reading of it.
IniDocument recordDocument(std::string_view text) {
    static constexpr auto kNames = [] {
        std::array<std::pair<std::string_view, std::string_view>, kSaveKeyCount> names{};
        for (std::size_t i = 0; i < kKeys.size(); ++i)
            names[i] = {kKeys[i].section, kKeys[i].name};
        return names;
    }();
    IniDocument document(text);
    document.find(kNames);
    return document;
}

const KeyInfo& infoOf(SaveKey key) {
    const auto index = static_cast<std::size_t>(key);
    assert(index < kKeys.size());
    return kKeys[index];
}

// A value as the log quotes it: bytes that are not printable ASCII as \xNN, long texts cut.
std::string quoted(std::string_view text) {
    constexpr std::size_t kShown = 24;
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string out = "\"";
    for (const char c : text.substr(0, kShown)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
            out += c;
        } else {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    out += text.size() > kShown ? "\"..." : "\"";
    return out;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// What a file's lines hold beyond the values IniDocument reads: how often each of the game's
// sections and keys appears, and how many lines a NUL byte makes unreadable. Lines are told
// apart by IniDocument's reading rules.
struct LineCensus {
    std::array<int, kSaveKeyCount> keys{};
    std::array<int, 3> sections{}; // prefs, fakemoney, stats
    int nulLines = 0;
};

constexpr std::array<std::string_view, 3> kSections = {kPrefs, kMoney, kStats};

LineCensus takeCensus(std::string_view bytes) {
    LineCensus census;
    // None above the first header or after a broken one. (A flag beside a plain view: GCC's
    // optimiser takes an optional view here for one that may be read uninitialised.)
    std::string_view section;
    bool inSection = false;
    bool first = true;
    while (!bytes.empty()) {
        const std::size_t stop = std::min(bytes.find_first_of("\r\n"), bytes.size());
        std::string_view line = bytes.substr(0, stop);
        bytes.remove_prefix(stop);
        if (bytes.starts_with("\r\n"))
            bytes.remove_prefix(2);
        else if (!bytes.empty())
            bytes.remove_prefix(1);
        if (first && line.starts_with("\xEF\xBB\xBF"))
            line.remove_prefix(3);
        first = false;

        if (line.find('\0') != std::string_view::npos) {
            ++census.nulLines;
            continue;
        }
        line = trimmed(line);
        if (line.empty() || line.front() == ';' || line.front() == '#')
            continue;
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            inSection = close != std::string_view::npos;
            if (!inSection)
                continue;
            section = trimmed(line.substr(1, close - 1));
            for (std::size_t i = 0; i < kSections.size(); ++i)
                census.sections[i] += section == kSections[i] ? 1 : 0;
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!inSection || equals == std::string_view::npos)
            continue;
        const std::string_view key = trimmed(line.substr(0, equals));
        for (const KeyInfo& info : kKeys)
            if (info.section == section && info.name == key)
                ++census.keys[static_cast<std::size_t>(info.key)];
    }
    return census;
}

// One line for each thing in the file `name` (holding `bytes`, read as `document`) that keeps
// a value from being read as written.
void reportContent(const platform::Log& log, std::string_view name, std::string_view bytes,
                   const IniDocument& document) {
    const std::string file(name);
    const LineCensus census = takeCensus(bytes);
    if (census.nulLines > 0)
        log(file + ": " + std::to_string(census.nulLines) +
            (census.nulLines == 1 ? " line holds" : " lines hold") +
            " NUL bytes; they are kept but not read");
    for (std::size_t i = 0; i < kSections.size(); ++i)
        if (census.sections[i] > 1)
            log(file + ": [" + std::string(kSections[i]) + "] appears " +
                std::to_string(census.sections[i]) +
                " times; each key is read where it first appears");

    bool anyKey = false;
    for (const KeyInfo& info : kKeys) {
        const std::optional<std::string_view> text = document.value(info.section, info.name);
        if (!text)
            continue;
        anyKey = true;
        const std::string key(info.name);
        const int count = census.keys[static_cast<std::size_t>(info.key)];
        if (count > 1)
            log(file + ": " + key + " appears " + std::to_string(count) + " times in [" +
                std::string(info.section) + "]; the first is used");
        if (!parseNumber(*text))
            log(file + ": " + key + " " + quoted(*text) + " is not a number; it reads as 0");
    }
    if (!anyKey)
        log(file + " holds none of the game's keys; everything reads as 0");
}

bool allZeroBytes(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == '\0'; });
}

// The folder part of `path`, as pathIn joins them; empty for a bare name.
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string baseName(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// What a file's bytes are to the game: its condition and record, or why they are no record.
struct Reading {
    Inspection inspection;
    std::string damage; // empty when the record can be read
};

Reading readingOf(std::string_view bytes) {
    Reading reading{inspect(bytes), {}};
    if (bytes.empty())
        reading.damage = "is empty";
    else if (allZeroBytes(bytes))
        reading.damage = "holds only zero bytes";
    else if (reading.inspection.condition == FileCondition::CutShort)
        reading.damage = "is cut short: it ends before the seal the game writes last";
    else if (reading.inspection.condition == FileCondition::NotText)
        reading.damage = "is not a save file: " + reading.inspection.problem;
    else if (reading.inspection.condition != FileCondition::Whole &&
             takeCensus(reading.inspection.record).keys == std::array<int, kSaveKeyCount>{})
        reading.damage = "holds none of the game's keys"; // text, but not the game's
    return reading;
}

// Why a file that is there could not be read.
std::string unreadableWhy(std::error_code error) {
    if (error == std::errc::file_too_large)
        return "is larger than any file the game writes";
    if (error == platform::notARegularFile())
        return "is not a regular file (a pipe, a device or a folder)";
    return "cannot be read (" + error.message() + ")";
}

} // namespace

std::string_view sectionOf(SaveKey key) { return infoOf(key).section; }
std::string_view nameOf(SaveKey key) { return infoOf(key).name; }
double& valueOf(GameState& state, SaveKey key) { return state.*(infoOf(key).variable); }
double valueOf(const GameState& state, SaveKey key) { return state.*(infoOf(key).variable); }

SaveKey ballNetKey(int spots) {
    assert(spots >= 2 && spots <= 10);
    return static_cast<SaveKey>(static_cast<int>(SaveKey::ball2) + spots - 2);
}

SaveKey ball10HitsKey(int hits) {
    assert(hits >= 4 && hits <= 10);
    return static_cast<SaveKey>(static_cast<int>(SaveKey::ball10h4) + hits - 4);
}

struct SaveFile::Impl {
    Impl(platform::FileIo& files, std::string saveFolder, platform::Log lines)
        : io(files), folder(std::move(saveFolder)),
          mainPath(platform::joinPath(folder, kSaveFileName)),
          backupPath(platform::joinPath(folder, kBackupFileName)), log(std::move(lines)),
          commitPath(platform::joinPath(folder, kSaveFileName)), commitFolder(folder) {}

    platform::FileIo& io;
    std::string folder;
    std::string mainPath;
    std::string backupPath;
    platform::Log log;
    IniDocument document;       // the record as the next commit writes it, without the seal
    std::string commitPath;     // savedata.ini, or the file it links to
    std::string commitFolder;   // the folder that holds commitPath
    bool commitsAllowed = true; // false when a file that could not be read stands in the way
    std::string notice;         // what the player is told about the file, one line
    std::error_code lastError;
    bool commitsFailing = false;    // the last commit failed, and the log has said so
    bool folderFlushLogged = false; // once a run is enough: nothing the player can do about it
    std::array<bool, kSaveKeyCount> nonFiniteLogged{};

    void report(std::string_view line) const {
        if (log)
            log(line);
    }

    // The record in the backup when it holds one, else nullopt.
    std::optional<std::string> readBackup() {
        std::string bytes;
        if (io.readFile(backupPath, kMaxSaveFileBytes, bytes))
            return std::nullopt;
        Reading reading = readingOf(bytes);
        if (!reading.damage.empty())
            return std::nullopt;
        return std::move(reading.inspection.record);
    }

    // Commits that never reached their rename, of any process: never confirmed, so thrown away
    // unread. Only the game's own temporary names are touched.
    void removeStaleTemporaries(const std::string& inFolder, const std::string& of) {
        std::vector<std::string> names;
        if (io.listFolder(inFolder, names))
            names = {baseName(io.temporaryPathFor(platform::joinPath(inFolder, of))), of + ".tmp"};
        for (const std::string& name : names)
            if (isTemporaryOf(name, of) && io.exists(platform::joinPath(inFolder, name)))
                io.unlink(platform::joinPath(inFolder, name));
    }

    // `of`.tmp, or `of`.<process number>.tmp.
    static bool isTemporaryOf(std::string_view name, std::string_view of) {
        constexpr std::string_view kTmp = ".tmp";
        if (!name.starts_with(of) || !name.ends_with(kTmp) || name.size() < of.size() + kTmp.size())
            return false;
        std::string_view middle = name.substr(of.size(), name.size() - of.size() - kTmp.size());
        if (middle.empty())
            return true;
        if (middle.front() != '.' || middle.size() == 1)
            return false;
        middle.remove_prefix(1);
        return std::all_of(middle.begin(), middle.end(),
                           [](char c) { return c >= '0' && c <= '9'; });
    }

    // Moves `path` out of the way of the commits under a name that says why
    // (savedata.ini.damaged-1, -2, ...), never over anything. The new name, or empty when the
    // file could not be moved.
    std::string setAside(const std::string& path, std::string_view why) {
        for (int n = 1; n <= 999; ++n) {
            const std::string aside = path + "." + std::string(why) + "-" + std::to_string(n);
            if (io.exists(aside))
                continue;
            return io.rename(path, aside) ? std::string() : aside;
        }
        return {};
    }

    // savedata.ini could not be used: `why` it could not. It is set aside (so that no commit
    // replaces it) and the backup is read in its place when it holds a record. What a link names
    // is moved aside in its own folder when it is a file; a link to anything else (a pipe, a
    // device) is itself moved aside, and the commits then write a file of their own.
    LoadSource replaceWithBackup(const std::string& why, std::string_view kind,
                                 bool notAFile = false) {
        const std::string file(kSaveFileName);
        if (notAFile && commitPath != mainPath) {
            commitPath = mainPath;
            commitFolder = folder;
        }
        const std::string aside = setAside(commitPath, kind);
        std::optional<std::string> backup = readBackup();
        const std::string keptAs =
            aside.empty() ? "; it could not be moved aside, so nothing is saved this run"
                          : "; it is kept as " + baseName(aside);
        if (aside.empty())
            commitsAllowed = false;
        if (backup) {
            document = recordDocument(*backup);
            report(file + " " + why + keptAs + "; loaded " + std::string(kBackupFileName));
            if (log)
                reportContent(log, kBackupFileName, *backup, document);
        } else {
            document = IniDocument();
            report(file + " " + why + keptAs + ", and there is no usable " +
                   std::string(kBackupFileName) + "; everything reads as 0, as for a new player");
        }
        // One short line, to fit between the title's buttons; the log says where the file went.
        if (aside.empty())
            notice = "Your save file could not be read: nothing is saved this run.";
        else if (kind == "damaged")
            notice = backup ? "Your save file was damaged, so its last good copy was loaded."
                            : "Your save file was damaged and had no copy: a new record starts.";
        else
            notice = backup ? "Your save file could not be read; its last copy was loaded."
                            : "Your save file could not be read: a new record starts.";
        return backup ? LoadSource::BackupFile : LoadSource::Damaged;
    }
};

SaveFile::SaveFile(platform::FileIo& io, std::string folder, platform::Log log)
    : impl_(std::make_unique<Impl>(io, folder, std::move(log))),
      path_(platform::joinPath(folder, kSaveFileName)) {}

SaveFile::~SaveFile() = default;

std::error_code SaveFile::lastError() const { return impl_->lastError; }

LoadSource SaveFile::loadAll(GameState& state) {
    Impl& impl = *impl_;
    platform::FileIo& io = impl.io;
    const std::string file(kSaveFileName);
    impl.notice.clear();
    impl.commitsAllowed = true;

    // A link is followed: commits replace the file it names, in that file's folder.
    const std::optional<std::string> target = io.linkTarget(path_);
    impl.commitPath = target.value_or(path_);
    impl.commitFolder = target ? folderOf(*target) : impl.folder;
    impl.removeStaleTemporaries(impl.folder, file);
    impl.removeStaleTemporaries(impl.folder, std::string(kBackupFileName));
    if (target)
        impl.removeStaleTemporaries(impl.commitFolder, baseName(*target));

    LoadSource source = LoadSource::MainFile;
    std::string bytes;
    const std::error_code readError = io.readFile(impl.commitPath, kMaxSaveFileBytes, bytes);
    if (readError == std::errc::no_such_file_or_directory && target) {
        // The file a link names is gone (a drive not plugged in, a folder moved): the backup
        // stands in, untouched, and commits try the link's target.
        std::optional<std::string> backup = impl.readBackup();
        impl.document = backup ? recordDocument(*backup) : IniDocument();
        source = backup ? LoadSource::BackupFile : LoadSource::NoFile;
        impl.report(file + " is a link to " + *target + ", which does not exist; " +
                    (backup ? "loaded " + std::string(kBackupFileName) + ", which is kept as it is"
                            : "everything reads as 0, as for a new player"));
        impl.notice = backup ? "Your save file points to a missing file; its copy was loaded."
                             : "Your save file points to a missing file: a new record starts.";
    } else if (readError == std::errc::no_such_file_or_directory) {
        // Also when a backup exists: the player may have deleted the file to start over.
        source = LoadSource::NoFile;
        impl.document = IniDocument();
    } else if (readError) {
        source = impl.replaceWithBackup(unreadableWhy(readError), "unreadable",
                                        readError == platform::notARegularFile());
    } else if (Reading reading = readingOf(bytes); !reading.damage.empty()) {
        source = impl.replaceWithBackup(reading.damage, "damaged");
    } else {
        impl.document = recordDocument(reading.inspection.record);
        if (impl.log)
            reportContent(impl.log, kSaveFileName, reading.inspection.record, impl.document);
        if (reading.inspection.condition == FileCondition::Edited)
            impl.report(file + " was changed outside the game since it was last saved; it is read "
                               "as it stands");
        // Only a file the game sealed and nothing changed since replaces the backup.
        if (reading.inspection.condition == FileCondition::Whole) {
            const CommitOutcome copied = replaceAtomically(io, impl.folder, impl.backupPath, bytes);
            if (!copied.replaced)
                impl.report(std::string(kBackupFileName) + " cannot be written (" +
                            copied.error.message() + "); this run keeps no backup");
        }
    }

    for (const KeyInfo& info : kKeys)
        state.*info.variable = impl.document.number(info.section, info.name).value_or(0.0);
    return source;
}

const std::string& SaveFile::notice() const { return impl_->notice; }

bool SaveFile::write(const GameState& state, std::span<const SaveKey> keys) {
    for (const SaveKey key : keys) {
        const KeyInfo& info = infoOf(key);
        const double value = state.*info.variable;
        if (std::isfinite(value)) {
            impl_->document.setNumber(info.section, info.name, value);
        } else if (!std::exchange(impl_->nonFiniteLogged[static_cast<std::size_t>(key)], true)) {
            impl_->report(std::string(kSaveFileName) + ": " + std::string(info.name) +
                          " is not a finite number in play; the file keeps its last value");
        }
    }
    if (!impl_->commitsAllowed)
        return false; // a file that could not be read or moved must not be written over
    const CommitOutcome outcome = replaceAtomically(
        impl_->io, impl_->commitFolder, impl_->commitPath, sealed(impl_->document.text()));
    impl_->lastError = outcome.error;
    if (!outcome.replaced) {
        if (!std::exchange(impl_->commitsFailing, true))
            impl_->report(std::string(kSaveFileName) + " cannot be saved in " + impl_->folder +
                          " (" + outcome.error.message() +
                          "); play goes on, and nothing is saved until it can be");
    } else {
        if (std::exchange(impl_->commitsFailing, false))
            impl_->report(std::string(kSaveFileName) + " is saved again");
        if (outcome.error && !std::exchange(impl_->folderFlushLogged, true))
            impl_->report(std::string(kSaveFileName) + " was saved, but its folder could not be " +
                          "flushed (" + outcome.error.message() +
                          "); a power cut could still undo a change");
    }
    return outcome.replaced;
}

} // namespace state
