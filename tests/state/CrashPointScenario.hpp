// The two program runs both crash-point suites cut short, a FileIo wrapper that follows their
// commits, and the check of a save folder after a crash.
//
// The first run goes through the real start-up (load, stale temporary removal, backup, default
// preferences) and then makes one commit of each kind the game makes, from the modelled save
// events: the low-credit grant at START, a preference, a won 10-spot game (16 keys), a lost
// game, the first visit to the statistics screen, a plain START charge, a lost 10-spot game and
// a won game with fewer spots. The second run is a program restart: load, backup and the launch
// counter. Everything is deterministic, so every run makes the same calls in the same order.
#pragma once

#include "SaveTestSupport.hpp"
#include "platform/FileIo.hpp"
#include "state/GameState.hpp"

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace save_tests {

// A save folder's files by name (savedata.ini, savedata.ini.tmp, ...) and their bytes.
using FolderFiles = std::map<std::string, std::string>;

struct ScenarioStart {
    const char* name;
    FolderFiles files;
};

// The folders the scenario starts from: the one an older version left (a file with lines that
// are not ours, CRLF, a BOM, missing preferences and section, a balance below $6, beside a stale
// temporary file holding a balance that was never confirmed and an older backup), and a new
// player's empty folder.
std::vector<ScenarioStart> scenarioStarts();

// Forwards every call and follows the commits to savedata.ini: a commit begins when it opens
// savedata.ini.tmp (the game's saved values then are the state in flight) and ends when the
// folder flush after its rename returns. The scenario's commits never fail.
class CommitTracker final : public platform::FileIo {
public:
    // `folder` holds savedata.ini; `start` is what it held before the run.
    CommitTracker(platform::FileIo& inner, const std::string& folder, const FolderFiles& start);

    // The record the game saves from, for the values of each commit; nullptr once it is gone.
    void watch(const state::GameState* live) { live_ = live; }
    // Called after every call, once the tracker has counted it.
    std::function<void()> afterEachCall;

    const std::vector<Op>& calls() const { return calls_; }
    // Commits finished once the first `calls` calls were made.
    std::size_t commitsAfter(std::size_t calls) const;
    std::size_t commitsDone() const { return commitsAfter(calls_.size()); }
    // states()[i]: the saved values with commit i in place; [0]: those of the file at the start.
    const std::vector<state::GameState>& states() const { return states_; }
    // texts()[i]: the file commit i wrote; [0]: the file at the start, nullopt when there was none.
    const std::vector<std::optional<std::string>>& texts() const { return texts_; }

    std::error_code openWrite(const std::string& path, platform::FileHandle& file) override;
    std::error_code write(platform::FileHandle file, std::span<const char> data,
                          std::size_t& written) override;
    std::error_code flush(platform::FileHandle file) override;
    std::error_code close(platform::FileHandle file) override;
    std::error_code rename(const std::string& from, const std::string& to) override;
    std::error_code flushFolder(const std::string& folder) override;
    std::error_code unlink(const std::string& path) override;
    std::error_code readFile(const std::string& path, std::size_t maxBytes,
                             std::string& bytes) override;
    bool exists(const std::string& path) override;

private:
    std::error_code counted(Op op, std::error_code result);

    platform::FileIo& inner_;
    std::string main_;
    std::string temporary_;
    const state::GameState* live_ = nullptr;
    std::vector<Op> calls_;
    std::vector<std::size_t> commitEnds_; // the call count when each commit ended
    std::vector<state::GameState> states_;
    std::vector<std::optional<std::string>> texts_;
    std::optional<std::intptr_t> commitFile_; // the handle of savedata.ini.tmp while it is open
    bool renamed_ = false;                    // a commit's rename waits for its folder flush
};

// Plays both program runs on `folder` through `io`. Throws std::runtime_error if the modelled
// events offer no event of a kind the scenario needs.
void runScenario(CommitTracker& io, const std::string& folder);

// What is wrong with `folder` when the power or the program stopped with `committed` commits of
// `run` finished: a fresh SaveFile must load, from savedata.ini itself, the values of the last
// finished commit or of the one in flight (a new player's folder may still be empty before the
// first commit is in place), the lines that are not ours must be those of one of those two files,
// and afterwards no temporary file may be left and the backup must equal the file. Nullopt when
// nothing is wrong. The check loads through `io`, so it changes the folder the way a start would.
std::optional<std::string> problemAfterCrash(platform::FileIo& io, const std::string& folder,
                                             const CommitTracker& run, std::size_t committed);

} // namespace save_tests
