// surge-keno-launch PROGRAM [ARG...]: starts PROGRAM with posix_spawn, its output discarded and
// its error output in $SURGE_KENO_LAUNCH_LOG, waits for it and prints on one line
//   <seconds from the spawn to the end> <peak resident KiB> <exit status, or 128+signal>
// The start-up benchmarks run their programs through it because Linux carries the peak resident
// size of the process a child is spawned from over into the child's: from this small launcher
// that is a few hundred KiB, well under any SDL program's own peak, so the figure is the child's.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace {

double now() {
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fputs("usage: surge-keno-launch PROGRAM [ARG...]\n", stderr);
        return 2;
    }
    const char* log = std::getenv("SURGE_KENO_LAUNCH_LOG");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, log != nullptr ? log : "/dev/null",
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const double started = now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[1], &actions, nullptr, argv + 1, environ);
    if (spawned != 0) {
        std::fprintf(stderr, "surge-keno-launch: cannot start %s: %s\n", argv[1],
                     std::strerror(spawned));
        return 1;
    }
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0) {
        if (errno != EINTR) {
            std::perror("surge-keno-launch: wait4");
            return 1;
        }
    }
    const double seconds = now() - started;
    const int outcome = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::printf("%.9f %ld %d\n", seconds, usage.ru_maxrss, outcome);
    return 0;
}
