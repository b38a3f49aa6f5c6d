// The program stopped before every file-system step of two program runs (start-up with its
// load, stale temporary removal, backup, default preferences and launch count, and a commit of
// each kind the game makes), and in the middle of every write: the next start finds a file that
// loads the last finished commit or the one in flight, with every line that is not ours intact.
//
// Each stop is a forked child running the scenario on the real file system with a FileIo that
// ends the process with _exit at call N (or after writing the first half of write call N), so
// nothing is flushed or closed on the way out. Where the random kills of the kill suite land
// by chance, this goes through every window once.
#include "CrashPointScenario.hpp"
#include "SaveTestSupport.hpp"
#include "platform/os/PosixFileIo.hpp"
#include "support/TempFolder.hpp"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using save_tests::CommitTracker;
using save_tests::Op;
using save_tests::ScenarioStart;

namespace {

constexpr int kStoppedCode = 42;  // the child stopped where it was told to
constexpr int kFinishedCode = 43; // the child ran the whole scenario
constexpr int kFailedCode = 44;   // the child's scenario threw

// Passes calls on until call number `stopAt` (counted from 0), where the process ends: before
// the call, or for a torn write after half of its bytes reached the file.
class StoppingFileIo final : public platform::FileIo {
public:
    StoppingFileIo(platform::FileIo& inner, std::size_t stopAt, bool tearWrite)
        : inner_(inner), stopAt_(stopAt), tearWrite_(tearWrite) {}

    std::error_code openWrite(const std::string& path, platform::FileHandle& file) override {
        step();
        return inner_.openWrite(path, file);
    }
    std::error_code write(platform::FileHandle file, std::span<const char> data,
                          std::size_t& written) override {
        if (calls_ == stopAt_ && tearWrite_) {
            inner_.write(file, data.first(data.size() / 2), written);
            _exit(kStoppedCode);
        }
        step();
        return inner_.write(file, data, written);
    }
    std::error_code flush(platform::FileHandle file) override {
        step();
        return inner_.flush(file);
    }
    std::error_code close(platform::FileHandle file) override {
        step();
        return inner_.close(file);
    }
    std::error_code rename(const std::string& from, const std::string& to) override {
        step();
        return inner_.rename(from, to);
    }
    std::error_code flushFolder(const std::string& folder) override {
        step();
        return inner_.flushFolder(folder);
    }
    std::error_code unlink(const std::string& path) override {
        step();
        return inner_.unlink(path);
    }
    std::error_code readFile(const std::string& path, std::size_t maxBytes,
                             std::string& bytes) override {
        step();
        return inner_.readFile(path, maxBytes, bytes);
    }
    bool exists(const std::string& path) override {
        step();
        return inner_.exists(path);
    }

private:
    void step() {
        if (calls_++ == stopAt_)
            _exit(kStoppedCode);
    }

    platform::FileIo& inner_;
    std::size_t stopAt_;
    bool tearWrite_;
    std::size_t calls_ = 0;
};

void fill(const testing_support::TempFolder& folder, const save_tests::FolderFiles& files) {
    for (const auto& [name, bytes] : files)
        save_tests::writeText(folder.string() + "/" + name, bytes);
}

struct StopPoint {
    std::size_t call; // calls made before the stop
    bool tornWrite;   // call `call` is a write cut in half
};

std::string describe(const StopPoint& point, const CommitTracker& run) {
    std::string out = "stop at call " + std::to_string(point.call);
    if (point.call == run.calls().size())
        return out + " (the end)";
    return out + " (" + save_tests::opName(run.calls()[point.call]) +
           (point.tornWrite ? ", torn)" : ")");
}

// Children running at the same time: the stops spend most of their time waiting for fsync.
constexpr std::size_t kAtOnce = 8;

TEST(SaveFileCrashPoints, StoppedBeforeEveryStepAndInsideEveryWriteTheNextStartLoadsTheFile) {
    const auto started = std::chrono::steady_clock::now();
    std::size_t total = 0;
    for (const ScenarioStart& start : save_tests::scenarioStarts()) {
        SCOPED_TRACE(start.name);
        // The run without a stop tells which calls there are and what each commit holds.
        platform::os::PosixFileIo os;
        testing_support::TempFolder reference;
        fill(reference, start.files);
        CommitTracker run(os, reference.string(), start.files);
        save_tests::runScenario(run, reference.string());
        ASSERT_EQ(run.states().size(), run.commitsDone() + 1) << "a commit did not finish";

        std::vector<StopPoint> points;
        for (std::size_t call = 0; call <= run.calls().size(); ++call) {
            points.push_back({call, false});
            if (call < run.calls().size() && run.calls()[call] == Op::Write)
                points.push_back({call, true});
        }

        // The stops run a few at a time, each child in its own folder.
        for (std::size_t first = 0; first < points.size(); first += kAtOnce) {
            const std::size_t count = std::min(kAtOnce, points.size() - first);
            std::vector<std::unique_ptr<testing_support::TempFolder>> folders;
            std::vector<pid_t> children;
            for (std::size_t i = 0; i < count; ++i) {
                const StopPoint& point = points[first + i];
                auto& folder =
                    folders.emplace_back(std::make_unique<testing_support::TempFolder>());
                fill(*folder, start.files);
                const pid_t child = fork();
                if (child == 0) {
                    try {
                        StoppingFileIo stopping(os, point.call, point.tornWrite);
                        CommitTracker tracker(stopping, folder->string(), start.files);
                        save_tests::runScenario(tracker, folder->string());
                    } catch (...) {
                        _exit(kFailedCode);
                    }
                    _exit(kFinishedCode);
                }
                children.push_back(child);
            }
            for (std::size_t i = 0; i < count; ++i) {
                const StopPoint& point = points[first + i];
                SCOPED_TRACE(describe(point, run));
                int status = 0;
                if (children[i] < 0 || waitpid(children[i], &status, 0) != children[i]) {
                    ADD_FAILURE() << "no child";
                    continue;
                }
                if (!WIFEXITED(status)) {
                    ADD_FAILURE() << "the child died of signal " << WTERMSIG(status);
                    continue;
                }
                EXPECT_EQ(WEXITSTATUS(status),
                          point.call < run.calls().size() ? kStoppedCode : kFinishedCode);
                const std::optional<std::string> problem = save_tests::problemAfterCrash(
                    os, folders[i]->string(), run, run.commitsAfter(point.call));
                EXPECT_FALSE(problem) << *problem;
            }
        }
        std::cout << "[ figures  ] " << start.name << ": " << run.calls().size()
                  << " file-system calls, " << run.commitsDone() << " commits, " << points.size()
                  << " stops\n";
        total += points.size();
    }
    std::cout << "[ figures  ] " << total << " stops in "
              << std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count()
              << " s\n";
}

} // namespace
