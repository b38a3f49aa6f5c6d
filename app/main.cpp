// The program's entry: the game on SDL2, or one screenshot of it without a display.
#include "app/CommandLine.hpp"
#include "app/GameAssets.hpp"
#include "app/SdlProgram.hpp"
#include "platform/sdl/FramePacer.hpp"
#include "platform/sdl/SdlAudio.hpp"
#include "platform/sdl/SdlCanvas.hpp"
#include "platform/sdl/SdlSystem.hpp"

#include <SDL.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

constexpr std::uint64_t kScreenshotSeed = 1;

std::optional<std::string> environmentVariable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        return std::nullopt;
    return std::string(value);
}

#if defined(__linux__) && !defined(__ANDROID__)
// `word` as a POSIX shell reads it back: bare when it holds nothing the shell treats specially.
std::string shellWord(std::string_view word) {
    constexpr std::string_view plain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                       "0123456789-_=./:,+@%";
    if (!word.empty() && word.find_first_not_of(plain) == std::string_view::npos)
        return std::string(word);
    std::string quoted = "'";
    for (const char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// A window on no display would run unseen until killed, so the game says so in one line instead,
// with the command that starts it the same way on a virtual screen. Only on desktop Linux, where
// a machine can lack a display server; a screenshot and a timed run need no display.
bool needsDisplay(const app::Options& options) {
    return options.screenshot.empty() && !options.quitAfter;
}

void reportNoDisplay(int argc, char* argv[]) {
    const auto x11 = environmentVariable("DISPLAY");
    const auto wayland = environmentVariable("WAYLAND_DISPLAY");
    const std::string why = x11       ? "DISPLAY=" + *x11 + " could not be opened"
                            : wayland ? "WAYLAND_DISPLAY=" + *wayland + " could not be opened"
                                      : "DISPLAY and WAYLAND_DISPLAY are not set";
    // The program by the name it was found under on the PATH, else by its full path.
    const std::string program = argv[0];
    std::string command =
        "xvfb-run -a " + shellWord(program.find('/') == std::string::npos
                                       ? program
                                       : std::filesystem::absolute(program).string());
    for (int i = 1; i < argc; ++i) {
        command += ' ';
        command += shellWord(argv[i]);
    }
    std::fprintf(stderr,
                 "surge-keno: no display found (%s), so the game would run unseen; to try it on a "
                 "virtual screen: %s\n",
                 why.c_str(), command.c_str());
}
#else
bool needsDisplay(const app::Options&) { return false; }
void reportNoDisplay(int, char*[]) {}
#endif

#ifdef _WIN32
// The program is a GUI program, which Windows starts with no console: what the command line
// prints (--help, --version, a bad option) goes to the console it was started from, if any.
// Output sent to a file or a pipe stays there.
void printToStartingConsole() {
    const auto redirected = [](DWORD which) {
        const HANDLE handle = GetStdHandle(which);
        return handle != nullptr && handle != INVALID_HANDLE_VALUE;
    };
    const bool outRedirected = redirected(STD_OUTPUT_HANDLE);
    const bool errRedirected = redirected(STD_ERROR_HANDLE);
    if ((outRedirected && errRedirected) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (!outRedirected)
        std::freopen("CONOUT$", "w", stdout);
    if (!errRedirected)
        std::freopen("CONOUT$", "w", stderr);
}
#else
void printToStartingConsole() {}
#endif

int fail(const std::string& message, bool dialogsAllowed) {
    platform::sdl::reportFatal(message, dialogsAllowed);
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    std::string error;
    const std::optional<app::Options> options =
        app::parseCommandLine(args, environmentVariable, error);
    if (!options || options->help || options->version)
        printToStartingConsole();
    if (!options) {
        std::fprintf(stderr, "surge-keno: %s\n", error.c_str());
        return 2;
    }
    if (options->help || options->version) {
        std::fputs((options->help ? app::usage() : app::versionLine()).c_str(), stdout);
        return 0;
    }
    const bool screenshot = !options->screenshot.empty();

    app::SdlProgramSetup setup;
    if (screenshot) {
        // A screenshot needs neither a display nor a sound card; the variables still win.
        setup.chooseDrivers = [] {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
            SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        };
    }
    setup.needsDisplay = needsDisplay(*options);
    setup.assetDir = options->assetDir;
    setup.saveDir = options->saveDir;
    // A screenshot shows the player's own game, read from their save folder, and changes
    // nothing there: its commits stay in memory, it keeps no sprite cache and needs no lock.
    setup.readOnly = screenshot;
    setup.lockSaveFolder = !screenshot;
    if (screenshot)
        setup.rasterCacheFolder = std::string();
    setup.rememberWindow = !screenshot;
    if (options->window)
        setup.windowSize = std::pair{options->window->width, options->window->height};
    // The same record gives the same picture, the next draw's fingerprint included: no draw
    // follows a screenshot.
    if (screenshot)
        setup.seed = kScreenshotSeed;
    // Problems with the save file never stop play; they go to the log.
    setup.log = [](std::string_view line) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%.*s", static_cast<int>(line.size()),
                    line.data());
    };

    app::SdlProgram program(setup);
    switch (program.failure()) {
    case app::SdlProgram::Failure::None:
        break;
    case app::SdlProgram::Failure::NoDisplay:
        reportNoDisplay(argc, argv);
        return 1;
    case app::SdlProgram::Failure::Sdl:
        return fail(program.failureMessage(), !screenshot);
    default:
        return fail(program.failureMessage(), !screenshot && !platform::sdl::videoIsHeadless());
    }

    app::Game& game = program.game();
    if (!game.runtime().hasScreen(options->screen)) {
        std::fprintf(stderr, "surge-keno: no screen named %s\n", options->screen.c_str());
        return 2;
    }
    game.start(options->screen, options->theme);

    if (screenshot) {
        for (int frame = 0; frame < options->frames && !game.runtime().ended(); ++frame)
            game.runtime().step();
        if (!program.canvas().saveScreenshot(options->screenshot, error))
            return fail("surge-keno: " + error, false);
        return 0;
    }

    int framesShown = 0;
#ifdef __EMSCRIPTEN__
    // A page has no thread to decode or rasterise on: its sounds are decoded, its fonts opened
    // and the sprites of screens still to come rasterised, one a frame once the player has left
    // the page alone for a moment. The first press then plays its sound at once, the first entry
    // of a screen reads its sprites back instead of freezing, and a press is never kept waiting
    // behind them.
    constexpr int kQuietFramesBeforeRasterising = 20;
    int quietFrames = 0;
#endif
    platform::sdl::runFrames({
        .update =
            [&] {
#ifdef __EMSCRIPTEN__
                quietFrames =
                    SDL_HasEvents(SDL_KEYDOWN, SDL_MULTIGESTURE) == SDL_TRUE ? 0 : quietFrames + 1;
#endif
                game.runtime().update();
                return !game.runtime().ended();
            },
        .draw =
            [&] {
                game.runtime().draw();
                program.keepWindowSettings();
                ++framesShown;
#ifdef __EMSCRIPTEN__
                if (quietFrames >= kQuietFramesBeforeRasterising &&
                    std::none_of(
                        std::begin(app::kSoundNames), std::end(app::kSoundNames),
                        [&](std::string_view sound) { return program.audio().readAhead(sound); }) &&
                    !program.canvas().openFontAhead())
                    program.canvas().rasteriseAhead();
#endif
                return framesShown != options->quitAfter.value_or(0);
            },
    });
#ifndef __EMSCRIPTEN__
    program.endProcess();
#else
    return 0;
#endif
}
