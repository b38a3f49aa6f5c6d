#include "platform/headless/HeadlessAudio.hpp"

#include <algorithm>

namespace platform {

void HeadlessAudio::playLooping(std::string_view sound) {
    played_.emplace_back(sound);
    looping_.emplace(sound);
}

bool HeadlessAudio::isPlaying(std::string_view sound) const {
    // A one-shot sound is over by the next frame here; only loops keep sounding.
    return looping_.find(sound) != looping_.end();
}

void HeadlessAudio::stop(std::string_view sound) {
    if (const auto it = looping_.find(sound); it != looping_.end())
        looping_.erase(it);
}

int HeadlessAudio::timesPlayed(std::string_view sound) const {
    return static_cast<int>(std::count(played_.begin(), played_.end(), sound));
}

} // namespace platform
