#include "bench/SdlRig.hpp"

#include "platform/headless/HeadlessShell.hpp"
#include "platform/sdl/AssetFiles.hpp"
#include "platform/sdl/Automation.hpp"
#include "platform/sdl/SdlAudio.hpp"
#include "platform/sdl/SdlCanvas.hpp"
#include "platform/sdl/SdlInput.hpp"
#include "platform/sdl/SdlSystem.hpp"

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
};

SdlRig::SdlRig(const std::string& assetDir) : parts_(std::make_unique<Parts>()) {
    Parts& p = *parts_;
    platform::sdl::forceHeadlessDrivers("software");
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
    int width = 0;
    int height = 0;
    platform::sdl::windowSize(*p.canvas, width, height);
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

void SdlRig::click(double x, double y) { platform::sdl::pushClick(*parts_->canvas, x, y); }

void SdlRig::emptyFrame() { platform::sdl::presentEmptyFrame(*parts_->canvas); }

std::string SdlRig::describe() const { return platform::sdl::describeRenderer(*parts_->canvas); }

} // namespace bench
