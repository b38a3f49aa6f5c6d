// The POSIX file calls behind the save file, on a real folder.
#include "platform/os/PosixFileIo.hpp"

#include "support/TempFolder.hpp"

#include <atomic>
#include <csignal>
#include <gtest/gtest.h>
#include <string>
#include <sys/time.h>
#include <thread>
#include <unistd.h>

namespace {

using platform::FileHandle;
using platform::os::PosixFileIo;

std::error_code errc(std::errc value) { return std::make_error_code(value); }

TEST(PosixFileIo, WritesFlushesRenamesAndReadsBack) {
    testing_support::TempFolder folder;
    PosixFileIo io;
    const std::string target = folder.string() + "/savedata.ini";
    const std::string temporary = target + ".tmp";
    for (const std::string content : {"first", "second, longer than the first"}) {
        FileHandle file;
        ASSERT_FALSE(io.openWrite(temporary, file));
        std::size_t written = 0;
        ASSERT_FALSE(io.write(file, content, written));
        EXPECT_EQ(written, content.size());
        EXPECT_FALSE(io.flush(file));
        EXPECT_FALSE(io.close(file));
        EXPECT_FALSE(io.rename(temporary, target)); // replaces the file of the round before
        EXPECT_FALSE(io.flushFolder(folder.string()));
        EXPECT_FALSE(io.exists(temporary));
        std::string bytes;
        EXPECT_FALSE(io.readFile(target, 1024, bytes));
        EXPECT_EQ(bytes, content);
    }
    EXPECT_FALSE(io.unlink(target));
    EXPECT_FALSE(io.exists(target));
}

TEST(PosixFileIo, ReportsMissingOversizedAndUnwritableFiles) {
    testing_support::TempFolder folder;
    PosixFileIo io;
    const std::string path = folder.string() + "/savedata.ini";
    std::string bytes = "left over";
    EXPECT_EQ(io.readFile(path, 1024, bytes), errc(std::errc::no_such_file_or_directory));
    EXPECT_TRUE(bytes.empty());

    FileHandle file;
    ASSERT_FALSE(io.openWrite(path, file));
    std::size_t written = 0;
    ASSERT_FALSE(io.write(file, std::string(100, 'x'), written));
    ASSERT_FALSE(io.close(file));
    EXPECT_EQ(io.readFile(path, 99, bytes), errc(std::errc::file_too_large));
    EXPECT_TRUE(bytes.empty());
    EXPECT_FALSE(io.readFile(path, 100, bytes));
    EXPECT_EQ(bytes.size(), 100u);

    EXPECT_TRUE(io.openWrite(folder.string() + "/no/such/folder/file", file));
    EXPECT_EQ(io.rename(folder.string() + "/missing", path),
              errc(std::errc::no_such_file_or_directory));
    EXPECT_TRUE(io.flushFolder(folder.string() + "/missing"));
    EXPECT_TRUE(io.unlink(folder.string() + "/missing"));
}

void onAlarm(int) {}

// A signal that arrives while write() waits makes it return early with part of the data, or fail
// with EINTR; either way every byte must arrive, once and in order.
TEST(PosixFileIo, WriteSurvivesInterruptionsAndShortWrites) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    std::string data(4u << 20, '\0');
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>(i * 7 + i / 4093);

    std::string received;
    std::thread reader([&] {
        char buffer[3000];
        for (;;) {
            const ssize_t got = read(ends[0], buffer, sizeof buffer);
            if (got > 0)
                received.append(buffer, static_cast<std::size_t>(got));
            else if (got == 0 || errno != EINTR)
                break;
            std::this_thread::yield();
        }
    });

    struct sigaction action {};
    action.sa_handler = onAlarm; // no SA_RESTART: interrupted calls do return
    struct sigaction previous {};
    ASSERT_EQ(sigaction(SIGALRM, &action, &previous), 0);
    itimerval every{{0, 200}, {0, 200}};
    setitimer(ITIMER_REAL, &every, nullptr);

    PosixFileIo io;
    std::size_t written = 0;
    const std::error_code error = io.write(FileHandle{ends[1]}, data, written);

    itimerval stop{};
    setitimer(ITIMER_REAL, &stop, nullptr);
    sigaction(SIGALRM, &previous, nullptr);
    close(ends[1]);
    reader.join();
    close(ends[0]);

    EXPECT_FALSE(error) << error.message();
    EXPECT_EQ(written, data.size());
    EXPECT_TRUE(received == data) << "received " << received.size() << " bytes";
}

} // namespace
