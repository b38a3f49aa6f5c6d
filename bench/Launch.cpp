// surge-keno-launch PROGRAM [ARG...]: starts PROGRAM with posix_spawn, its output discarded and
// its error output in $SURGE_KENO_LAUNCH_LOG, waits for it and prints on one line
//   <seconds from the spawn to the end> <peak resident KiB> <exit status, or 128+signal>
//   <seconds from the spawn to the first frame presented> <seconds from the spawn to that frame
//   handed over> <seconds from the spawn to the last save>
// The start-up benchmarks run their programs through it because Linux carries the peak resident
// size of the process a child is spawned from over into the child's: from this small launcher
// that is a few hundred KiB, well under any SDL program's own peak, so the figure is the child's.
//
// The moments are seen from outside the child, as the system reports them (-1 when not seen):
// with $SURGE_KENO_LAUNCH_FRAMES set to a folder, the child starts in it, and SDL's dummy video
// driver, asked to (SDL_VIDEO_DUMMY_SAVE_FRAMES=1), writes each frame it presents there as a
// picture: a frame is presented when its file is made and handed over when the file is closed.
// With $SURGE_KENO_LAUNCH_SAVES set to the save folder, a save is the moment a file is renamed
// into place as savedata.ini, its backup or history.ini (the game's record of past draws, written
// after a game's settlement).
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string_view>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

double now() {
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

struct Moments {
    double framePresented = -1;
    double frameHandedOver = -1;
    double lastSave = -1;
};

// Reads what inotify has queued and stamps each event with the moment it is read.
void readEvents(int watcher, int framesWatch, int savesWatch, double started, Moments& seen) {
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t bytes = read(watcher, buffer, sizeof buffer);
        if (bytes <= 0)
            return;
        const double at = now() - started;
        for (ssize_t offset = 0; offset < bytes;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
            const std::string_view name = event->len > 0 ? event->name : "";
            if (event->wd == framesWatch && name.ends_with(".bmp")) {
                if ((event->mask & IN_CREATE) != 0 && seen.framePresented < 0)
                    seen.framePresented = at;
                if ((event->mask & IN_CLOSE_WRITE) != 0 && seen.frameHandedOver < 0)
                    seen.frameHandedOver = at;
            }
            if (event->wd == savesWatch && (event->mask & IN_MOVED_TO) != 0 &&
                (name.starts_with("savedata.ini") || name == "history.ini"))
                seen.lastSave = at;
            offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fputs("usage: surge-keno-launch PROGRAM [ARG...]\n", stderr);
        return 2;
    }
    const char* log = std::getenv("SURGE_KENO_LAUNCH_LOG");
    const char* frames = std::getenv("SURGE_KENO_LAUNCH_FRAMES");
    const char* saves = std::getenv("SURGE_KENO_LAUNCH_SAVES");
    const int watcher = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    const int framesWatch = watcher >= 0 && frames != nullptr
                                ? inotify_add_watch(watcher, frames, IN_CREATE | IN_CLOSE_WRITE)
                                : -1;
    const int savesWatch =
        watcher >= 0 && saves != nullptr ? inotify_add_watch(watcher, saves, IN_MOVED_TO) : -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, log != nullptr ? log : "/dev/null",
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (frames != nullptr)
        posix_spawn_file_actions_addchdir_np(&actions, frames);
    const double started = now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[1], &actions, nullptr, argv + 1, environ);
    if (spawned != 0) {
        std::fprintf(stderr, "surge-keno-launch: cannot start %s: %s\n", argv[1],
                     std::strerror(spawned));
        return 1;
    }
    Moments seen;
    // The child's end and the folders' events, waited on together.
    const int childHandle = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
    if (childHandle >= 0 && watcher >= 0) {
        for (;;) {
            pollfd waits[2] = {{childHandle, POLLIN, 0}, {watcher, POLLIN, 0}};
            if (poll(waits, 2, -1) < 0 && errno != EINTR) {
                std::perror("surge-keno-launch: poll");
                return 1;
            }
            if ((waits[1].revents & POLLIN) != 0)
                readEvents(watcher, framesWatch, savesWatch, started, seen);
            if ((waits[0].revents & POLLIN) != 0)
                break;
        }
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
    if (watcher >= 0)
        readEvents(watcher, framesWatch, savesWatch, started, seen);
    const int outcome = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::printf("%.9f %ld %d %.9f %.9f %.9f\n", seconds, usage.ru_maxrss, outcome,
                seen.framePresented, seen.frameHandedOver, seen.lastSave);
    return 0;
}
