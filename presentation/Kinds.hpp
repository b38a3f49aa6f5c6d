// The kinds of what the game screen shows on top of the rules: the tube's balls (Bs1..Bs80),
// the big ball (BB1..BB80) and its socket, the hit markers, the end-of-game marker, the Surge's
// strike, flash and banner, and a win's show.
#pragma once

namespace presentation::kind {

// The board's spots (Normal1..Normal80, the game screen's), which the hit markers sit on.
inline constexpr const char* kNormal = "Normal";
inline constexpr const char* kBs = "Bs";
inline constexpr const char* kBB = "BB";
inline constexpr const char* kFalseTop = "FalseTop";
inline constexpr const char* kWheel = "Wheel";
inline constexpr const char* kWhiteStrike = "WhiteStrike";
inline constexpr const char* kCrown = "Crown";
inline constexpr const char* kBonusFlash = "BonusFlash";
inline constexpr const char* kBonusText = "BonusText";
inline constexpr const char* kWinShow = "WinShow";
inline constexpr const char* kSurgeSocket = "SurgeSocket";

} // namespace presentation::kind
