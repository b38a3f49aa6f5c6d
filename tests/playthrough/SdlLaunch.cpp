#include "playthrough/SdlLaunch.hpp"

#include "app/GameAssets.hpp"
#include "platform/headless/HeadlessShell.hpp"
#include "platform/os/SystemFileIo.hpp"
#include "platform/sdl/AssetFiles.hpp"
#include "platform/sdl/SdlAudio.hpp"
#include "platform/sdl/SdlCanvas.hpp"
#include "platform/sdl/SdlInput.hpp"
#include "platform/sdl/SdlSystem.hpp"

#include <SDL.h>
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

// Overrides, because a variable such as SDL_VIDEODRIVER in the environment beats a plain hint,
// and the play-through must never open a window on a real display or sound on a real card.
void forceDummyDrivers() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
}

} // namespace

// Declared in the order the program's entry makes them, so they end in the reverse order.
struct SdlLaunch::Parts {
    std::unique_ptr<platform::sdl::SdlSystem> system;
    app::LoadedAssets assets;
    std::unique_ptr<platform::sdl::SdlCanvas> canvas;
    std::unique_ptr<platform::sdl::SdlAudio> audio;
    platform::sdl::SdlInput input;
    platform::HeadlessShell shell;
    std::unique_ptr<platform::FileIo> files;
    std::unique_ptr<app::Game> game;

    SDL_Window* window() const { return SDL_GetWindowFromID(canvas->windowId()); }
    SDL_Renderer* renderer() const { return SDL_GetRenderer(window()); }
};

SdlLaunch::SdlLaunch(const LaunchSetup& setup) : parts_(std::make_unique<Parts>()) {
    Parts& p = *parts_;
    std::string error;
    forceDummyDrivers();
    p.system = platform::sdl::SdlSystem::start(error);
    if (!p.system)
        throw std::runtime_error("SDL: " + error);
    std::optional<app::LoadedAssets> assets =
        app::loadAssets(setup.assetDir, sdlAssetReader(), error);
    if (!assets)
        throw std::runtime_error("assets: " + error);
    p.assets = std::move(*assets);
    p.canvas = platform::sdl::SdlCanvas::create(setup.assetDir, p.assets.sprites, error);
    if (!p.canvas)
        throw std::runtime_error("canvas: " + error);
    p.audio = std::make_unique<platform::sdl::SdlAudio>(setup.assetDir + "/sounds");
    p.shell.setPlatformKind(setup.platform);
    p.files = platform::os::makeSystemFileIo();
    p.game = std::make_unique<app::Game>(
        app::PlatformParts{*p.canvas, *p.audio, p.input, p.shell, *p.files, p.assets.sprites,
                           setup.saveFolder, setup.seed, p.assets.links});
    if (setup.windowWidth > 0 && setup.windowHeight > 0) {
        // The renderer's letterbox follows at once, through SDL's own event watch; the window
        // events left queued are the game's input to read, and it passes over them.
        SDL_SetWindowSize(p.window(), setup.windowWidth, setup.windowHeight);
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
    int windowX = 0;
    int windowY = 0;
    SDL_RenderLogicalToWindow(parts_->renderer(), static_cast<float>(x), static_cast<float>(y),
                              &windowX, &windowY);
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.windowID = parts_->canvas->windowId();
    event.button.which = 0;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = SDL_PRESSED;
    event.button.clicks = 1;
    event.button.x = windowX;
    event.button.y = windowY;
    SDL_Event release = event;
    release.type = SDL_MOUSEBUTTONUP;
    release.button.state = SDL_RELEASED;
    // The renderer's event watch turns the window point into logical pixels in place, before
    // the event is queued: what is left in `event` is what the game will see.
    SDL_PushEvent(&event);
    SDL_PushEvent(&release);
    return {event.button.x, event.button.y};
}

void SdlLaunch::pressBackKey(BackKey key) {
    const SDL_Scancode code = key == BackKey::Escape ? SDL_SCANCODE_ESCAPE : SDL_SCANCODE_BACKSPACE;
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = parts_->canvas->windowId();
    event.key.state = SDL_PRESSED;
    event.key.keysym.scancode = code;
    event.key.keysym.sym = SDL_GetKeyFromScancode(code);
    SDL_Event release = event;
    release.type = SDL_KEYUP;
    release.key.state = SDL_RELEASED;
    SDL_PushEvent(&event);
    SDL_PushEvent(&release);
}

std::pair<int, int> SdlLaunch::windowSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(parts_->window(), &width, &height);
    return {width, height};
}

} // namespace playthrough
