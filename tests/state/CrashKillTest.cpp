// The game killed at random moments while it saves: after every kill savedata.ini loads, holds
// exactly the last confirmed event or the one in flight, and keeps every line that is not ours.
//
// A child process loads the file and plays save events as fast as it can, confirming each one
// through a pipe once its commit returned. The parent waits for the first confirmation (so the
// kill lands among the commits, not in the child's start-up), kills it with SIGKILL after a
// random 0-4 ms, and checks the file against the states it computed itself, with no file
// involved. The next child goes on from the state found, as a restarted game would.
// SURGE_CRASH_SEED and SURGE_CRASH_KILLS override the seed and the number of kills.
#include "SaveEvents.hpp"
#include "SaveTestSupport.hpp"
#include "platform/Random.hpp"
#include "platform/os/PosixFileIo.hpp"
#include "state/SaveFile.hpp"
#include "support/TempFolder.hpp"

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <iostream>
#include <poll.h>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

#ifdef __linux__
#include <sys/prctl.h>
#endif

using save_tests::foreignLines;
using save_tests::readText;
using state::GameState;

namespace {

using namespace std::string_literals;

// Left by an older version: a BOM, CRLF, comments, unknown keys and sections, one of our key
// names in a foreign section, a duplicate, a NUL line, missing keys and a missing section.
const std::string kStartFile = "\xEF\xBB\xBF; Surge Keno\r\n"
                               "[prefs]\r\n"
                               "denom=25\r\n"
                               "music=2\r\n"
                               "language=fr ; chosen in 2.0\r\n"
                               "\r\n"
                               "[window]\r\n"
                               "credit=999\r\n"
                               "size=1280x720\r\n"
                               "[fakemoney]\r\n"
                               "credit=42.5\r\n"
                               "credit=7\r\n"
                               "wins=3\r\n"
                               "# statistics follow\r\n";

std::uint64_t settingFromEnvironment(const char* name, std::uint64_t fallback) {
    const char* const text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : fallback;
}

[[noreturn]] void runChild(const std::string& folder, std::uint64_t seed, std::uint64_t done,
                           int ackFd) {
#ifdef __linux__
    prctl(PR_SET_PDEATHSIG, SIGKILL); // never outlive a test that stopped early
#endif
    platform::os::PosixFileIo io;
    state::SaveFile save(io, folder);
    GameState state;
    if (save.loadAll(state) != state::LoadSource::MainFile)
        _exit(3);
    for (std::uint64_t event = done + 1;; ++event) {
        const std::vector<state::SaveKey> keys = save_tests::playSaveEvent(state, seed, event);
        if (!save.write(state, keys))
            _exit(2);
        if (::write(ackFd, &event, sizeof event) != static_cast<ssize_t>(sizeof event))
            _exit(4);
    }
}

// Kills and reaps the child when a check ends the test early.
struct ChildGuard {
    pid_t pid = -1;
    ~ChildGuard() {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
};

// Reads confirmations until the pipe is empty (`wait` false) or until at least one arrived or
// the timeout passed (`wait` true). Returns false on timeout.
bool readAcks(int fd, bool wait, std::vector<std::uint64_t>& acks, std::string& pending) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    const std::size_t had = acks.size();
    for (;;) {
        pollfd ready{fd, POLLIN, 0};
        const int timeoutMs = wait && acks.size() == had ? 100 : 0;
        const int polled = poll(&ready, 1, timeoutMs);
        if (polled > 0) {
            char buffer[4096];
            const ssize_t got = read(fd, buffer, sizeof buffer);
            if (got <= 0)
                return !wait || acks.size() > had; // the child is gone
            pending.append(buffer, static_cast<std::size_t>(got));
            while (pending.size() >= sizeof(std::uint64_t)) {
                std::uint64_t event = 0;
                std::memcpy(&event, pending.data(), sizeof event);
                acks.push_back(event);
                pending.erase(0, sizeof event);
            }
            continue;
        }
        if (!wait || acks.size() > had)
            return true;
        if (std::chrono::steady_clock::now() > deadline)
            return false;
    }
}

TEST(SaveFileCrash, KilledAtRandomMomentsTheFileHoldsTheLastOrInFlightEvent) {
    const std::uint64_t seed = settingFromEnvironment("SURGE_CRASH_SEED", std::random_device{}());
    const std::uint64_t kills = settingFromEnvironment("SURGE_CRASH_KILLS", 500);
    SCOPED_TRACE("SURGE_CRASH_SEED=" + std::to_string(seed));

    testing_support::TempFolder folder;
    const std::string main = folder.string() + "/savedata.ini";
    save_tests::writeText(main, kStartFile);
    const std::vector<std::string> startForeign = foreignLines(kStartFile);
    std::vector<std::string> withStats = startForeign;
    withStats.insert(withStats.end(), {"\r\n", "[stats]\r\n"});

    platform::os::PosixFileIo io;
    std::vector<GameState> states(1); // states[i]: the saved values after event i
    {
        state::SaveFile save(io, folder.string());
        ASSERT_EQ(save.loadAll(states[0]), state::LoadSource::MainFile);
    }
    ASSERT_EQ(states[0].credit, 42.5);
    ASSERT_EQ(states[0].music, 2);

    platform::Random timing(seed);
    std::uint64_t done = 0; // the event the file holds
    std::uint64_t midCommit = 0;
    const auto started = std::chrono::steady_clock::now();

    for (std::uint64_t kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill) + " after event " + std::to_string(done));
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        ChildGuard child;
        child.pid = fork();
        ASSERT_GE(child.pid, 0);
        if (child.pid == 0) {
            close(ends[0]);
            runChild(folder.string(), seed, done, ends[1]);
        }
        close(ends[1]);

