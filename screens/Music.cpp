#include "screens/Music.hpp"

#include "platform/Audio.hpp"
#include "state/GameState.hpp"
#include "theme/Theme.hpp"

#include <algorithm>

namespace screens {

void applyMusicRule(platform::Audio& audio, const state::GameState& state) {
    const auto themes = theme::all();
    const bool playing = std::any_of(themes.begin(), themes.end(), [&](const theme::Theme& look) {
        return audio.isPlaying(look.music);
    });
    if (playing || state.music != 1)
        return;
    audio.playLooping(theme::byStoredValue(state.theme).music);
}

void stopMusic(platform::Audio& audio) {
    for (const theme::Theme& look : theme::all())
        audio.stop(look.music);
}

} // namespace screens
