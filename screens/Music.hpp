// The background music: the chosen theme's looping track, which keeps playing across screens.
#pragma once

namespace platform {
class Audio;
}

namespace state {
struct GameState;
}

namespace screens {

// When no theme's track plays and the music is on, the chosen theme's track starts looping; a
// track that plays already goes on without restarting.
void applyMusicRule(platform::Audio& audio, const state::GameState& state);

void stopMusic(platform::Audio& audio);

} // namespace screens
