#include "CrashPointScenario.hpp"

#include "SaveEvents.hpp"
#include "platform/Random.hpp"
#include "state/AtomicWrite.hpp"
#include "state/IniDocument.hpp"
#include "state/SaveFile.hpp"
#include "state/SaveSeal.hpp"
#include "state/Startup.hpp"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace save_tests {

using state::GameState;
using state::SaveKey;

namespace {

using namespace std::string_literals;
using Keys = std::vector<SaveKey>;

// Left by an older version: a BOM, CRLF, comments, an unknown key with an inline comment, an
// unknown section holding one of our key names, a NUL line, a duplicate key, no theme, speed or
// launch count, no [stats], and a balance low enough for the grant at the next START.
const std::string kOlderFile = "\xEF\xBB\xBF; Surge Keno 1.4\r\n"
                               "[prefs]\r\n"
                               "denom=25\r\n"
                               "music=2\r\n"
                               "language=fr ; chosen in 1.4\r\n"
                               "\r\n"
                               "[window]\r\n"
                               "credit=999\r\n"
                               "size=1280x720\r\n"
                               "[fakemoney]\r\n"
                               "credit=4.5\r\n"
                               "credit=7\r\n"
                               "wins=3\r\n"
                               "overall=-95.5\r\n"
                               "# statistics follow\r\n"s;

// A commit cut short before its rename: never confirmed, so never to be read.
const std::string kStaleTemporary = "[prefs]\r\ndenom=25\r\n[fakemoney]\r\ncredit=1000000\r\n";
const std::string kStaleBackupTemporary = "[fakemoney]\r\ncredit=5";
// The copy an earlier start took: older than the file.
const std::string kOlderBackup = "[prefs]\r\ndenom=5\r\n[fakemoney]\r\ncredit=250\r\n";

constexpr std::uint64_t kEventSeed = 20240611;
constexpr std::uint64_t kRandomSeed = 7;

bool contains(const Keys& keys, SaveKey key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

struct EventKind {
    const char* name;
    bool (*matches)(const GameState& before, const GameState& after, const Keys& keys);
};

// In this order: the grant needs the start's low balance, before a win or the first visit
// raises it.
const EventKind kEventKinds[] = {
    {"START with the low-credit grant",
     [](const GameState& before, const GameState& after, const Keys& keys) {
         return keys == Keys{SaveKey::credit} && after.credit > before.credit;
     }},
    {"a preference",
     [](const GameState&, const GameState&, const Keys& keys) {
         return keys.size() == 1 && (keys[0] == SaveKey::denom || keys[0] == SaveKey::music ||
                                     keys[0] == SaveKey::theme || keys[0] == SaveKey::speedpick);
     }},
    {"a won 10-spot game (16 keys)",
     [](const GameState&, const GameState&, const Keys& keys) {
         return contains(keys, SaveKey::ball10h4);
     }},
    {"a lost game",
     [](const GameState&, const GameState&, const Keys& keys) {
         return !keys.empty() && keys[0] == SaveKey::losses && !contains(keys, SaveKey::ball10h0);
     }},
    {"the first visit to the statistics screen",
     [](const GameState&, const GameState&, const Keys& keys) {
         return keys == Keys{SaveKey::firstlaunch, SaveKey::credit};
     }},
    {"START",
     [](const GameState& before, const GameState& after, const Keys& keys) {
         return keys == Keys{SaveKey::credit} && after.credit < before.credit;
     }},
    {"a lost 10-spot game", [](const GameState&, const GameState&,
                               const Keys& keys) { return contains(keys, SaveKey::ball10h0); }},
    {"a won game with fewer spots",
     [](const GameState&, const GameState&, const Keys& keys) {
         return keys.size() > 1 && keys[0] == SaveKey::credit && !contains(keys, SaveKey::ball10h4);
     }},
};

std::string pathIn(const std::string& folder, std::string_view name) {
    return folder + (folder.ends_with('/') ? "" : "/") + std::string(name);
}

GameState valuesIn(const std::optional<std::string>& text) {
    GameState values;
    if (!text)
        return values;
    const state::IniDocument document(*text);
    for (int i = 0; i < state::kSaveKeyCount; ++i) {
        const auto key = static_cast<SaveKey>(i);
        state::valueOf(values, key) =
            document.number(state::sectionOf(key), state::nameOf(key)).value_or(0.0);
    }
    return values;
}

void runProgram(CommitTracker& io, const std::string& folder, bool playEvents) {
    state::SaveFile save(io, folder);
    GameState state;
    struct Watching {
        CommitTracker& io;
        ~Watching() { io.watch(nullptr); }
    } watching{io};
    io.watch(&state);
    platform::Random random;
    state::runStartup(state, save, random, kRandomSeed);
    if (!playEvents)
        return;

    std::uint64_t index = 0;
    for (const EventKind& kind : kEventKinds) {
        const std::uint64_t giveUp = index + 10000;
        GameState next;
        Keys keys;
        do {
            if (index == giveUp)
                throw std::runtime_error(std::string("no modelled event is ") + kind.name);
            next = state;
            keys = playSaveEvent(next, kEventSeed, index++);
        } while (!kind.matches(state, next, keys));
        state = next;
        save.write(state, keys);
    }
}

const char* sourceName(state::LoadSource source) {
    switch (source) {
    case state::LoadSource::MainFile:
        return "savedata.ini";
    case state::LoadSource::BackupFile:
        return "the backup";
    case state::LoadSource::NoFile:
        return "no file (a new player)";
    case state::LoadSource::Damaged:
        return "nothing (savedata.ini and the backup damaged)";
    }
    return "?";
}

} // namespace

std::vector<ScenarioStart> scenarioStarts() {
    return {
        {"an older version's folder",
         {{std::string(state::kSaveFileName), kOlderFile},
          {std::string(state::kSaveFileName) + ".tmp", kStaleTemporary},
          {std::string(state::kBackupFileName), kOlderBackup},
          {std::string(state::kBackupFileName) + ".tmp", kStaleBackupTemporary}}},
        {"a new player's empty folder", {}},
    };
}

CommitTracker::CommitTracker(platform::FileIo& inner, const std::string& folder,
                             const FolderFiles& start)
    : inner_(inner), main_(pathIn(folder, state::kSaveFileName)), temporary_(main_ + ".tmp") {
    const auto file = start.find(std::string(state::kSaveFileName));
    texts_.push_back(file == start.end() ? std::nullopt : std::optional(file->second));
    states_.push_back(valuesIn(texts_[0]));
}

std::size_t CommitTracker::commitsAfter(std::size_t calls) const {
    return static_cast<std::size_t>(std::count_if(commitEnds_.begin(), commitEnds_.end(),
                                                  [&](std::size_t end) { return end <= calls; }));
}

std::error_code CommitTracker::counted(Op op, std::error_code result) {
    calls_.push_back(op);
    if (afterEachCall)
        afterEachCall();
    return result;
}

std::error_code CommitTracker::openWrite(const std::string& path, platform::FileHandle& file) {
    const std::error_code result = inner_.openWrite(path, file);
    if (!result && path == temporary_) {
        if (live_ == nullptr)
            throw std::logic_error("a commit before the tracker was shown the game's record");
        states_.push_back(*live_);
        texts_.emplace_back(std::string());
        commitFile_ = file.value;
    }
    return counted(Op::OpenWrite, result);
}

std::error_code CommitTracker::write(platform::FileHandle file, std::span<const char> data,
                                     std::size_t& written) {
    const std::error_code result = inner_.write(file, data, written);
    if (!result && commitFile_ == file.value)
        texts_.back()->append(data.data(), written);
    return counted(Op::Write, result);
}

std::error_code CommitTracker::flush(platform::FileHandle file) {
    return counted(Op::Flush, inner_.flush(file));
}

std::error_code CommitTracker::close(platform::FileHandle file) {
    if (commitFile_ == file.value)
        commitFile_.reset();
    return counted(Op::Close, inner_.close(file));
}

std::error_code CommitTracker::rename(const std::string& from, const std::string& to) {
    const std::error_code result = inner_.rename(from, to);
    if (!result && from == temporary_ && to == main_)
        renamed_ = true;
    return counted(Op::Rename, result);
}

std::error_code CommitTracker::flushFolder(const std::string& folder) {
    const std::error_code result = inner_.flushFolder(folder);
    if (renamed_) {
        commitEnds_.push_back(calls_.size() + 1); // this call included
        renamed_ = false;
    }
    return counted(Op::FlushFolder, result);
}

std::error_code CommitTracker::unlink(const std::string& path) {
    return counted(Op::Unlink, inner_.unlink(path));
}

std::error_code CommitTracker::readFile(const std::string& path, std::size_t maxBytes,
                                        std::string& bytes) {
    return counted(Op::ReadFile, inner_.readFile(path, maxBytes, bytes));
}

bool CommitTracker::exists(const std::string& path) {
    const bool found = inner_.exists(path);
    counted(Op::Exists, {});
    return found;
}

void runScenario(CommitTracker& io, const std::string& folder) {
    runProgram(io, folder, true);
    runProgram(io, folder, false);
}

std::optional<std::string> problemAfterCrash(platform::FileIo& io, const std::string& folder,
                                             const CommitTracker& run, std::size_t committed) {
    const std::string which = " (" + std::to_string(committed) + " commits done)";
    const auto& states = run.states();
    const auto& texts = run.texts();
    const bool inFlight = committed + 1 < states.size();

    state::SaveFile save(io, folder);
    GameState found;
    const state::LoadSource source = save.loadAll(found);
    if (source != state::LoadSource::MainFile &&
        !(source == state::LoadSource::NoFile && !texts[committed]))
        return std::string("loaded from ") + sourceName(source) + which;
    if (!sameSavedValues(found, states[committed]) &&
        !(inFlight && sameSavedValues(found, states[committed + 1])))
        return "neither the last commit's values nor those in flight" + which +
               "; against the last: " + savedDifferences(found, states[committed]);

    const std::string main = pathIn(folder, state::kSaveFileName);
    if (source == state::LoadSource::MainFile) {
        std::string text;
        std::string backup;
        if (io.readFile(main, state::kMaxSaveFileBytes, text))
            return "savedata.ini cannot be read again" + which;
        const std::vector<std::string> foreign = foreignLines(text);
        const auto keptFrom = [&](std::size_t commit) {
            return commit < texts.size() && texts[commit] &&
                   foreignLines(*texts[commit]) == foreign;
        };
        if (!keptFrom(committed) && !keptFrom(committed + 1))
            return "a line that is not the game's changed" + which + ":\n" + text;
        // Only a file the game sealed replaces the backup; an older version's file leaves it.
        const bool whole = state::inspect(text).condition == state::FileCondition::Whole;
        if (whole && (io.readFile(pathIn(folder, state::kBackupFileName), state::kMaxSaveFileBytes,
                                  backup) ||
                      backup != text))
            return "the backup is not a copy of the file loaded" + which;
    }
    for (const std::string& temporary :
         {main + ".tmp", pathIn(folder, state::kBackupFileName) + ".tmp"}) {
        if (io.exists(temporary))
            return temporary + " was left after the load" + which;
    }
    return std::nullopt;
}

} // namespace save_tests