        std::vector<std::uint64_t> acks;
        std::string pending;
        // One kill in eight does not wait, so the child's own start-up is hit too.
        const bool waitForFirst = kill % 8 != 7;
        if (waitForFirst) {
            ASSERT_TRUE(readAcks(ends[0], true, acks, pending)) << "the child confirmed nothing";
        }
        std::this_thread::sleep_for(std::chrono::microseconds(timing.uniform(0, 4000)));
        ::kill(child.pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child.pid, &status, 0), child.pid);
        const pid_t childPid = std::exchange(child.pid, -1);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child stopped by itself with code " << WEXITSTATUS(status)
            << " (2: a commit failed, 3: it did not load the main file)";
        readAcks(ends[0], false, acks, pending);
        close(ends[0]);

        const std::uint64_t confirmed = acks.empty() ? done : acks.back();
        ASSERT_GE(confirmed, done);
        // The child's commit in progress, under the temporary name of its process.
        if (io.exists(main + "." + std::to_string(childPid) + ".tmp"))
            ++midCommit;
        while (states.size() < confirmed + 2) {
            GameState next = states.back();
            save_tests::playSaveEvent(next, seed, states.size());
            states.push_back(next);
        }

        const std::optional<std::string> text = readText(main);
        ASSERT_TRUE(text) << "savedata.ini is gone";
        const std::vector<std::string> foreign = foreignLines(*text);
        ASSERT_TRUE(foreign == startForeign || foreign == withStats)
            << "a line that is not the game's changed:\n"
            << *text;

        GameState found;
        state::SaveFile save(io, folder.string());
        ASSERT_EQ(save.loadAll(found), state::LoadSource::MainFile);
        if (save_tests::sameSavedValues(found, states[confirmed])) {
            done = confirmed;
        } else {
            ASSERT_TRUE(save_tests::sameSavedValues(found, states[confirmed + 1]))
                << "neither event " << confirmed << " nor " << confirmed + 1 << ": "
                << save_tests::savedDifferences(found, states[confirmed + 1]);
            done = confirmed + 1;
        }
    }

    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << "[ figures  ] " << kills << " kills, " << midCommit << " mid-commit, " << done
              << " events committed, " << seconds << " s, seed " << seed << "\n";
    RecordProperty("kills", std::to_string(kills));
    RecordProperty("midCommit", std::to_string(midCommit));
    RecordProperty("events", std::to_string(done));
    EXPECT_GE(midCommit * 10, kills)
        << "fewer than a tenth of the kills landed inside a commit: the run proves too little";
}

} // namespace
