// The game's four screens by name: the title is where a run starts and every other screen leads
// back to (a visit's figures reset on the way); the statistics lead into the game.
#pragma once

namespace state {

inline constexpr const char* kTitleScreen = "GameStart";
inline constexpr const char* kGameScreen = "ClassicRoom";
inline constexpr const char* kStatsScreen = "StatsRoom";
inline constexpr const char* kHelpScreen = "HelpRoom";

} // namespace state
