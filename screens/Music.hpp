// The background music: one looping track per theme, which keeps playing across screens.
#pragma once

namespace platform {
class Audio;
}

namespace state {
struct GameState;
}

namespace screens {

inline constexpr const char* kClassicTrack = "BackgroundMusic1";
inline constexpr const char* kHorrorTrack = "BackgroundMusic2";

const char* themeTrack(double theme);

// When no track plays and the music is on, the theme's track starts looping; a track that
// plays already goes on without restarting.
void applyMusicRule(platform::Audio& audio, const state::GameState& state);

void stopMusic(platform::Audio& audio);

} // namespace screens
