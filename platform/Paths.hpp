// Paths of files in a folder, as the game names them on every platform.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// `folder` and `name` joined with one '/' between them (a folder that already ends in '/' or
// '\' gets none); an empty folder leaves `name` alone.
std::string joinPath(std::string_view folder, std::string_view name);

} // namespace platform
