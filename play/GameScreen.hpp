// The game screen ClassicRoom: its kinds and its layout.
#pragma once

namespace engine {
class Runtime;
}

namespace play {

inline constexpr const char* kGameScreen = "ClassicRoom";

void registerGameScreen(engine::Runtime& runtime);

} // namespace play
