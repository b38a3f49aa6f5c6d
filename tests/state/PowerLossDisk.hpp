// An in-memory disk that loses what a power cut loses, and lists every disk a cut could leave.
//
// A file's bytes last only once the file was flushed; a name (a file created, renamed or removed)
// lasts only once its folder was flushed. A power cut leaves, independently for each name changed
// since its folder's last flush, any value that name has had since then (the old one included),
// and, for each file written since its last flush, its durable bytes, none, a torn prefix (half,
// or all but the last byte), zero bytes of its new length, or all of its new bytes. That is what
// journaling file systems promise and no more: ext4 may keep a rename and lose the data it
// pointed to, NTFS may keep a length and lose the data in it.
#pragma once

#include "SaveTestSupport.hpp"
#include "platform/FileIo.hpp"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace save_tests {

// The files of a disk: each full path and its bytes.
using DiskImage = std::map<std::string, std::string>;

// One call the disk received.
struct DiskCall {
    Op op = Op::Exists;
    std::string path;      // for a rename, the source
    std::string to;        // for a rename, the target
    std::size_t bytes = 0; // for a write, how many
};

class PowerLossDisk final : public platform::FileIo {
public:
    // A disk holding `start`, all of it durable. Folders are implied by the paths.
    explicit PowerLossDisk(const DiskImage& start = {});

    // Every call so far, oldest first.
    const std::vector<DiskCall>& calls() const { return calls_; }
    // What a reader finds now, with the power on.
    DiskImage current() const;
    // Every distinct disk a power cut at this moment can leave behind (at least one).
    std::vector<DiskImage> crashImages() const;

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
    struct File {
        std::string bytes;   // what a reader sees
        std::string durable; // what survives a power cut
        bool flushed = true; // no write or truncation since the last flush
    };
    // What a name refers to: a file number, or nothing.
    using Entry = std::optional<std::size_t>;
    struct Name {
        Entry now;
        // `durable` first, then every later value, each once: what a power cut may leave.
        std::vector<Entry> since;
    };

    void record(Op op, std::string path = {}, std::string to = {}, std::size_t bytes = 0);
    void setName(const std::string& path, Entry entry);
    std::optional<std::size_t> fileAt(const std::string& path) const;

    std::vector<File> files_;
    std::map<std::string, Name> names_;
    std::map<std::intptr_t, std::size_t> open_; // handle -> file number
    std::intptr_t nextHandle_ = 1;
    std::vector<DiskCall> calls_;
};

} // namespace save_tests
