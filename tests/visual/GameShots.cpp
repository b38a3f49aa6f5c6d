// Renders the game screen at the moments worth looking at, in both themes, through the real SDL
// canvas on the dummy video driver: before a bet, during a draw, and after a Surge win.
//   surge-keno-shots <asset folder> <output folder>
#include "app/Game.hpp"
#include "app/GameAssets.hpp"
#include "platform/headless/HeadlessAudio.hpp"
#include "platform/headless/HeadlessInput.hpp"
#include "platform/headless/HeadlessShell.hpp"
#include "platform/os/SystemFileIo.hpp"
#include "platform/sdl/SdlCanvas.hpp"
#include "platform/sdl/SdlSystem.hpp"
#include "support/DrawPrediction.hpp"
#include "support/TempFolder.hpp"

#include <SDL.h>
#include <cstdio>
#include <functional>
#include <string>

namespace {

constexpr std::uint64_t kSeed = 7;

struct Shooter {
    std::string assets;
    std::string out;
    platform::SpriteManifest sprites;
    screens::Links links;
    platform::sdl::SdlCanvas& canvas;

    // Plays `script` on a fresh game in `theme`, then writes `<out>/<name>.png`.
    bool shoot(const std::string& name, int theme,
               const std::function<void(app::Game&, platform::HeadlessInput&)>& script) {
        testing_support::TempFolder saves;
        platform::HeadlessAudio audio;
        platform::HeadlessInput input;
        platform::HeadlessShell shell;
        const auto files = platform::os::makeSystemFileIo();
        app::Game game(app::PlatformParts{canvas, audio, input, shell, *files, sprites,
                                          saves.string(), kSeed, links});
        game.start("GameStart");
        game.state().theme = theme;
        game.state().credit = 100;
        game.state().speedpick = 3;
        game.runtime().gotoScreen("ClassicRoom");
        game.runtime().step();
        game.runtime().step();
        script(game, input);
        std::string error;
        if (!canvas.saveScreenshot(out + "/" + name + ".png", error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return false;
        }
        return true;
    }
};

void press(app::Game& game, platform::HeadlessInput& input, const std::string& kind) {
    const auto box = game.runtime().find(kind)->box();
    input.pressAt((box->left + box->right) / 2, (box->top + box->bottom) / 2);
    game.runtime().step();
}

void markAndBet(app::Game& game, platform::HeadlessInput& input, const std::vector<int>& marks,
                int bet) {
    for (int i = 0; i < bet; ++i)
        press(game, input, "BetOne");
    for (int k : marks)
        press(game, input, "Normal" + std::to_string(k));
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: surge-keno-shots <asset folder> <output folder>\n");
        return 2;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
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
    Shooter shooter{argv[1], argv[2], assets->sprites, assets->links, *canvas};
    const auto draw = game_tests::predictDraw(kSeed);
    bool ok = true;
    for (const int theme : {1, 2}) {
        const std::string suffix = theme == 1 ? "-classic" : "-horror";
        ok &= shooter.shoot("game-before-bet" + suffix, theme, [](auto&, auto&) {});
        for (const int speed : {1, 2, 3}) {
            // Eleven balls into the game at every speed.
            const int interval = speed == 1 ? 45 : speed == 2 ? 30 : 12;
            ok &= shooter.shoot("game-during-draw-speed" + std::to_string(speed) + suffix, theme,
                                [&](app::Game& game, auto& input) {
                                    game.state().speedpick = speed;
                                    markAndBet(game, input, game_tests::marksFor(draw, 8, 4, false),
                                               4);
                                    press(game, input, "StartRoll");
                                    for (int i = 0; i < interval * 11 + 6; ++i)
                                        game.runtime().step();
                                });
        }
        ok &= shooter.shoot("game-full-tube" + suffix, theme, [&](app::Game& game, auto& input) {
            markAndBet(game, input, game_tests::marksFor(draw, 10, 3, false), 1);
            press(game, input, "StartRoll");
            while (game.state().ispicking == 1)
                game.runtime().step();
            for (int i = 0; i < 120; ++i)
                game.runtime().step();
        });
        ok &= shooter.shoot("game-surge-win" + suffix, theme, [&](app::Game& game, auto& input) {
            markAndBet(game, input, game_tests::marksFor(draw, 6, 5, true), 5);
            press(game, input, "StartRoll");
            while (game.state().ispicking == 1)
                game.runtime().step();
            for (int i = 0; i < 20; ++i)
                game.runtime().step();
        });
    }
    return ok ? 0 : 1;
}
