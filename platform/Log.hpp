// The program's log: one line for each problem the player does not see on screen but someone
// helping them would want to read (a damaged or unwritable save file, a hand-edited value).
#pragma once

#include <functional>
#include <string_view>

namespace platform {

// Takes one complete line, without a line ending. An empty Log drops every line.
using Log = std::function<void(std::string_view line)>;

} // namespace platform
