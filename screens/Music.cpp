#include "screens/Music.hpp"

#include "platform/Audio.hpp"
#include "state/GameState.hpp"

namespace screens {

const char* themeTrack(double theme) { return theme == 1 ? kClassicTrack : kHorrorTrack; }

void applyMusicRule(platform::Audio& audio, const state::GameState& state) {
    if (audio.isPlaying(kClassicTrack) || audio.isPlaying(kHorrorTrack) || state.music != 1)
        return;
    audio.playLooping(themeTrack(state.theme));
}

void stopMusic(platform::Audio& audio) {
    audio.stop(kClassicTrack);
    audio.stop(kHorrorTrack);
}

} // namespace screens
