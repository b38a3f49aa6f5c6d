// The few file-system calls the save file is built from, so tests can wrap or replace them.
//
// Every call reports its outcome as a std::error_code; an empty code is success. Paths are UTF-8.
// The interface is small on purpose: a wrapper can count calls, inject failures at any step, or
// model a disk that keeps only what was flushed (data after flush, names after flushFolder).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <system_error>

namespace platform {

// An open file as handed out by FileIo::openWrite; it means something only to the FileIo that
// made it.
struct FileHandle {
    std::intptr_t value = -1;
};

class FileIo {
public:
    virtual ~FileIo() = default;

    // Creates `path`, or empties it if it exists, and opens it for writing.
    virtual std::error_code openWrite(const std::string& path, FileHandle& file) = 0;

    // Writes the start of `data`. On success `written` is how many bytes went out: at least one
    // for a non-empty `data`, and possibly fewer than asked, in which case the caller writes the
    // rest with further calls.
    virtual std::error_code write(FileHandle file, std::span<const char> data,
                                  std::size_t& written) = 0;

    // Returns once the file's data is on the storage device, not only in the system's cache.
    virtual std::error_code flush(FileHandle file) = 0;

    // Closes the file. The handle is gone afterwards, also when an error is reported.
    virtual std::error_code close(FileHandle file) = 0;

    // Puts `from` in place of `to` in one step: anyone looking finds the old `to` or the new one,
    // never neither and never a mix. Both lie in the same folder.
    virtual std::error_code rename(const std::string& from, const std::string& to) = 0;

    // Returns once the folder's entries (new names, renames) are on the storage device.
    virtual std::error_code flushFolder(const std::string& folder) = 0;

    // Removes the name `path`.
    virtual std::error_code unlink(const std::string& path) = 0;

    // Reads the whole file into `bytes`. A missing file reports
    // std::errc::no_such_file_or_directory; a file larger than `maxBytes` reports
    // std::errc::file_too_large and leaves `bytes` empty.
    virtual std::error_code readFile(const std::string& path, std::size_t maxBytes,
                                     std::string& bytes) = 0;

    // Whether something exists under the name `path`.
    virtual bool exists(const std::string& path) = 0;
};

} // namespace platform
