// The kinds of the game screen: its controls, its spots (the family Normal1..Normal80) and its
// frame.
#pragma once

#include "presentation/Kinds.hpp"

namespace play::kind {

inline constexpr const char* kControllerGame = "ControllerGame";
inline constexpr const char* kStartRoll = "StartRoll";
inline constexpr const char* kBetOne = "BetOne";
inline constexpr const char* kBetMax = "BetMax";
inline constexpr const char* kErase = "Erase";
inline constexpr const char* kQuickPick = "QuickPick";
inline constexpr const char* kSpeedPick = "SpeedPick";
inline constexpr const char* kOpenButtonLong = "OpenButtonLong";
inline constexpr const char* kHomeButton = "HomeButton";
inline constexpr const char* kKeyControls = "KeyControls";
inline constexpr const char* kHistoryButton = "HistoryButton";
inline constexpr const char* kHistoryPanel = "HistoryPanel";
inline constexpr const char* kNextDrawLine = "NextDrawLine";
using presentation::kind::kNormal; // the board's spots, Normal1..Normal80
inline constexpr const char* kPayoutBox = "PayoutBox";
inline constexpr const char* kBallDropper = "BallDropper";
inline constexpr const char* kAutoControl = "AutoControl"; // AUTO, SKIP or STOP under the tube
inline constexpr const char* kAutoChooser = "AutoChooser"; // autoplay's plan, over the board
inline constexpr const char* kTubeArea = "TubeArea";       // a press on the tube skips a draw
inline constexpr const char* kOddsPanel = "OddsPanel";     // the marked count's odds

} // namespace play::kind
