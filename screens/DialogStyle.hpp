// The colours of the menus' and dialogs' texts.
#pragma once

#include "platform/Canvas.hpp"

namespace screens {

inline constexpr platform::Color kDialogHeading{0xFF, 0xD8, 0x6B, 0xFF};
inline constexpr platform::Color kDialogText{0xFF, 0xF6, 0xE0, 0xFF};
inline constexpr platform::Color kDialogCaption{0xFF, 0xF6, 0xE0, 0xFF};

} // namespace screens
