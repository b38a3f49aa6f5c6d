// The whole game assembled on a given platform: the one GameState, the save file, the runtime
// and every screen. The SDL program and the headless test host both build the game through it.
#pragma once

#include "engine/Runtime.hpp"
#include "platform/Log.hpp"
#include "platform/Random.hpp"
#include "play/Round.hpp"
#include "screens/Links.hpp"
#include "state/GameState.hpp"
#include "state/History.hpp"
#include "state/SaveFile.hpp"
#include "state/Settings.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class FileIo;
}

namespace app {

struct PlatformParts {
    platform::Canvas& canvas;
    platform::Audio& audio;
    platform::Input& input;
    platform::Shell& shell;
    platform::FileIo& files;
    const platform::SpriteManifest& sprites;
    std::string saveFolder; // holds savedata.ini; must exist
    std::uint64_t seed;     // for the draw and Quick Pick
    screens::Links links;   // the web addresses the game opens
    platform::Log log = {}; // where start-up and the save file report problems with the file
};

class Game {
public:
    explicit Game(PlatformParts parts);

    // Runs the program's start-up (with settings.ini read and its sound settings heard), then
    // starts `firstScreen` (the title unless a screenshot asks
    // for another). A `theme` given for this run replaces the saved one in play, before the
    // first screen dresses itself; it is not saved.
    void start(std::string_view firstScreen, std::optional<double> theme = std::nullopt);

    engine::Runtime& runtime() { return runtime_; }
    state::GameState& state() { return state_; }
    state::SaveFile& save() { return save_; }
    state::SettingsFile& settings() { return settings_; }
    const state::History& history() const { return history_; }
    const play::Round& round() const { return round_; }
    play::Round& round() { return round_; }
    // What the player is told about the save file at this start (the title shows it); empty
    // when all is well.
    const std::string& saveNotice() const { return saveNotice_; }

private:
    state::GameState state_;
    platform::Random random_;
    state::SaveFile save_;
    state::SettingsFile settings_;
    state::History history_; // history.ini beside the save file
    platform::Audio& audio_;
    engine::Runtime runtime_;
    play::Round round_;
    std::uint64_t seed_;
    platform::Log log_;
    std::string saveNotice_;
};

} // namespace app
