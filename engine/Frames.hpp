// Game time is counted in frames at a fixed 60 frames per second.
#pragma once

namespace engine {

inline constexpr int kFramesPerSecond = 60;

// The number of frames that `seconds` last, to the nearest frame (0.75 s is 45 frames).
constexpr int frames(double seconds) {
    const double exact = seconds * kFramesPerSecond;
    return static_cast<int>(exact < 0 ? exact - 0.5 : exact + 0.5);
}

} // namespace engine
