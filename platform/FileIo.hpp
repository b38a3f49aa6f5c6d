// The few file-system calls the save file is built from, so tests can wrap or replace them.
//
// Every call reports its outcome as a std::error_code; an empty code is success. Paths are UTF-8.
// The interface is small on purpose: a wrapper can count calls, inject failures at any step, or
// model a disk that keeps only what was flushed (data after flush, names after flushFolder).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <vector>

namespace platform {

// An open file as handed out by FileIo::openWrite; it means something only to the FileIo that
// made it.
struct FileHandle {
    std::intptr_t value = -1;
};

// What readFile reports for a name that holds something other than a regular file (a pipe, a
// device, a folder): such a thing is never read, since opening a pipe can wait for ever.
inline std::error_code notARegularFile() {
    return std::make_error_code(std::errc::operation_not_supported);
}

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

    // Reads the whole file into `bytes`, following links. A missing file reports
    // std::errc::no_such_file_or_directory; a file larger than `maxBytes` reports
    // std::errc::file_too_large and leaves `bytes` empty; anything but a regular file reports
    // notARegularFile() without waiting on it.
    virtual std::error_code readFile(const std::string& path, std::size_t maxBytes,
                                     std::string& bytes) = 0;

    // Whether something exists under the name `path` (a link counts, wherever it points).
    virtual bool exists(const std::string& path) = 0;

    // When `path` is a symbolic link: the path it names in the end (links to links followed, a
    // relative target read from the link's folder), whether or not anything is there. Nothing
    // when `path` is not a link, and on systems the game does not follow links on.
    virtual std::optional<std::string> linkTarget(const std::string& /*path*/) {
        return std::nullopt;
    }

    // The names (not paths) in `folder`, in no particular order.
    virtual std::error_code listFolder(const std::string& /*folder*/,
                                       std::vector<std::string>& names) {
        names.clear();
        return std::make_error_code(std::errc::function_not_supported);
    }

    // The name a commit of `path` writes before its rename: beside `path`, and unique to this
    // process where two processes could meet.
    virtual std::string temporaryPathFor(const std::string& path) { return path + ".tmp"; }
};

} // namespace platform
