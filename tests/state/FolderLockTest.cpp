// One game per save folder: a second holder finds the folder in use, and the lock goes with the
// process that held it, however it ends.
#include "platform/os/FolderLock.hpp"

#include "support/TempFolder.hpp"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using platform::os::FolderLock;

FolderLock::Outcome tryLock(const std::string& folder, std::unique_ptr<FolderLock>& held) {
    FolderLock::Outcome outcome{};
    std::error_code error;
    held = FolderLock::acquire(folder, outcome, error);
    EXPECT_EQ(held != nullptr, outcome == FolderLock::Outcome::Held);
    return outcome;
}

TEST(FolderLock, ASecondHolderFindsTheFolderInUseUntilTheFirstLetsGo) {
    testing_support::TempFolder folder;
    std::unique_ptr<FolderLock> first;
    std::unique_ptr<FolderLock> second;
    EXPECT_EQ(tryLock(folder.string(), first), FolderLock::Outcome::Held);
    EXPECT_EQ(tryLock(folder.string(), second), FolderLock::Outcome::InUse);
    first.reset();
    EXPECT_EQ(tryLock(folder.string(), second), FolderLock::Outcome::Held);

    testing_support::TempFolder other;
    std::unique_ptr<FolderLock> elsewhere;
    EXPECT_EQ(tryLock(other.string(), elsewhere), FolderLock::Outcome::Held) << "per folder";
    std::unique_ptr<FolderLock> nowhere;
    EXPECT_EQ(tryLock(other.string() + "/missing", nowhere), FolderLock::Outcome::Failed);
}

TEST(FolderLock, AKilledHolderLetsGo) {
    testing_support::TempFolder folder;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FolderLock::Outcome outcome{};
        std::error_code error;
        const auto held = FolderLock::acquire(folder.string(), outcome, error);
        const char answer = held ? 'y' : 'n';
        [[maybe_unused]] const ssize_t sent = write(ready[1], &answer, 1);
        pause();
        _exit(0);
    }
    char answer = 0;
    ASSERT_EQ(read(ready[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'y');
    std::unique_ptr<FolderLock> mine;
    EXPECT_EQ(tryLock(folder.string(), mine), FolderLock::Outcome::InUse);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_EQ(tryLock(folder.string(), mine), FolderLock::Outcome::Held);
    close(ready[0]);
    close(ready[1]);
}

} // namespace
