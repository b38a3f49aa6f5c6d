// FileIo on Windows with the Win32 calls; UTF-8 paths are converted to UTF-16.
#pragma once

#include "platform/FileIo.hpp"

namespace platform::os {

// flush() is FlushFileBuffers, since NTFS journals names but not data: without it a power loss
// can leave a file of the right length full of zeros. rename() is MoveFileExW with
// MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH, which also makes the new name durable, so
// flushFolder() has nothing left to do.
class WindowsFileIo final : public FileIo {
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
    std::error_code listFolder(const std::string& folder, std::vector<std::string>& names) override;
    // `path` followed by this process's id and ".tmp".
    std::string temporaryPathFor(const std::string& path) override;
};

} // namespace platform::os
