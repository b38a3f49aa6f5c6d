// FileIo on POSIX systems (Linux, Android, macOS, iOS) with the plain system calls.
#pragma once

#include "platform/FileIo.hpp"

namespace platform::os {

// Interrupted calls are retried and short writes continued, so write() always reports the whole
// request or an error. flush() is fsync, or fcntl(F_FULLFSYNC) on Apple systems, where fsync
// leaves the data in the drive's own cache; flushFolder() fsyncs the folder. readFile() opens
// without waiting (O_NONBLOCK) and reads only regular files.
class PosixFileIo : public FileIo {
public:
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
    std::optional<std::string> linkTarget(const std::string& path) override;
    std::error_code listFolder(const std::string& folder, std::vector<std::string>& names) override;
    // `path` followed by this process's id and ".tmp".
    std::string temporaryPathFor(const std::string& path) override;
};

} // namespace platform::os
