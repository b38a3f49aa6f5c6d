#include "playthrough/SdlLaunch.hpp"

#include "app/GameAssets.hpp"
#include "platform/headless/HeadlessShell.hpp"
#include "platform/os/FolderLock.hpp"
#include "platform/os/SystemFileIo.hpp"
#include "platform/sdl/AssetFiles.hpp"
#include "platform/sdl/Automation.hpp"
#include "platform/sdl/SdlAudio.hpp"
#include "platform/sdl/SdlCanvas.hpp"
#include "platform/sdl/SdlInput.hpp"
#include "platform/sdl/SdlSystem.hpp"

#include <optional>
#include <stdexcept>

namespace playthrough {
namespace {

app::AssetReader sdlAssetReader() {
    return app::AssetReader{
        [](const std::string& path) { return platform::sdl::readAssetFile(path); },
        [](const std::string& path) { return platform::sdl::assetExists(path); },
    };
}

} // namespace

// Declared in the order the program's entry makes them, so they end in the reverse order.
struct SdlLaunch::Parts {
    std::unique_ptr<platform::os::FolderLock> folderLock;
    std::unique_ptr<platform::sdl::SdlSystem> system;
    app::LoadedAssets assets;
    std::unique_ptr<platform::sdl::SdlCanvas> canvas;
    std::unique_ptr<platform::sdl::SdlAudio> audio;
    platform::sdl::SdlInput input;
    platform::HeadlessShell shell;
    std::unique_ptr<platform::FileIo> files;
    std::unique_ptr<app::Game> game;
};

SdlLaunch::SdlLaunch(const LaunchSetup& setup) : parts_(std::make_unique<Parts>()) {
    Parts& p = *parts_;
    std::string error;
    // One game per save folder, as the program's entry makes sure.
    platform::os::FolderLock::Outcome locked{};
    std::error_code lockError;
    p.folderLock = platform::os::FolderLock::acquire(setup.saveFolder, locked, lockError);
    if (locked == platform::os::FolderLock::Outcome::InUse)
        throw FolderInUse("the save folder " + setup.saveFolder + " is in use");
    // The play-through never opens a window on a real display or sound on a real card.
    platform::sdl::forceHeadlessDrivers();
    p.system = platform::sdl::SdlSystem::start(error);
    if (!p.system)
        throw std::runtime_error("SDL: " + error);
    std::optional<app::LoadedAssets> assets =
        app::loadAssets(setup.assetDir, sdlAssetReader(), error);
    if (!assets)
        throw std::runtime_error("assets: " + error);
    p.assets = std::move(*assets);
    platform::sdl::CanvasOptions canvasOptions;
    canvasOptions.rasterCacheFolder = setup.rasterCacheFolder;
    p.canvas =
        platform::sdl::SdlCanvas::create(setup.assetDir, p.assets.sprites, error, canvasOptions);
    if (!p.canvas)
        throw std::runtime_error("canvas: " + error);
    platform::sdl::AudioOptions audioOptions;
    audioOptions.driver = setup.audioDriver;
    p.audio = std::make_unique<platform::sdl::SdlAudio>(setup.assetDir + "/sounds", audioOptions);
    p.shell.setPlatformKind(setup.platform);
    p.files = platform::os::makeSystemFileIo();
    p.game = std::make_unique<app::Game>(
        app::PlatformParts{*p.canvas, *p.audio, p.input, p.shell, *p.files, p.assets.sprites,
                           setup.saveFolder, setup.seed, p.assets.links});
    if (setup.windowWidth > 0 && setup.windowHeight > 0) {
        // The renderer's letterbox follows at once, through SDL's own event watch; the window
        // events left queued are the game's input to read, and it passes over them.
        platform::sdl::resizeWindow(*p.canvas, setup.windowWidth, setup.windowHeight);
    }
    p.game->start("GameStart");
}

SdlLaunch::~SdlLaunch() = default;

app::Game& SdlLaunch::game() { return *parts_->game; }
platform::HeadlessShell& SdlLaunch::shell() { return parts_->shell; }
platform::sdl::SdlAudio& SdlLaunch::audio() { return *parts_->audio; }
const screens::Links& SdlLaunch::links() const { return parts_->assets.links; }
std::string SdlLaunch::videoDriver() const { return parts_->system->videoDriver(); }
std::string SdlLaunch::audioDriver() const { return parts_->audio->driver(); }

void SdlLaunch::step() { parts_->game->runtime().step(); }

LogicalPoint SdlLaunch::click(double x, double y) {
    const platform::sdl::CanvasPoint landed = platform::sdl::pushClick(*parts_->canvas, x, y);
    return {landed.x, landed.y};
}

void SdlLaunch::pressBackKey(BackKey key) {
    platform::sdl::pushKey(*parts_->canvas, key == BackKey::Escape ? platform::sdl::Key::Escape
                                                                   : platform::sdl::Key::Backspace);
}

std::pair<int, int> SdlLaunch::windowSize() const {
    int width = 0;
    int height = 0;
    platform::sdl::windowSize(*parts_->canvas, width, height);
    return {width, height};
}

} // namespace playthrough
