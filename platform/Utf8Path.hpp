// File-system paths from and to the UTF-8 text the game keeps every name in.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// The path a UTF-8 name means. On Windows a std::filesystem::path made from a plain string reads
// it in the system's code page, which spoils any name outside ASCII (a player called Zoë).
std::filesystem::path pathFromUtf8(std::string_view utf8);

// The path as UTF-8 text.
std::string utf8FromPath(const std::filesystem::path& path);

} // namespace platform
