// Start-up to the first frame shown: the game run as a process, `surge-keno --quit-after 1`,
// beside the bare SDL program started the same way. Taken by surge-keno-launch from outside the
// child: on the dummy video driver the time from the spawn to the first frame presented, and
// from that frame handed over, and from the last save, to the child's end; on a display the time
// from the spawn to the end. In runs of their own (writing out the frames costs memory), the
// peak resident memory as the system accounted it (wait4's ru_maxrss). And a player's session
// (surge-keno-bench --session-for-exit): from its last save to its end.
#include "bench/BenchSetup.hpp"
#include "bench/Guarded.hpp"
#include "bench/Median.hpp"
#include "bench/ScratchFolder.hpp"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace bench {
namespace {

constexpr int kRuns = 17;
constexpr auto kMostWait = std::chrono::seconds(30);

struct ChildRun {
    double seconds = 0; // from the spawn to the end
    double peakMiB = 0;
    double framePresented = -1; // from the spawn; -1 when not seen
    double frameHandedOver = -1;
    double lastSave = -1;
};

std::vector<char*> pointersTo(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& text : strings)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// The environment the children start in: this one, with SDL's drivers chosen for `video`. The
// audio is always the dummy driver: start-up is measured, not the search for a sound card.
std::vector<std::string> childEnvironment(const std::string& video) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string_view entry = *variable;
        if (entry.starts_with("SDL_VIDEODRIVER=") || entry.starts_with("SDL_AUDIODRIVER=") ||
            entry.starts_with("SDL_RENDER_DRIVER="))
            continue;
        variables.emplace_back(entry);
    }
    variables.emplace_back("SDL_AUDIODRIVER=dummy");
    if (video == "dummy")
        variables.emplace_back("SDL_VIDEODRIVER=dummy");
    return variables;
}

