#include "app/Game.hpp"

#include "engine/Frames.hpp"
#include "play/GameScreen.hpp"
#include "presentation/Presentation.hpp"
#include "screens/Controller.hpp"
#include "screens/Menus.hpp"
#include "state/Startup.hpp"

namespace app {

Game::Game(PlatformParts parts)
    : save_(parts.files, parts.saveFolder),
      runtime_(engine::Services{state_, save_, parts.canvas, parts.audio, parts.input, parts.shell,
                                random_, parts.sprites}),
      seed_(parts.seed) {
    screens::registerScreens(runtime_, parts.links);
    presentation::registerPresentation(runtime_);
    play::registerGameScreen(runtime_);
}

void Game::start(std::string_view firstScreen) {
    const state::StartupOutcome outcome = state::runStartup(state_, save_, random_, seed_);
    runtime_.start(firstScreen);
    if (outcome.ratingPromptDue)
        if (engine::Entity* controller = runtime_.find("Controller"))
            controller->setTimer(screens::Controller::kRatingTimer,
                                 engine::frames(screens::Controller::kRatingDelaySeconds));
}

} // namespace app
