#include "bench/SdlRig.hpp"

#include "platform/headless/HeadlessShell.hpp"
#include "platform/sdl/AssetFiles.hpp"
#include "platform/sdl/SdlAudio.hpp"
#include "platform/sdl/SdlCanvas.hpp"
#include "platform/sdl/SdlInput.hpp"
#include "platform/sdl/SdlSystem.hpp"

#include <SDL.h>
#include <stdexcept>

namespace bench {

// In the order the program's entry makes them, so they end in the reverse order.
struct SdlRig::Parts {
    std::unique_ptr<platform::sdl::SdlSystem> system;
    app::LoadedAssets assets;
    std::unique_ptr<platform::sdl::SdlCanvas> canvas;
    std::unique_ptr<platform::sdl::SdlAudio> audio;
    platform::sdl::SdlInput input;
    platform::HeadlessShell shell;
    SDL_Window* window = nullptr; // the canvas's
    SDL_Renderer* renderer = nullptr;
};

SdlRig::SdlRig(const std::string& assetDir) : parts_(std::make_unique<Parts>()) {
    Parts& p = *parts_;
    // Overrides, because variables in the environment beat plain hints.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    std::string error;
    p.system = platform::sdl::SdlSystem::start(error);
    if (!p.system)
        throw std::runtime_error("SDL: " + error);
    const app::AssetReader reader{
        [](const std::string& path) { return platform::sdl::readAssetFile(path); },
        [](const std::string& path) { return platform::sdl::assetExists(path); },
    };
    std::optional<app::LoadedAssets> assets = app::loadAssets(assetDir, reader, error);
    if (!assets)
        throw std::runtime_error("assets: " + error);
    p.assets = std::move(*assets);
    p.canvas = platform::sdl::SdlCanvas::create(assetDir, p.assets.sprites, error);
    if (!p.canvas)
        throw std::runtime_error("canvas: " + error);
    p.window = SDL_GetWindowFromID(p.canvas->windowId());
    p.renderer = SDL_GetRenderer(p.window);
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(p.window, &width, &height);
    if (width != platform::kLogicalWidth || height != platform::kLogicalHeight)
        throw std::runtime_error("the window opened at " + std::to_string(width) + "x" +
                                 std::to_string(height));
    p.audio = std::make_unique<platform::sdl::SdlAudio>(assetDir + "/sounds");
}

SdlRig::~SdlRig() = default;

app::PlatformParts SdlRig::parts(platform::FileIo& files, const std::string& saveFolder,
                                 std::uint64_t seed) {
    Parts& p = *parts_;
    return app::PlatformParts{*p.canvas,        *p.audio,   p.input, p.shell,       files,
                              p.assets.sprites, saveFolder, seed,    p.assets.links};
}

void SdlRig::click(double x, double y) {
    int windowX = 0;
    int windowY = 0;
    SDL_RenderLogicalToWindow(parts_->renderer, static_cast<float>(x), static_cast<float>(y),
                              &windowX, &windowY);
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.windowID = parts_->canvas->windowId();
    press.button.button = SDL_BUTTON_LEFT;
    press.button.state = SDL_PRESSED;
    press.button.clicks = 1;
    press.button.x = windowX;
    press.button.y = windowY;
    SDL_Event release = press;
    release.type = SDL_MOUSEBUTTONUP;
    release.button.state = SDL_RELEASED;
    SDL_PushEvent(&press);
    SDL_PushEvent(&release);
}

void SdlRig::emptyFrame() {
    SDL_Renderer* renderer = parts_->renderer;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
}

std::string SdlRig::describe() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(parts_->renderer, &info);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(parts_->renderer, &width, &height);
    return std::string(info.name) + " renderer, " + SDL_GetCurrentVideoDriver() + " video, " +
           std::to_string(width) + "x" + std::to_string(height);
}

} // namespace bench
