// Reading the game's asset files through SDL, which also reaches into an Android package.
#pragma once

#include "platform/Paths.hpp"
#include "platform/SpriteManifest.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace platform::sdl {

using platform::joinPath;

// The whole file as bytes, or nothing when it cannot be opened or read.
std::optional<std::string> readAssetFile(const std::string& path);

// True when the file can be opened for reading.
bool assetExists(const std::string& path);

// Reads and parses `<assetDir>/sprites/manifest.txt`. On failure returns nothing and sets `error`
// to a message naming the file.
std::optional<SpriteManifest> loadSpriteManifest(std::string_view assetDir, std::string& error);

} // namespace platform::sdl
