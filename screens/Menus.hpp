// The menus: the title screen GameStart (the first screen of every run and the hub the others
// return to), the statistics screen StatsRoom and the help screen HelpRoom, with their dialogs.
#pragma once

#include "screens/Links.hpp"
#include "state/ScreenNames.hpp"

#include <string>

namespace engine {
class Runtime;
}

namespace screens {

using state::kHelpScreen;
using state::kStatsScreen;
using state::kTitleScreen;

// `saveNotice` is what the title tells the player about the save file; it lives as long as the
// runtime, and the start-up fills it before the title first starts.
void registerScreens(engine::Runtime& runtime, const Links& links, const std::string& saveNotice);

} // namespace screens
