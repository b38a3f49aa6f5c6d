// Renders every scene of the visual suite through the real SDL canvas on the dummy video driver,
// and with --compare checks each picture against its reference.
//   surge-keno-shots <asset folder> <output folder> [--compare <reference folder>] [--only NAME]
// Writing straight into the reference folder refreshes the references
// (scripts/refresh-visual-references).
#include "app/Game.hpp"
#include "app/GameAssets.hpp"
#include "platform/headless/HeadlessAudio.hpp"
#include "platform/headless/HeadlessInput.hpp"
#include "platform/headless/HeadlessShell.hpp"
#include "platform/os/SystemFileIo.hpp"
#include "platform/sdl/SdlCanvas.hpp"
#include "platform/sdl/SdlSystem.hpp"
#include "support/PngImage.hpp"
#include "support/TempFolder.hpp"
#include "visual/ImageDifference.hpp"
#include "visual/Scenes.hpp"

#include <SDL.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

namespace {

constexpr std::uint64_t kSeed = 7;

struct Setup {
    std::string assets;
    std::string out;
    std::string references; // empty: no comparison
    std::string only;       // empty: every scene
};

std::optional<Setup> parseArguments(int argc, char* argv[]) {
    if (argc < 3)
        return std::nullopt;
    Setup setup{argv[1], argv[2], {}, {}};
    for (int i = 3; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--compare")
            setup.references = argv[i + 1];
        else if (option == "--only")
            setup.only = argv[i + 1];
        else
            return std::nullopt;
    }
    if ((argc - 3) % 2 != 0)
        return std::nullopt;
    return setup;
}

struct Shooter {
    const Setup& setup;
    const app::LoadedAssets& assets;

    bool shoot(const visual_tests::Scene& scene, platform::sdl::SdlCanvas& canvas) {
        testing_support::TempFolder saves;
        std::ofstream(saves.path() / "savedata.ini") << "[prefs]\ntheme=" << scene.theme << "\n"
                                                     << scene.saveFile;
        platform::HeadlessAudio audio;
        platform::HeadlessInput input;
        platform::HeadlessShell shell;
        const auto files = platform::os::makeSystemFileIo();
        app::Game game(app::PlatformParts{canvas, audio, input, shell, *files, assets.sprites,
                                          saves.string(), kSeed, assets.links});
        game.start("GameStart");
        visual_tests::SceneDriver driver(game, input);
        try {
            scene.script(driver);
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "%s: %s\n", scene.name.c_str(), failure.what());
            return false;
        }
        std::string error;
        const std::string picture = setup.out + "/" + scene.name + ".png";
        if (!canvas.saveScreenshot(picture, error)) {
            std::fprintf(stderr, "%s: %s\n", scene.name.c_str(), error.c_str());
            return false;
        }
        return setup.references.empty() || compare(scene.name, picture);
    }

    bool compare(const std::string& name, const std::string& picture) const {
        std::string error;
        const auto reference =
            testing_support::readPng(setup.references + "/" + name + ".png", error);
        if (!reference) {
            std::fprintf(stderr,
                         "%s: no reference picture (%s); if the scene is new, run "
                         "scripts/refresh-visual-references\n",
                         name.c_str(), error.c_str());
            return false;
        }
        const auto actual = testing_support::readPng(picture, error);
        if (!actual) {
            std::fprintf(stderr, "%s: %s\n", name.c_str(), error.c_str());
            return false;
        }
        const visual_tests::ImageDifference difference =
            visual_tests::compareImages(*reference, *actual);
        if (difference.within(visual_tests::Tolerance{}))
            return true;
        const std::string marked = setup.out + "/" + name + "-difference.png";
        testing_support::writePng(marked, difference.marked, error);
        std::fprintf(stderr, "%s: differs from its reference: %s; see %s\n", name.c_str(),
                     difference.describe().c_str(), marked.c_str());
        return false;
    }
};

// References that no scene makes any more.
bool noStrayReferences(const std::string& folder, const std::vector<visual_tests::Scene>& scenes) {
    std::set<std::string> names;
    for (const auto& scene : scenes)
        names.insert(scene.name + ".png");
    bool clean = true;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string file = entry.path().filename().string();
        if (entry.path().extension() == ".png" && names.count(file) == 0) {
            std::fprintf(stderr, "%s: a reference no scene makes; refresh the references\n",
                         file.c_str());
            clean = false;
        }
    }
    return clean;
}

} // namespace

int main(int argc, char* argv[]) {
    const std::optional<Setup> setup = parseArguments(argc, argv);
    if (!setup) {
        std::fprintf(stderr, "usage: surge-keno-shots <asset folder> <output folder> "
                             "[--compare <reference folder>] [--only NAME]\n");
        return 2;
    }
    // Never a window on a real display, and the same pictures on every machine.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    std::string error;
    const auto system = platform::sdl::SdlSystem::start(error);
    auto assets = app::loadAssets(setup->assets, app::fileAssetReader(), error);
    if (!system || !assets) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // A window of the upright canvas's shape for the upright scenes, the landscape one's else:
    // one canvas at a time, made again when the next scene wants the other.
    std::unique_ptr<platform::sdl::SdlCanvas> canvas;
    bool canvasUpright = false;
    const auto canvasFor = [&](bool upright) -> platform::sdl::SdlCanvas* {
        if (canvas && canvasUpright == upright)
            return canvas.get();
        canvas.reset();
        platform::sdl::CanvasOptions options;
        const platform::CanvasSize size = platform::canvasSize(
            upright ? platform::Orientation::Upright : platform::Orientation::Landscape);
        options.windowWidth = size.width;
        options.windowHeight = size.height;
        canvas = platform::sdl::SdlCanvas::create(setup->assets, assets->sprites, error, options);
        canvasUpright = upright;
        if (!canvas)
            std::fprintf(stderr, "%s\n", error.c_str());
        return canvas.get();
    };
    std::filesystem::create_directories(setup->out);
    Shooter shooter{*setup, *assets};
    const std::vector<visual_tests::Scene> scenes = visual_tests::allScenes();
    int failures = 0;
    int shot = 0;
    for (const auto& scene : scenes) {
        if (!setup->only.empty() && scene.name != setup->only)
            continue;
        ++shot;
        platform::sdl::SdlCanvas* drawn = canvasFor(scene.upright);
        if (drawn == nullptr)
            return 1;
        if (!shooter.shoot(scene, *drawn))
            ++failures;
    }
    if (!setup->references.empty() && setup->only.empty() &&
        !noStrayReferences(setup->references, scenes))
        ++failures;
    std::printf("%d scenes, %d failed\n", shot, failures);
    return failures == 0 && shot > 0 ? 0 : 1;
}
