#include "platform/sdl/AssetFiles.hpp"

#include <SDL.h>

namespace platform::sdl {

std::optional<std::string> readAssetFile(const std::string& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (file == nullptr)
        return std::nullopt;
    // Read whole in one go when the size is known (the largest SVGs are most of a megabyte),
    // then whatever follows, for a stream that grew or has no size.
    std::string bytes;
    const Sint64 size = SDL_RWsize(file);
    if (size > 0) {
        bytes.resize(static_cast<std::size_t>(size));
        bytes.resize(SDL_RWread(file, bytes.data(), 1, bytes.size()));
    }
    char buffer[16384];
    for (;;) {
        const std::size_t got = SDL_RWread(file, buffer, 1, sizeof buffer);
        if (got == 0)
            break;
        bytes.append(buffer, got);
    }
    SDL_RWclose(file);
    return bytes;
}

bool assetExists(const std::string& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (file == nullptr)
        return false;
    SDL_RWclose(file);
    return true;
}

std::optional<SpriteManifest> loadSpriteManifest(std::string_view assetDir, std::string& error) {
    const std::string path = joinPath(assetDir, "sprites/manifest.txt");
    const auto text = readAssetFile(path);
    if (!text) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::string parseError;
    auto manifest = SpriteManifest::parse(*text, parseError);
    if (!manifest)
        error = path + ": " + parseError;
    return manifest;
}

} // namespace platform::sdl
