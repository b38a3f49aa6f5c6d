// Files kept in memory: the save file's commits without a disk, for measuring the game alone.
#pragma once

#include "platform/FileIo.hpp"

#include <map>
#include <string>

namespace bench {

// Every call succeeds at once; flushes do nothing. Handles index the open files.
class MemoryFiles final : public platform::FileIo {
public:
    std::error_code openWrite(const std::string& path, platform::FileHandle& file) override;
    std::error_code write(platform::FileHandle file, std::span<const char> data,
                          std::size_t& written) override;
    std::error_code flush(platform::FileHandle) override { return {}; }
    std::error_code close(platform::FileHandle file) override;
    std::error_code rename(const std::string& from, const std::string& to) override;
    std::error_code flushFolder(const std::string&) override { return {}; }
    std::error_code unlink(const std::string& path) override;
    std::error_code readFile(const std::string& path, std::size_t maxBytes,
                             std::string& bytes) override;
    bool exists(const std::string& path) override { return files_.count(path) != 0; }

private:
    std::map<std::string, std::string> files_;
    std::map<std::intptr_t, std::string> open_; // handle to path
    std::intptr_t nextHandle_ = 1;
};

} // namespace bench