std::string readText(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs `args` through the launcher, which times it and reads its peak memory, with its error
// output in `logPath`. Throws when it cannot start, does not end in time, or ends in failure.
ChildRun runChild(const std::string& launcher, std::vector<std::string> args,
                  std::vector<std::string> environment, const std::string& logPath) {
    args.insert(args.begin(), launcher);
    environment.push_back("SURGE_KENO_LAUNCH_LOG=" + logPath);
    const std::string resultPath = logPath + ".result";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, resultPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // A group of its own, so a child that hangs (say on a dialog) ends with the launcher.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    std::vector<char*> argv = pointersTo(args);
    std::vector<char*> envp = pointersTo(environment);
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, argv[0], &actions, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (spawned != 0)
        throw std::runtime_error("cannot start " + launcher + ": " + std::strerror(spawned));
    const auto started = std::chrono::steady_clock::now();
    int status = 0;
    for (;;) {
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended == child)
            break;
        if (ended < 0 && errno != EINTR)
            throw std::runtime_error(std::string("waitpid: ") + std::strerror(errno));
        if (std::chrono::steady_clock::now() - started > kMostWait) {
            kill(-child, SIGKILL);
            waitpid(child, &status, 0);
            throw std::runtime_error(args[1] + " did not end: " + readText(logPath));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::istringstream result(readText(resultPath));
    ChildRun run;
    long peakKiB = 0;
    int exitStatus = -1;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        !(result >> run.seconds >> peakKiB >> exitStatus >> run.framePresented >>
          run.frameHandedOver >> run.lastSave))
        throw std::runtime_error("the launcher failed: " + readText(logPath));
    if (exitStatus != 0)
        throw std::runtime_error(args[1] + " failed (" + std::to_string(exitStatus) +
                                 "): " + readText(logPath));
    run.peakMiB = static_cast<double>(peakKiB) / 1024.0;
    return run;
}

// "software renderer, dummy video" from the line both programs log when their renderer is up.
std::string rendererFromLog(const std::string& log) {
    const std::size_t start = log.find("canvas: ");
    if (start == std::string::npos)
        return "renderer not logged";
    std::string line = log.substr(start + 8, log.find('\n', start) - start - 8);
    const std::size_t scale = line.find(", output scale");
    return scale == std::string::npos ? line : line.substr(0, scale);
}

struct Contender {
    std::vector<std::string> args;
    std::string log;
    std::string renderer;        // as its first run logged it
    std::vector<double> seconds; // to the first frame presented, else to the end
    std::vector<double> peaks;
    std::vector<double> frameToEnd; // from the first frame handed over to the end
    std::vector<double> saveToEnd;  // from the last save to the end
};

double largest(const std::vector<double>& values) {
    return values.empty() ? NAN : *std::max_element(values.begin(), values.end());
}

double medianOrNothing(const std::vector<double>& values) {
    return values.empty() ? NAN : median(values);
}

// The game and the bare program, run in turns (each first in every other round), so a change in
// the machine's load during the runs falls on both alike.
void startup(benchmark::State& state, const BenchSetup& setup) {
    if (setup.startupVideo != "dummy" && std::getenv("DISPLAY") == nullptr)
        throw std::runtime_error("no DISPLAY to start on (run under xvfb-run)");
    const ScratchFolder folder(setup.workDir, "startup-");
    const std::string saves = folder.path() + "/saves";
    Contender game;
    game.args = {setup.program, "--quit-after", "1", "--save-dir", saves};
    game.log = folder.path() + "/game.txt";
    Contender bare;
    bare.args = {setup.bareSdl};
    bare.log = folder.path() + "/bare.txt";
    const std::string sessionSaves = folder.path() + "/session-saves";
    Contender session;
    session.args = {setup.self, "--session-for-exit", sessionSaves};
    session.log = folder.path() + "/session.txt";
    const std::vector<std::string> environment = childEnvironment(setup.startupVideo);
    // The frames each program presents are written out on the dummy driver, so the launcher sees
    // the first one; a display shows them instead.
    const bool framesSeen = setup.startupVideo == "dummy";
    const std::string framesFolder = folder.path() + "/frames";
    std::vector<std::string> watched = environment;
    if (framesSeen) {
        std::filesystem::create_directories(framesFolder);
        watched.push_back("SDL_VIDEO_DUMMY_SAVE_FRAMES=1");
        watched.push_back("SURGE_KENO_LAUNCH_FRAMES=" + framesFolder);
        watched.push_back("SURGE_KENO_LAUNCH_SAVES=" + saves);
    }
    // One run of each first: the game's makes the save file and the sprite cache, as a player's
    // first start does, and both bring their files into the system's cache. The runs timed are
    // a returning player's.
    for (Contender* contender : {&game, &bare}) {
        runChild(setup.launcher, contender->args, environment, contender->log);
        contender->renderer = rendererFromLog(readText(contender->log));
    }
    if (framesSeen) {
        std::filesystem::create_directories(sessionSaves);
        runChild(setup.launcher, session.args, environment, session.log);
    }
    for (auto _ : state) {
        for (int run = 0; run < kRuns; ++run) {
            for (Contender* contender :
                 run % 2 == 0 ? std::array{&game, &bare} : std::array{&bare, &game}) {
                const ChildRun alone =
                    runChild(setup.launcher, contender->args, environment, contender->log);
                contender->peaks.push_back(alone.peakMiB);
                if (!framesSeen) {
                    contender->seconds.push_back(alone.seconds);
                    continue;
                }
                std::filesystem::remove_all(framesFolder);
                std::filesystem::create_directories(framesFolder);
                const ChildRun seen =
                    runChild(setup.launcher, contender->args, watched, contender->log);
                if (seen.framePresented < 0 || seen.frameHandedOver < 0)
                    throw std::runtime_error(contender->args[0] + " presented no frame");
                contender->seconds.push_back(seen.framePresented);
                contender->frameToEnd.push_back(seen.seconds - seen.frameHandedOver);
                if (seen.lastSave >= 0)
                    contender->saveToEnd.push_back(seen.seconds - seen.lastSave);
            }
        }
        if (framesSeen) {
            // A player's session (a game, then the back key on the title) ends from its last
            // save, the game's settlement or the bet after it; its frames are not written out.
            std::vector<std::string> sessionWatched = environment;
            sessionWatched.push_back("SURGE_KENO_LAUNCH_SAVES=" + sessionSaves);
            for (int run = 0; run < kRuns; ++run) {
                const ChildRun played =
                    runChild(setup.launcher, session.args, sessionWatched, session.log);
                if (played.lastSave < 0)
                    throw std::runtime_error("a player's session made no save");
                session.saveToEnd.push_back(played.seconds - played.lastSave);
            }
        }
        state.SetIterationTime(median(game.seconds));
    }
    state.counters["game_s"] = median(game.seconds);
    state.counters["bare_s"] = median(bare.seconds);
    state.counters["game_peak_MiB"] = median(game.peaks);
    state.counters["bare_peak_MiB"] = median(bare.peaks);
    state.counters["game_slowest_s"] = largest(game.seconds);
    if (framesSeen) {
        state.counters["game_frame_to_end_s"] = median(game.frameToEnd);
        state.counters["bare_frame_to_end_s"] = median(bare.frameToEnd);
        state.counters["game_save_to_end_s"] = medianOrNothing(game.saveToEnd);
        state.counters["game_save_to_end_slowest_s"] = largest(game.saveToEnd);
        state.counters["session_save_to_end_s"] = medianOrNothing(session.saveToEnd);
        state.counters["session_save_to_end_slowest_s"] = largest(session.saveToEnd);
    }
    state.SetLabel("floor: the bare SDL program (bare_*); medians of " + std::to_string(kRuns) +
                   " runs each" + (framesSeen ? " to the first frame presented" : " to the end") +
                   ", in turns; game: " + game.renderer + "; bare: " + bare.renderer);
}

} // namespace

void registerStartupBenchmarks(const BenchSetup& setup) {
    benchmark::RegisterBenchmark(
        ("Startup/" + setup.startupVideo).c_str(),
        guarded([&setup](benchmark::State& state) { startup(state, setup); }))
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

} // namespace bench
