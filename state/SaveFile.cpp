#include "state/SaveFile.hpp"

#include "platform/FileIo.hpp"
#include "state/AtomicWrite.hpp"
#include "state/IniDocument.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <optional>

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

const KeyInfo& infoOf(SaveKey key) {
    const auto index = static_cast<std::size_t>(key);
    assert(index < kKeys.size());
    return kKeys[index];
}

std::string pathIn(const std::string& folder, std::string_view name) {
    std::string path = folder;
    if (!path.empty() && path.back() != '/' && path.back() != '\\')
        path += '/';
    path += name;
    return path;
}

// What power loss does to a file that was not flushed: ext4's delayed allocation leaves it
// empty, NTFS can leave its length with zeros for content. A file with a NUL byte in one line
// among good ones is not damaged; that line is kept and skipped.
bool looksDamaged(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == '\0'; });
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
    platform::FileIo& io;
    std::string folder;
    std::string backupPath;
    IniDocument document; // the working copy of the file: what the next commit writes
    std::error_code lastError;

    // The file at `path` when it can be used, else nullopt (missing, damaged or unreadable).
    std::optional<std::string> readUsable(const std::string& path) {
        std::string bytes;
        if (io.readFile(path, kMaxSaveFileBytes, bytes) || looksDamaged(bytes))
            return std::nullopt;
        return bytes;
    }
};

SaveFile::SaveFile(platform::FileIo& io, std::string folder)
    : impl_(std::make_unique<Impl>(Impl{io, folder, pathIn(folder, kBackupFileName), {}, {}})),
      path_(pathIn(folder, kSaveFileName)) {}

SaveFile::~SaveFile() = default;

std::error_code SaveFile::lastError() const { return impl_->lastError; }

LoadSource SaveFile::loadAll(GameState& state) {
    platform::FileIo& io = impl_->io;
    // A temporary file is a commit that never reached its rename: whatever it holds was never
    // confirmed, so it is thrown away unread.
    for (const std::string& stale :
         {temporaryPathFor(path_), temporaryPathFor(impl_->backupPath)}) {
        if (io.exists(stale))
            io.unlink(stale);
    }

    LoadSource source = LoadSource::MainFile;
    std::string bytes;
    const std::error_code readError = io.readFile(path_, kMaxSaveFileBytes, bytes);
    if (readError == std::errc::no_such_file_or_directory) {
        // Also when a backup exists: the player may have deleted the file to start over.
        source = LoadSource::NoFile;
        impl_->document = IniDocument();
    } else if (!readError && !looksDamaged(bytes)) {
        impl_->document = IniDocument(bytes);
        replaceAtomically(io, impl_->folder, impl_->backupPath, bytes);
    } else if (const std::optional<std::string> backup = impl_->readUsable(impl_->backupPath)) {
        source = LoadSource::BackupFile;
        impl_->document = IniDocument(*backup);
    } else {
        source = LoadSource::Damaged;
        impl_->document = IniDocument();
    }

    for (const KeyInfo& info : kKeys)
        state.*info.variable = impl_->document.number(info.section, info.name).value_or(0.0);
    return source;
}

bool SaveFile::write(const GameState& state, std::span<const SaveKey> keys) {
    for (const SaveKey key : keys) {
        const KeyInfo& info = infoOf(key);
        const double value = state.*info.variable;
        if (std::isfinite(value))
            impl_->document.setNumber(info.section, info.name, value);
    }
    const CommitOutcome outcome =
        replaceAtomically(impl_->io, impl_->folder, path_, impl_->document.text());
    impl_->lastError = outcome.error;
    return outcome.replaced;
}

} // namespace state
