// The program's entry: the game on SDL2, or one screenshot of it without a display.
#include "app/CommandLine.hpp"
#include "app/Game.hpp"
#include "app/GameAssets.hpp"
#include "platform/OverlayFileIo.hpp"
#include "platform/Random.hpp"
#include "platform/Utf8Path.hpp"
#include "platform/os/FolderLock.hpp"
#include "platform/os/SystemFileIo.hpp"
#include "platform/sdl/AssetFiles.hpp"
#include "platform/sdl/FramePacer.hpp"
#include "platform/sdl/SdlAudio.hpp"
#include "platform/sdl/SdlCanvas.hpp"
#include "platform/sdl/SdlInput.hpp"
#include "platform/sdl/SdlShell.hpp"
#include "platform/sdl/SdlSystem.hpp"

#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::optional<std::string> environmentVariable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        return std::nullopt;
    return std::string(value);
}

// The asset folder: the one asked for, else beside the program, else where an install put it.
std::string findAssetDir(const app::Options& options) {
    if (!options.assetDir.empty())
        return options.assetDir;
    const std::string base = platform::sdl::basePath();
    for (const char* candidate : {"assets", "../share/surge-keno/assets"}) {
        const std::string dir = base + candidate;
        if (platform::sdl::assetExists(dir + "/sprites/manifest.txt"))
            return dir;
    }
    return base + "assets";
}

app::AssetReader sdlAssetReader() {
    return app::AssetReader{
        [](const std::string& path) { return platform::sdl::readAssetFile(path); },
        [](const std::string& path) { return platform::sdl::assetExists(path); },
    };
}

// The save folder: the one asked for (made if missing, unless the run only reads it), else the
// system's folder for the player's data. Empty when there is none.
std::string findSaveDir(const app::Options& options, bool readOnly) {
    if (options.saveDir.empty())
        return platform::sdl::prefPath();
    if (!readOnly) {
        std::error_code error;
        std::filesystem::create_directories(platform::pathFromUtf8(options.saveDir), error);
    }
    return options.saveDir;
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
// a machine can lack a display server.
bool stopsWithoutDisplay(const app::Options& options, int argc, char* argv[]) {
    if (!options.screenshot.empty() || options.quitAfter || !platform::sdl::noDisplayFound())
        return false;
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
    for (int i = 1; i < argc; ++i)
        command += " " + shellWord(argv[i]);
    std::fprintf(stderr,
                 "surge-keno: no display found (%s), so the game would run unseen; to try it on a "
                 "virtual screen: %s\n",
                 why.c_str(), command.c_str());
    return true;
}
#else
bool stopsWithoutDisplay(const app::Options&, int, char*[]) { return false; }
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
    if (!options) {
        std::fprintf(stderr, "surge-keno: %s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(app::usage().c_str(), stdout);
        return 0;
    }
    const bool screenshot = !options->screenshot.empty();
    if (screenshot) {
        // A screenshot needs neither a display nor a sound card; the variables still win.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }

    const auto system = platform::sdl::SdlSystem::start(error);
    if (stopsWithoutDisplay(*options, argc, argv))
        return 1;
    if (!system)
        return fail("surge-keno: cannot start SDL: " + error, !screenshot);
    const bool dialogs = !screenshot && !platform::sdl::videoIsHeadless();

    const std::string assetDir = findAssetDir(*options);
    std::optional<app::LoadedAssets> assets = app::loadAssets(assetDir, sdlAssetReader(), error);
    if (!assets)
        return fail("surge-keno: " + error, dialogs);

    // A screenshot shows the player's own game, read from their save folder, and changes
    // nothing there: its commits stay in memory and it keeps no sprite cache.
    const std::string saveDir = findSaveDir(*options, screenshot);
    if (saveDir.empty())
        return fail("surge-keno: no folder to keep the save file in", dialogs);
    // One game per save folder: a second copy would save over the first one's games. A
    // screenshot writes nothing and needs no lock.
    std::unique_ptr<platform::os::FolderLock> folderLock;
    if (!screenshot) {
        platform::os::FolderLock::Outcome locked{};
        std::error_code lockError;
        folderLock = platform::os::FolderLock::acquire(saveDir, locked, lockError);
        if (locked == platform::os::FolderLock::Outcome::InUse)
            return fail("Surge Keno is already running on the save folder " + saveDir +
                            ". Play on in that window: two games on one record would save over "
                            "each other's games.",
                        dialogs);
        if (locked == platform::os::FolderLock::Outcome::Failed)
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                        "the save folder %s cannot be locked (%s); another copy of the game on it "
                        "would go unnoticed",
                        saveDir.c_str(), lockError.message().c_str());
    }

    platform::sdl::CanvasOptions canvasOptions;
#ifndef __EMSCRIPTEN__
    // Sprites rasterised once are read back on later starts. Not in a browser: there the save
    // folder is copied to the browser's storage at every commit, which must stay quick.
    if (!screenshot)
        canvasOptions.rasterCacheFolder =
            platform::utf8FromPath(platform::pathFromUtf8(saveDir) / "sprite-cache");
#endif
    auto canvas = platform::sdl::SdlCanvas::create(assetDir, assets->sprites, error, canvasOptions);
    if (!canvas)
        return fail("surge-keno: " + error, dialogs);
    platform::sdl::SdlAudio audio(assetDir + "/sounds");
    platform::sdl::SdlInput input;
    platform::sdl::SdlShell shell;
    const auto systemFiles = platform::os::makeSystemFileIo();
    platform::OverlayFileIo readOnlyFiles(*systemFiles);
    platform::FileIo& files =
        screenshot ? static_cast<platform::FileIo&>(readOnlyFiles) : *systemFiles;

    // Problems with the save file never stop play; they go to the log.
    const platform::Log log = [](std::string_view line) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%.*s", static_cast<int>(line.size()),
                    line.data());
    };
    app::Game game(app::PlatformParts{*canvas, audio, input, shell, files, assets->sprites, saveDir,
                                      platform::seedFromClockAndEntropy(), assets->links, log});
    if (!game.runtime().hasScreen(options->screen)) {
        std::fprintf(stderr, "surge-keno: no screen named %s\n", options->screen.c_str());
        return 2;
    }
    game.start(options->screen, options->theme);

    if (screenshot) {
        for (int frame = 0; frame < options->frames && !game.runtime().ended(); ++frame)
            game.runtime().step();
        if (!canvas->saveScreenshot(options->screenshot, error))
            return fail("surge-keno: " + error, false);
        return 0;
    }

    int framesShown = 0;
    platform::sdl::runFrames({
        .update =
            [&] {
                game.runtime().update();
                return !game.runtime().ended();
            },
        .draw =
            [&] {
                game.runtime().draw();
                ++framesShown;
                return framesShown != options->quitAfter.value_or(0);
            },
    });
    return 0;
}
