// Renders a win's show frame by frame through the real SDL canvas on the dummy video driver: an
// ordinary win, a jackpot and a Surge win at each draw speed (the Surge win in both themes), from
// the draw's last balls to the settled banner, a picture every few frames.
//   surge-keno-win-frames <asset folder> <output folder>
// Not part of the test run: it writes a few hundred pictures for a person to look at.
#include "app/Game.hpp"
#include "app/GameAssets.hpp"
#include "platform/headless/HeadlessAudio.hpp"
#include "platform/headless/HeadlessInput.hpp"
#include "platform/headless/HeadlessShell.hpp"
#include "platform/os/SystemFileIo.hpp"
#include "platform/sdl/SdlCanvas.hpp"
#include "platform/sdl/SdlSystem.hpp"
#include "presentation/WinShow.hpp"
#include "support/DrawPrediction.hpp"
#include "support/TempFolder.hpp"
#include "visual/Scenes.hpp"

#include <SDL.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr std::uint64_t kSeed = 7;
constexpr int kEvery = 12; // frames between two pictures of the show

struct Win {
    const char* name;
    int spots;
    int hits;
    bool surge;
};

constexpr Win kWins[] = {
    {"ordinary", 5, 3, false}, {"jackpot", 6, 6, false}, {"surge", 5, 4, true}};

bool shoot(platform::sdl::SdlCanvas& canvas, const std::string& picture) {
    std::string error;
    if (canvas.saveScreenshot(picture, error))
        return true;
    std::fprintf(stderr, "%s: %s\n", picture.c_str(), error.c_str());
    return false;
}

bool playWin(const app::LoadedAssets& assets, platform::sdl::SdlCanvas& canvas, const Win& win,
             int speed, int theme, const std::string& out) {
    testing_support::TempFolder saves;
    std::ofstream(saves.path() / "savedata.ini") << "[prefs]\ntheme=" << theme << "\n";
    platform::HeadlessAudio audio;
    platform::HeadlessInput input;
    platform::HeadlessShell shell;
    const auto files = platform::os::makeSystemFileIo();
    app::Game game(app::PlatformParts{canvas, audio, input, shell, *files, assets.sprites,
                                      saves.string(), kSeed, assets.links});
    game.start("GameStart");
    visual_tests::SceneDriver driver(game, input);
    game.state().credit = 100;
    game.state().speedpick = speed;
    game.runtime().gotoScreen("ClassicRoom");
    driver.step(2);
    for (int i = 0; i < 5; ++i)
        driver.press("BetOne");
    for (int k :
         game_tests::marksFor(game_tests::predictDraw(kSeed), win.spots, win.hits, win.surge))
        driver.pressSpot(k);
    driver.press("StartRoll");
    const std::string stem = out + "/" + win.name + "-speed" + std::to_string(speed) +
                             (theme == 1 ? "-classic" : "-horror");
    bool ok = true;
    // The socket as the draw nears its twentieth ball.
    for (const int ball : {10, 17, 19}) {
        driver.stepUntil([&] { return game.state().marked >= ball; });
        driver.step(2);
        ok = shoot(canvas, stem + "-ball" + std::to_string(ball) + ".png") && ok;
    }
    driver.stepUntil([&] { return game.state().marked >= 20; });
    for (const int frame : {0, 4, 8, 14}) {
        ok = shoot(canvas, stem + "-arrival" + std::to_string(frame) + ".png") && ok;
        driver.step(frame == 0 ? 4 : frame == 4 ? 4 : 6);
    }
    driver.stepUntil([&] { return game.round().winShow() != nullptr; });
    const presentation::WinShow* show = game.round().winShow();
    int settledFor = 0;
    for (int frame = 0; frame < 600 && settledFor < 2 * kEvery; frame += kEvery) {
        char name[32];
        std::snprintf(name, sizeof name, "-show%03d.png", frame);
        ok = shoot(canvas, stem + name) && ok;
        driver.step(kEvery);
        if (show != nullptr && !show->counting())
            settledFor += kEvery;
    }
    driver.step(120);
    return shoot(canvas, stem + "-settled.png") && ok;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: surge-keno-win-frames <asset folder> <output folder>\n");
        return 2;
    }
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    std::string error;
    const auto system = platform::sdl::SdlSystem::start(error);
    auto assets = app::loadAssets(argv[1], app::fileAssetReader(), error);
    if (!system || !assets) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    auto canvas = platform::sdl::SdlCanvas::create(argv[1], assets->sprites, error);
    if (!canvas) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::filesystem::create_directories(argv[2]);
    bool ok = true;
    for (const Win& win : kWins)
        for (const int speed : {1, 2, 3})
            for (const int theme : {1, 2})
                if (theme == 1 || win.surge)
                    ok = playWin(*assets, *canvas, win, speed, theme, argv[2]) && ok;
    return ok ? 0 : 1;
}
