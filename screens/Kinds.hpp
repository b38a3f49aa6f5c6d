// The kinds of the title, statistics and help screens: their controllers, buttons and dialogs
// (the denomination buttons are the family De1..De50, by cents).
#pragma once

namespace screens::kind {

inline constexpr const char* kController = "Controller";
inline constexpr const char* kDe = "De";
inline constexpr const char* kMusic = "Music";
inline constexpr const char* kEffects = "Effects";
inline constexpr const char* kVolume = "Volume";
inline constexpr const char* kWebsite = "Website";
inline constexpr const char* kInfo = "Info";
inline constexpr const char* kPlay = "Play";
inline constexpr const char* kGo = "Go";
inline constexpr const char* kReturn = "Return";
inline constexpr const char* kMessageBox2 = "MessageBox2";
inline constexpr const char* kYesButton = "YesButton";
inline constexpr const char* kNoButton = "NoButton";
inline constexpr const char* kControllerStats = "ControllerStats";
inline constexpr const char* kMessageBox = "MessageBox";
inline constexpr const char* kControllerHelp = "ControllerHelp";
inline constexpr const char* kTitleKeys = "TitleKeys";
inline constexpr const char* kStatsKeys = "StatsKeys";

} // namespace screens::kind
