// The title screen GameStart: the first screen of every run and the hub the others return to.
#pragma once

namespace engine {
class Runtime;
}

namespace screens {

inline constexpr const char* kTitleScreen = "GameStart";

void registerTitleScreen(engine::Runtime& runtime);

} // namespace screens
