// The word the game's own hints use for a press: it follows the player's pointer.
#pragma once

#include "platform/Input.hpp"

#include <string_view>

namespace platform {

// "TAP" when the player points with a finger, "CLICK" with a mouse (Input::pointer says which).
// Hints are written in capitals around it: "TAP TO CONTINUE", "CLICK TO CONTINUE".
std::string_view pressWord(Pointer pointer);
inline std::string_view pressWord(const Input& input) { return pressWord(input.pointer()); }

} // namespace platform
