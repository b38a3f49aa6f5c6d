// The menus: the title screen GameStart (the first screen of every run and the hub the others
// return to), the statistics screen StatsRoom and the help screen HelpRoom, with their dialogs.
#pragma once

#include "screens/Links.hpp"

namespace engine {
class Runtime;
}

namespace screens {

inline constexpr const char* kTitleScreen = "GameStart";
inline constexpr const char* kStatsScreen = "StatsRoom";
inline constexpr const char* kHelpScreen = "HelpRoom";

void registerScreens(engine::Runtime& runtime, const Links& links);

} // namespace screens
