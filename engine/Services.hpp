// What the runtime and every entity reach: the game's one record and the platform's services.
#pragma once

namespace platform {
class Audio;
class Canvas;
class Input;
class Random;
class Shell;
class SpriteManifest;
} // namespace platform

namespace state {
struct GameState;
class SaveFile;
class SettingsFile;
} // namespace state

namespace engine {

struct Services {
    state::GameState& state;
    state::SaveFile& save;
    state::SettingsFile& settings; // settings.ini: sound and window, no part of the record
    platform::Canvas& canvas;
    platform::Audio& audio;
    platform::Input& input;
    platform::Shell& shell;
    platform::Random& random;
    const platform::SpriteManifest& sprites;
};

} // namespace engine
