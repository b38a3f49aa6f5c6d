#include "platform/os/PosixFileIo.hpp"

#include "platform/os/SystemFileIo.hpp"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::os {

namespace {

std::error_code lastError() { return {errno, std::generic_category()}; }

int descriptorOf(FileHandle file) { return static_cast<int>(file.value); }

// open(2), retried when a signal interrupts it (possible on slow or network file systems).
int openRetrying(const char* path, int flags, mode_t mode = 0) {
    int fd = -1;
    do {
        fd = ::open(path, flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

std::error_code syncDescriptor(int fd) {
#ifdef __APPLE__
    // Apple's fsync leaves the data in the drive's cache; F_FULLFSYNC asks the drive to write it.
    // File systems that do not support it (some network and FAT volumes) fall back to fsync.
    if (::fcntl(fd, F_FULLFSYNC) == 0)
        return {};
#endif
    int result = 0;
    do {
        result = ::fsync(fd);
    } while (result != 0 && errno == EINTR);
    return result == 0 ? std::error_code{} : lastError();
}

} // namespace

std::error_code PosixFileIo::openWrite(const std::string& path, FileHandle& file) {
    const int fd = openRetrying(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return lastError();
    file.value = fd;
    return {};
}

std::error_code PosixFileIo::write(FileHandle file, std::span<const char> data,
                                   std::size_t& written) {
    written = 0;
    while (written < data.size()) {
        const std::size_t chunk = std::min<std::size_t>(data.size() - written, SSIZE_MAX);
        const ssize_t result = ::write(descriptorOf(file), data.data() + written, chunk);
        if (result < 0) {
            if (errno == EINTR)
                continue;
            return lastError();
        }
        if (result == 0) // no progress and no reason given: never loop on it
            return std::make_error_code(std::errc::io_error);
        written += static_cast<std::size_t>(result);
    }
    return {};
}

std::error_code PosixFileIo::flush(FileHandle file) { return syncDescriptor(descriptorOf(file)); }

std::error_code PosixFileIo::close(FileHandle file) {
    // An interrupted close has still released the descriptor on Linux and Apple systems, so it
    // must not be retried; the data was flushed before, so nothing is lost either.
    if (::close(descriptorOf(file)) != 0 && errno != EINTR)
        return lastError();
    return {};
}

std::error_code PosixFileIo::rename(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0)
        return lastError();
    return {};
}

std::error_code PosixFileIo::flushFolder(const std::string& folder) {
    const int fd = openRetrying(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return lastError();
    const std::error_code synced = syncDescriptor(fd);
    ::close(fd);
    return synced;
}

std::error_code PosixFileIo::unlink(const std::string& path) {
    if (::unlink(path.c_str()) != 0)
        return lastError();
    return {};
}

std::error_code PosixFileIo::readFile(const std::string& path, std::size_t maxBytes,
                                      std::string& bytes) {
    bytes.clear();
    // Without O_NONBLOCK, opening a pipe waits for a writer that may never come.
    const int fd = openRetrying(path.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return errno == ENXIO ? notARegularFile() : lastError(); // ENXIO: a device or socket
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const std::error_code failed = lastError();
        ::close(fd);
        return failed;
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return notARegularFile();
    }
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        ::close(fd);
        return std::make_error_code(std::errc::file_too_large);
    }
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    // Read to the end rather than to st_size: the size is only a hint for files that change.
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t result = ::read(fd, buffer, sizeof buffer);
        if (result < 0) {
            if (errno == EINTR)
                continue;
            const std::error_code failed = lastError();
            ::close(fd);
            bytes.clear();
            return failed;
        }
        if (result == 0)
            break;
        if (bytes.size() + static_cast<std::size_t>(result) > maxBytes) {
            ::close(fd);
            bytes.clear();
            return std::make_error_code(std::errc::file_too_large);
        }
        bytes.append(buffer, static_cast<std::size_t>(result));
    }
    ::close(fd);
    return {};
}

bool PosixFileIo::exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

std::optional<std::string> PosixFileIo::linkTarget(const std::string& path) {
    // Links to links are followed as the system follows them, up to its own limit of hops.
    constexpr int kMostHops = 40;
    std::string at = path;
    bool linked = false;
    for (int hop = 0; hop < kMostHops; ++hop) {
        struct stat info {};
        if (::lstat(at.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            break;
        std::string target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : PATH_MAX),
                           '\0');
        const ssize_t length = ::readlink(at.c_str(), target.data(), target.size());
        if (length <= 0)
            break;
        target.resize(static_cast<std::size_t>(length));
        if (target.front() != '/') {
            const std::size_t slash = at.rfind('/');
            if (slash != std::string::npos)
                target = at.substr(0, slash + 1) + target;
        }
        at = std::move(target);
        linked = true;
    }
    if (!linked)
        return std::nullopt;
    return at;
}

std::error_code PosixFileIo::listFolder(const std::string& folder,
                                        std::vector<std::string>& names) {
    names.clear();
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr)
        return lastError();
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            names.emplace_back(name);
    }
    ::closedir(dir);
    return {};
}

std::string PosixFileIo::temporaryPathFor(const std::string& path) {
    return path + "." + std::to_string(::getpid()) + ".tmp";
}

#ifndef __EMSCRIPTEN__
std::unique_ptr<FileIo> makeSystemFileIo() { return std::make_unique<PosixFileIo>(); }
#endif

} // namespace platform::os
