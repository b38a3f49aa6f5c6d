#include "app/SdlProgram.hpp"

#include "platform/OverlayFileIo.hpp"
#include "platform/Random.hpp"
#include "platform/Utf8Path.hpp"
#include "platform/os/FolderLock.hpp"
#include "platform/os/SystemFileIo.hpp"
#include "platform/sdl/AssetFiles.hpp"
#include "platform/sdl/SdlAudio.hpp"
#include "platform/sdl/SdlCanvas.hpp"
#include "platform/sdl/SdlInput.hpp"
#include "platform/sdl/SdlShell.hpp"
#include "platform/sdl/SdlSystem.hpp"
#include "platform/sdl/WindowPlacement.hpp"
#include "state/Settings.hpp"

#include <SDL.h>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace app {
namespace {

// The asset folder: the one asked for, else beside the program, else where an install put it.
std::string findAssetDir(const std::string& asked) {
    if (!asked.empty())
        return asked;
    const std::string base = platform::sdl::basePath();
    for (const char* candidate : {"assets", "../share/surge-keno/assets"}) {
        const std::string dir = base + candidate;
        if (platform::sdl::assetExists(dir + "/sprites/manifest.txt"))
            return dir;
    }
    return base + "assets";
}

AssetReader sdlAssetReader() {
    return AssetReader{
        [](const std::string& path) { return platform::sdl::readAssetFile(path); },
        [](const std::string& path) { return platform::sdl::assetExists(path); },
    };
}

// The save folder: the one asked for (made if missing, unless the run only reads it), else the
// system's folder for the player's data. Empty when there is none.
std::string findSaveDir(const std::string& asked, bool readOnly) {
    if (asked.empty())
        return platform::sdl::prefPath();
    if (!readOnly) {
        std::error_code error;
        std::filesystem::create_directories(platform::pathFromUtf8(asked), error);
    }
    return asked;
}

std::string rasterCacheFolderFor(const SdlProgramSetup& setup, const std::string& saveDir) {
    if (setup.rasterCacheFolder)
        return *setup.rasterCacheFolder;
#ifdef __EMSCRIPTEN__
    // The page keeps this folder in a store of its own, apart from the save folder.
    (void)saveDir;
    return "/surge-keno-rasters";
#else
    return platform::utf8FromPath(platform::pathFromUtf8(saveDir) / "sprite-cache");
#endif
}

// Half a second of frames: a window being dragged or resized is written once it comes to rest.
constexpr int kWindowSettleFrames = 30;

#ifndef __EMSCRIPTEN__

platform::sdl::WindowRect rectOf(const state::WindowPlace& at) {
    return {at.x, at.y, at.width, at.height};
}

// Where the window opens: where it was left, while that can still be reached on a display,
// else the opening size on the first display.
void placeWindow(const state::Settings& settings, platform::sdl::CanvasOptions& options) {
    std::vector<platform::sdl::WindowRect> usable;
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect bounds{};
        if (SDL_GetDisplayUsableBounds(display, &bounds) == 0 && bounds.w > 0 && bounds.h > 0)
            usable.push_back({bounds.x, bounds.y, bounds.w, bounds.h});
    }
    if (settings.window && platform::sdl::reachableOnDisplays(rectOf(*settings.window), usable))
        options.place = rectOf(*settings.window);
    else if (!usable.empty())
        options.place = platform::sdl::openingWindow(usable.front());
    if (settings.fullscreen)
        options.mode = platform::sdl::WindowMode::Fullscreen;
}
#endif

} // namespace

// In the order they start, so they end in the reverse order.
struct SdlProgram::Parts {
    std::unique_ptr<platform::sdl::SdlSystem> system;
    std::optional<LoadedAssets> assets;
    std::unique_ptr<platform::os::FolderLock> folderLock;
    std::unique_ptr<platform::sdl::SdlCanvas> canvas;
    std::unique_ptr<platform::sdl::SdlAudio> audio;
    std::unique_ptr<platform::sdl::SdlInput> input;
    std::unique_ptr<platform::sdl::SdlShell> systemShell;
    std::unique_ptr<platform::FileIo> systemFiles;
    std::unique_ptr<platform::OverlayFileIo> readOnlyFiles;
    std::unique_ptr<Game> game;
};

SdlProgram::SdlProgram(const SdlProgramSetup& setup) : parts_(std::make_unique<Parts>()) {
    start(setup);
}

SdlProgram::~SdlProgram() { rememberWindowNow(); }

void SdlProgram::rememberWindowNow() {
    if (rememberWindow_ && parts_->game && windowSeen_)
        saveWindowSettings();
}

#ifndef __EMSCRIPTEN__
void SdlProgram::endProcess() {
    // Every save was committed whole as it was made; only the window's last move may be left to
    // write, and is written here. Closing the sound device would wait out its last buffers, tens
    // of milliseconds in which the finished game lingers; the system closes the device, the
    // window and the save folder's lock as the process ends.
    rememberWindowNow();
    std::fflush(nullptr);
    std::_Exit(0);
}
#endif

void SdlProgram::fail(Failure failure, std::string message) {
    failure_ = failure;
    failureMessage_ = std::move(message);
}

