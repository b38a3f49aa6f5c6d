// savedata.ini: the durable mirror of the saved GameState variables.
//
// The file is read in full once, at start-up; afterwards every event that changes saved values
// writes exactly its keys, in its order, in one atomic commit, sealed (state/SaveSeal.hpp) so
// that the next start can tell a file written whole from a damaged one. A commit that fails
// leaves the old file as it was; play goes on from GameState and the next commit writes the
// current values.
//
// Beside the file live savedata.ini.<process>.tmp (a commit in progress; found at load, it is
// deleted and never read), savedata.ini.bak (a copy of the last file that loaded whole, taken at
// start-up and read only when savedata.ini exists but cannot be used), and any file the game
// could not use, set aside as savedata.ini.damaged-N or savedata.ini.unreadable-N and never
// deleted. When savedata.ini is a link, the file it names is read and replaced in its own
// folder; only regular files are ever read.
#pragma once

#include "platform/Log.hpp"
#include "state/GameState.hpp"

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {
class FileIo;
}

namespace state {

// The 33 saved keys, in the order the whole file is loaded.
// clang-format off
enum class SaveKey {
    denom, music, theme, speedpick, firstlaunch,
    credit, overall, wins, losses, bonuscredits, bonuswins, bonuslosses, bonus4, bestwin, zerohits,
    ball2, ball3, ball4, ball5, ball6, ball7, ball8, ball9, ball10,
    ball10games, ball10h0, ball10h4, ball10h5, ball10h6, ball10h7, ball10h8, ball10h9, ball10h10,
};
// clang-format on

inline constexpr int kSaveKeyCount = 33;

inline constexpr std::string_view kSaveFileName = "savedata.ini";
inline constexpr std::string_view kBackupFileName = "savedata.ini.bak";

// A file larger than this is not one the game wrote; it is treated as damaged.
inline constexpr std::size_t kMaxSaveFileBytes = std::size_t{64} << 20;

std::string_view sectionOf(SaveKey key); // "prefs", "fakemoney" or "stats"
std::string_view nameOf(SaveKey key);    // the key as spelled in the file
double& valueOf(GameState& state, SaveKey key);
double valueOf(const GameState& state, SaveKey key);

// The key for the net result of `spots` spots (ball2 .. ball10), and for 10-spot games won
// with `hits` hits (ball10h4 .. ball10h10).
SaveKey ballNetKey(int spots);
SaveKey ball10HitsKey(int hits);

// Where loadAll found the values it read.
enum class LoadSource {
    MainFile,   // savedata.ini (copied to savedata.ini.bak when the game's seal shows it whole)
    BackupFile, // savedata.ini could not be used (damaged, unreadable, a link to nothing)
    NoFile,     // no savedata.ini: a new player, everything reads 0; a backup is not used
    Damaged,    // savedata.ini could not be used and no usable backup exists: everything reads 0
};

class SaveFile {
public:
    // The file lives in `folder` (which must exist) as savedata.ini; all file access goes
    // through `io`. Problems with the file go to `log`, one line each: what loadAll found wrong
    // in the file it read, and a commit that fails (once, until a commit succeeds again).
    SaveFile(platform::FileIo& io, std::string folder, platform::Log log = {});
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    // Reads the 33 keys into `state`; a missing file, section, key or unreadable value reads 0.
    // Removes stale temporary files first. A file that is damaged (empty, all zero bytes, cut
    // short, not text, none of the game's keys) or cannot be read is set aside and the backup
    // read instead; a file the game sealed and nothing changed since replaces the backup (a
    // failure there is only logged).
    LoadSource loadAll(GameState& state);

    // What the player is told about the file at this start, in one line for the screen; empty
    // when all is well. The log has the details.
    const std::string& notice() const;

    // Writes each key's current value in the given order as one atomic commit. Returns false
    // when the commit failed; the old file is then untouched and nothing else happens. The keys
    // stay set in the working copy of the file, so the next commit that succeeds carries them.
    // A value that is not finite (a fault elsewhere) is never written; its key keeps its text.
    bool write(const GameState& state, std::span<const SaveKey> keys);
    bool write(const GameState& state, std::initializer_list<SaveKey> keys) {
        return write(state, std::span<const SaveKey>(keys.begin(), keys.size()));
    }

    const std::string& path() const { return path_; }
    // What went wrong in the last commit, for a log: why it failed, or, for one that succeeded,
    // that the folder could not be flushed after the rename. Empty when nothing went wrong.
    std::error_code lastError() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string path_;
};

} // namespace state
