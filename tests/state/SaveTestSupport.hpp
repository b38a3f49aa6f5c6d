// Helpers shared by the save-file suites: a FileIo wrapper that records and breaks calls, file
// text helpers, and an independent reading of which lines of a save file are the game's own.
#pragma once

#include "platform/FileIo.hpp"
#include "state/GameState.hpp"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace save_tests {

enum class Op { OpenWrite, Write, Flush, Close, Rename, FlushFolder, Unlink, ReadFile, Exists };

const char* opName(Op op);

// A failure armed on one call: the call of `op` that comes after `skip` more calls of it fails.
struct Fault {
    Op op = Op::Write;
    int skip = 0;
    std::error_code error;
    // For Write: the call first writes half of what it was given, then reports `error`, the way
    // a disk that fills up mid-write behaves. With no error, it reports success and no bytes.
    bool partial = false;
};

// Forwards to a real FileIo, recording every call and the bytes of every file renamed into
// place; can fail armed calls and cut every write short.
class ScriptedFileIo final : public platform::FileIo {
public:
    explicit ScriptedFileIo(platform::FileIo& inner) : inner_(inner) {}

    void arm(Fault fault) { faults_.push_back(fault); }
    void disarm() { faults_.clear(); }
    // Each write call passes on at most this many bytes (a legal short write).
    void limitWritesTo(std::size_t bytes) { writeLimit_ = bytes; }

    int calls(Op op) const;
    // The content of each file renamed onto a path ending in `name`, oldest first.
    std::vector<std::string> commitsTo(const std::string& name) const;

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
    std::optional<Fault> due(Op op);

    platform::FileIo& inner_;
    std::vector<Fault> faults_;
    std::size_t writeLimit_ = SIZE_MAX;
    std::map<Op, int> calls_;
    std::map<std::intptr_t, std::string> openPaths_;
    std::map<std::string, std::string> written_; // path -> bytes written since it was opened
    std::vector<std::pair<std::string, std::string>> renamed_; // target, content
};

std::optional<std::string> readText(const std::string& path);
void writeText(const std::string& path, const std::string& bytes);
// The record a save file holds: its text without the game's first line and seal.
std::optional<std::string> readRecord(const std::string& path);

// The lines of `text` with their endings (LF, CRLF or a lone CR), minus the first occurrence of
// each of the 33 saved keys inside its own section and minus the game's first line and seal:
// the lines a commit must never touch.
// Written apart from the game's reader, as a check on it.
std::vector<std::string> foreignLines(const std::string& text);

// The 33 saved values of both states are the same, bit for bit.
bool sameSavedValues(const state::GameState& a, const state::GameState& b);
// The saved values that differ, for a failure message.
std::string savedDifferences(const state::GameState& actual, const state::GameState& expected);

} // namespace save_tests