void SdlProgram::start(const SdlProgramSetup& setup) {
    Parts& p = *parts_;
    if (setup.chooseDrivers)
        setup.chooseDrivers();
    std::string error;
    p.system = platform::sdl::SdlSystem::start(error);
    if (setup.needsDisplay && platform::sdl::noDisplayFound())
        return fail(Failure::NoDisplay, "surge-keno: no display found");
    if (!p.system)
        return fail(Failure::Sdl, "surge-keno: cannot start SDL: " + error);

    assetDir_ = findAssetDir(setup.assetDir);
    p.assets = loadAssets(assetDir_, sdlAssetReader(), error);
    if (!p.assets)
        return fail(Failure::Assets, "surge-keno: " + error);

    saveDir_ = findSaveDir(setup.saveDir, setup.readOnly);
    if (saveDir_.empty())
        return fail(Failure::NoSaveFolder, "surge-keno: no folder to keep the save file in");
    // A second copy on the folder would save over the first one's games.
    if (setup.lockSaveFolder) {
        platform::os::FolderLock::Outcome locked{};
        std::error_code lockError;
        p.folderLock = platform::os::FolderLock::acquire(saveDir_, locked, lockError);
        if (locked == platform::os::FolderLock::Outcome::InUse)
            return fail(Failure::FolderInUse,
                        "Surge Keno is already running on the save folder " + saveDir_ +
                            ". Play on in that window: two games on one record would save over "
                            "each other's games.");
        if (locked == platform::os::FolderLock::Outcome::Failed)
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                        "the save folder %s cannot be locked (%s); another copy of the game on it "
                        "would go unnoticed",
                        saveDir_.c_str(), lockError.message().c_str());
    }

    platform::FileIo* files = setup.files;
    if (files == nullptr) {
        p.systemFiles = platform::os::makeSystemFileIo();
        files = p.systemFiles.get();
    }
    if (setup.readOnly) {
        p.readOnlyFiles = std::make_unique<platform::OverlayFileIo>(*files);
        files = p.readOnlyFiles.get();
    }

    platform::sdl::CanvasOptions canvasOptions;
    canvasOptions.rasterCacheFolder = rasterCacheFolderFor(setup, saveDir_);
#ifndef __EMSCRIPTEN__
    rememberWindow_ = setup.rememberWindow;
    if (rememberWindow_) {
        state::SettingsFile settings(*files, saveDir_);
        placeWindow(settings.load(), canvasOptions);
    }
    if (setup.windowSize) {
        canvasOptions.place.reset();
        canvasOptions.windowWidth = setup.windowSize->first;
        canvasOptions.windowHeight = setup.windowSize->second;
    }
#endif
    p.canvas = platform::sdl::SdlCanvas::create(assetDir_, p.assets->sprites, error, canvasOptions);
    if (!p.canvas)
        return fail(Failure::Canvas, "surge-keno: " + error);
    platform::sdl::AudioOptions audioOptions;
    audioOptions.driver = setup.audioDriver;
    // The first frame is drawn while the sound's library loads and its device opens.
    audioOptions.openInBackground = true;
    p.audio = std::make_unique<platform::sdl::SdlAudio>(assetDir_ + "/sounds", audioOptions);
    p.input = std::make_unique<platform::sdl::SdlInput>();
    platform::Shell* shell = setup.shell;
    if (shell == nullptr) {
        p.systemShell = std::make_unique<platform::sdl::SdlShell>();
        shell = p.systemShell.get();
    }
    p.game = std::make_unique<Game>(
        PlatformParts{*p.canvas, *p.audio, *p.input, *shell, *files, p.assets->sprites, saveDir_,
                      setup.seed ? *setup.seed : platform::seedFromClockAndEntropy(),
                      p.assets->links, setup.log});
}

Game& SdlProgram::game() {
    assert(started());
    return *parts_->game;
}

platform::sdl::SdlCanvas& SdlProgram::canvas() {
    assert(started());
    return *parts_->canvas;
}

const platform::sdl::SdlCanvas& SdlProgram::canvas() const {
    assert(started());
    return *parts_->canvas;
}

platform::sdl::SdlAudio& SdlProgram::audio() {
    assert(started());
    return *parts_->audio;
}

const LoadedAssets& SdlProgram::assets() const {
    assert(started());
    return *parts_->assets;
}

void SdlProgram::keepWindowSettings() {
    if (!rememberWindow_ || !started())
        return;
    const state::Settings& held = parts_->game->settings().settings();
    state::Settings now = held;
    now.fullscreen = parts_->canvas->fullscreen();
    if (const auto place = parts_->canvas->windowedPlace())
        now.window = state::WindowPlace{place->x, place->y, place->width, place->height};
    if (now == held) {
        windowSeen_.reset();
        return;
    }
    if (windowSeen_ != now) {
        windowSeen_ = now;
        framesSettled_ = 0;
    }
    if (++framesSettled_ >= kWindowSettleFrames)
        saveWindowSettings();
}

void SdlProgram::saveWindowSettings() {
    state::SettingsFile& file = parts_->game->settings();
    state::Settings now = file.settings();
    now.fullscreen = parts_->canvas->fullscreen();
    if (const auto place = parts_->canvas->windowedPlace())
        now.window = state::WindowPlace{place->x, place->y, place->width, place->height};
    file.save(now);
    windowSeen_.reset();
}

std::string SdlProgram::videoDriver() const {
    return parts_->system ? parts_->system->videoDriver() : std::string();
}

} // namespace app
