#include "platform/os/FolderLock.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform::os {
namespace {

// flock locks belong to the open file, so a second open of the same file, in this process or
// another, finds it taken; the system drops the lock when the descriptor closes, at any exit.
class PosixFolderLock final : public FolderLock {
public:
    explicit PosixFolderLock(int fd) : fd_(fd) {}
    ~PosixFolderLock() override { ::close(fd_); }
    PosixFolderLock(const PosixFolderLock&) = delete;
    PosixFolderLock& operator=(const PosixFolderLock&) = delete;

private:
    int fd_;
};

} // namespace

std::unique_ptr<FolderLock> FolderLock::acquire(const std::string& folder, Outcome& outcome,
                                                std::error_code& error) {
    error.clear();
    const std::string path = (folder.empty() ? std::string(".") : folder) + "/" + kFolderLockName;
    int fd = -1;
    do {
        fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        error = {errno, std::generic_category()};
        outcome = Outcome::Failed;
        return nullptr;
    }
    int result = 0;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const int why = errno;
        ::close(fd);
        outcome = why == EWOULDBLOCK ? Outcome::InUse : Outcome::Failed;
        if (outcome == Outcome::Failed)
            error = {why, std::generic_category()};
        return nullptr;
    }
    outcome = Outcome::Held;
    return std::make_unique<PosixFolderLock>(fd);
}

} // namespace platform::os
