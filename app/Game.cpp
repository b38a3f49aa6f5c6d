/*
 * Wires the game's state, files and runtime together, then starts play in a fixed order: saved
 * data and settings are in place before the first screen opens. The constructor only connects the
 * parts and registers the screens; start must follow it.
 */
#include "app/Game.hpp"

#include "engine/Frames.hpp"
#include "play/GameScreen.hpp"
#include "presentation/Presentation.hpp"
#include "screens/Controller.hpp"
#include "screens/Kinds.hpp"
#include "screens/Menus.hpp"
#include "screens/TitleButtons.hpp"
#include "state/Startup.hpp"

#include <utility>

namespace app {

// Members are built in the order the class declares them, so the log can be moved into log_ only
// because the three files that also take it come earlier.
Game::Game(PlatformParts parts)
    : save_(parts.files, parts.saveFolder, parts.log),
      settings_(parts.files, parts.saveFolder, parts.log),
      history_(parts.files, parts.saveFolder, parts.log), audio_(parts.audio),
      runtime_(engine::Services{state_, save_, settings_, parts.canvas, parts.audio, parts.input,
                                parts.shell, random_, parts.sprites}),
      round_(runtime_, history_), seed_(parts.seed), log_(std::move(parts.log)) {
    screens::registerScreens(runtime_, parts.links, saveNotice_);
    presentation::registerPresentation(runtime_);
    play::registerGameScreen(runtime_, round_);
}

void Game::start(std::string_view firstScreen, std::optional<double> theme) {
    const state::StartupOutcome outcome = state::runStartup(state_, save_, random_, seed_, log_);
    saveNotice_ = save_.notice();
    screens::applySoundSettings(audio_, settings_.load());
    history_.load();
    if (theme)
        state_.theme = *theme;
    runtime_.start(firstScreen);
    // The controller is looked up once the first screen has started; if there is none, no timer is
    // set.
    if (outcome.ratingPromptDue)
        if (engine::Entity* controller = runtime_.find(screens::kind::kController))
            controller->setTimer(screens::Controller::kRatingTimer,
                                 engine::frames(screens::Controller::kRatingDelaySeconds));
}

} // namespace app
