// Files read from a real file system and written only in memory: a run that must show the
// player's own record without changing anything on disk (a screenshot) plays on it.
#pragma once

#include "platform/FileIo.hpp"

#include <map>
#include <optional>
#include <string>

namespace platform {

// Reads go to `base` until this run writes, renames or removes the name; from then on the
// name holds what this run left there. Nothing reaches `base` but readFile and exists. Every
// call succeeds as it would on a healthy disk; flushes have nothing to do.
class OverlayFileIo final : public FileIo {
public:
    explicit OverlayFileIo(FileIo& base) : base_(base) {}

    std::error_code openWrite(const std::string& path, FileHandle& file) override;
    std::error_code write(FileHandle file, std::span<const char> data,
                          std::size_t& written) override;
    std::error_code flush(FileHandle file) override;
    std::error_code close(FileHandle file) override;
    std::error_code rename(const std::string& from, const std::string& to) override;
    std::error_code flushFolder(const std::string& folder) override;
    std::error_code unlink(const std::string& path) override;
    std::error_code readFile(const std::string& path, std::size_t maxBytes,
                             std::string& bytes) override;
    bool exists(const std::string& path) override;

private:
    // What this run left under a name: its content, or nothing for a name it removed.
    std::map<std::string, std::optional<std::string>> files_;
    std::map<std::intptr_t, std::string> open_; // handle: the path it writes
    std::intptr_t nextHandle_ = 1;
    FileIo& base_;
};

} // namespace platform
