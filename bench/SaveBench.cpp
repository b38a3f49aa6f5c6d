// One save commit as a settled game makes it (state::SaveFile through the system's file calls)
// beside the bare POSIX calls that put the same bytes under a new name in the same folder.
#include "bench/BenchSetup.hpp"
#include "bench/Guarded.hpp"
#include "bench/Median.hpp"
#include "bench/ScratchFolder.hpp"
#include "platform/os/PosixFileIo.hpp"
#include "state/GameState.hpp"
#include "state/SaveFile.hpp"

#include <array>
#include <benchmark/benchmark.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/statfs.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {
namespace {

using state::SaveKey;

// What the settlement of a lost 10-spot game writes, in its order.
constexpr SaveKey kLostGameKeys[] = {SaveKey::losses,     SaveKey::overall,  SaveKey::zerohits,
                                     SaveKey::ball10,     SaveKey::ball10h0, SaveKey::ball10games,
                                     SaveKey::bonuslosses};

// A player some hundreds of games in, every key with a value of its usual length.
void playedRecord(state::GameState& s) {
    s.denom = 25;
    s.music = 1;
    s.theme = 2;
    s.speedpick = 3;
    s.firstlaunch = 14;
    s.credit = 87.25;
    s.overall = -112.75;
    s.wins = 131;
    s.losses = 402;
    s.bonuscredits = 18.5;
    s.bonuswins = 6;
    s.bonuslosses = 21;
    s.bonus4 = 6;
    s.bestwin = 250;
    s.zerohits = 37;
    const double nets[] = {-4.5, 2.25, -8, 12.5, -20.25, 5, -31.75, 9.5, -77.5};
    for (int spots = 2; spots <= 10; ++spots)
        state::valueOf(s, state::ballNetKey(spots)) = nets[spots - 2];
    s.ball10games = 298;
    s.ball10h0 = 19;
    for (int hits = 4; hits <= 10; ++hits)
        state::valueOf(s, state::ball10HitsKey(hits)) = hits < 8 ? 60.0 / hits : 0;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string fileSystemOf(const std::string& path) {
    struct statfs info {};
    if (::statfs(path.c_str(), &info) != 0)
        return "file system unknown";
    // The mount that holds `path`: the longest mount point that starts it.
    std::ifstream mounts("/proc/self/mounts");
    std::string device, point, type, rest, bestDevice, bestPoint, bestType;
    while (mounts >> device >> point >> type && std::getline(mounts, rest)) {
        const bool holds =
            path.starts_with(point) &&
            (point == "/" || path.size() == point.size() || path[point.size()] == '/');
        if (holds && point.size() >= bestPoint.size()) {
            bestDevice = device;
            bestPoint = point;
            bestType = type;
        }
    }
    std::ostringstream text;
    text << (bestType.empty() ? "?" : bestType) << " (magic 0x" << std::hex
         << static_cast<unsigned long>(info.f_type) << std::dec << ") on " << bestDevice << " at "
         << bestPoint;
    return text.str();
}

void check(bool good, const char* what) {
    if (!good)
        throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

// open, write, fsync, close, rename; with `flushFolder` also the folder's fsync the save commit
// makes after its rename, so the new name is as durable as the save file's.
void bareCommit(const std::string& folder, const std::string& bytes, bool flushFolder) {
    const std::string temporary = folder + "/bare.ini.tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    check(fd >= 0, "open");
    check(::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()), "write");
    check(::fsync(fd) == 0, "fsync");
    check(::close(fd) == 0, "close");
    check(::rename(temporary.c_str(), (folder + "/bare.ini").c_str()) == 0, "rename");
    if (flushFolder) {
        const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        check(dir >= 0, "open the folder");
        check(::fsync(dir) == 0, "fsync the folder");
        ::close(dir);
    }
}

// Starts the save file holding a played record in full, as the file of a player some
// hundreds of games in is.
void startPlayedFile(state::SaveFile& save, state::GameState& s) {
    save.loadAll(s);
    playedRecord(s);
    std::vector<SaveKey> every;
    for (int key = 0; key < state::kSaveKeyCount; ++key)
        every.push_back(static_cast<SaveKey>(key));
    if (!save.write(s, every))
        throw std::runtime_error("the first commit failed: " + save.lastError().message());
}

// The save file's commit and both floors, in turns (each first in every third round), so the
// disk's slow spells fall on all three alike. Each is timed alone; the medians are reported.
void saveCommits(benchmark::State& state, const BenchSetup& setup) {
    const ScratchFolder folder(setup.workDir, "save-");
    platform::os::PosixFileIo files;
    state::SaveFile save(files, folder.path());
    state::GameState s;
    startPlayedFile(save, s);
    const std::string bytes = readFile(save.path()); // the floors write the same record
    std::array<std::vector<double>, 3> seconds;      // the save file, bare, bare + folder fsync
    int round = 0;
    for (auto _ : state) {
        for (int turn = 0; turn < 3; ++turn) {
            const int which = (round + turn) % 3;
            const auto start = std::chrono::steady_clock::now();
            if (which == 0) {
                s.losses += 1;
                s.ball10games += 1;
                if (!save.write(s, kLostGameKeys))
                    throw std::runtime_error("a commit failed: " + save.lastError().message());
            } else {
                bareCommit(folder.path(), bytes, which == 2);
            }
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            seconds[static_cast<std::size_t>(which)].push_back(took.count());
            if (which == 0)
                state.SetIterationTime(took.count());
        }
        ++round;
    }
    state.counters["save_file_s"] = median(seconds[0]);
    state.counters["bare_s"] = median(seconds[1]);
    state.counters["bare_folder_fsync_s"] = median(seconds[2]);
    state.counters["file_bytes"] = static_cast<double>(readFile(save.path()).size());
    state.SetLabel("floors: open, write, fsync, close, rename (bare_s), and with the folder's "
                   "fsync after (bare_folder_fsync_s); medians; " +
                   fileSystemOf(folder.path()));
}

// The peak resident memory (VmHWM) of this process, in bytes; 0 where /proc does not tell.
std::uint64_t peakResidentBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stoull(line.substr(6)) * 1024;
    return 0;
}

// What a save file of many short lines costs to read and commit: a child process loads a file
// of `lines` lines (blank, comments and foreign keys, the game's keys at the end) and makes one
// commit, and tells how far its peak resident memory rose above where it stood before.
void manyLines(benchmark::State& state, const BenchSetup& setup) {
    const auto lines = static_cast<std::size_t>(state.range(0));
    const ScratchFolder folder(setup.workDir, "save-lines-");
    std::string text;
    text.reserve(lines * 6);
    for (std::size_t i = 0; i < lines; ++i)
        text += i % 3 == 0 ? "\n" : i % 3 == 1 ? "; a\n" : "x=1\n";
    text += "[fakemoney]\ncredit=12.5\n";
    { std::ofstream(folder.path() + "/savedata.ini", std::ios::binary) << text; }
    double rise = 0;
    for (auto _ : state) {
        int report[2];
        if (pipe(report) != 0)
            throw std::runtime_error("no pipe");
        const pid_t child = fork();
        if (child == 0) {
            close(report[0]);
            // Resets the peak to what the process holds now (Linux 4.0 and later).
            std::ofstream("/proc/self/clear_refs") << "5";
            const std::uint64_t before = peakResidentBytes();
            platform::os::PosixFileIo io;
            state::SaveFile save(io, folder.path());
            state::GameState loaded;
            save.loadAll(loaded);
            loaded.losses += 1;
            save.write(loaded, {SaveKey::losses});
            const double grew = static_cast<double>(peakResidentBytes() - before);
            [[maybe_unused]] const ssize_t sent = write(report[1], &grew, sizeof grew);
            _exit(loaded.credit == 12.5 ? 0 : 1);
        }
        close(report[1]);
        double grew = 0;
        const bool got = read(report[0], &grew, sizeof grew) == sizeof grew;
        close(report[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (!got || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            throw std::runtime_error("the child could not load the file");
        rise = grew;
    }
    state.counters["file_bytes"] = static_cast<double>(text.size());
    state.counters["peak_rise_bytes"] = rise;
    state.counters["peak_rise_per_file_byte"] = rise / static_cast<double>(text.size());
    state.SetLabel("a child process loads the file and commits once; its peak resident memory "
                   "above where it stood");
}

} // namespace

void registerSaveBenchmarks(const BenchSetup& setup) {
    benchmark::RegisterBenchmark("SaveLoad/ManyLines",
                                 guarded([&setup](benchmark::State& s) { manyLines(s, setup); }))
        ->Arg(4 << 20)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SaveCommit",
                                 guarded([&setup](benchmark::State& s) { saveCommits(s, setup); }))
        ->MinTime(2.0)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
}

} // namespace bench
