#include "app/GameAssets.hpp"

#include "platform/FontRoles.hpp"
#include "platform/Utf8Path.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace app {
namespace {

std::string missing(const std::string& path) { return "missing asset: " + path; }

// Every font file the role table names.
std::optional<std::string> missingFont(const std::string& fonts, const AssetReader& reader) {
    const std::string table = fonts + "/roles.txt";
    const auto text = reader.read(table);
    if (!text)
        return missing(table);
    std::string error;
    const auto roles = platform::FontRoles::parse(*text, error);
    if (!roles)
        return table + ": " + error;
    for (const platform::FontRole role : platform::kFontRoles)
        if (const std::string path = fonts + "/" + roles->font(role).file; !reader.exists(path))
            return missing(path);
    return std::nullopt;
}

} // namespace

AssetReader fileAssetReader() {
    return AssetReader{
        [](const std::string& path) -> std::optional<std::string> {
            std::ifstream in(platform::pathFromUtf8(path), std::ios::binary);
            if (!in)
                return std::nullopt;
            std::ostringstream text;
            text << in.rdbuf();
            return text.str();
        },
        [](const std::string& path) {
            std::error_code error;
            return std::filesystem::is_regular_file(platform::pathFromUtf8(path), error);
        },
    };
}

std::optional<LoadedAssets> loadAssets(const std::string& folder, const AssetReader& reader,
                                       std::string& problem) {
    const std::string manifestPath = folder + "/sprites/manifest.txt";
    const auto manifestText = reader.read(manifestPath);
    if (!manifestText) {
        problem = missing(manifestPath);
        return std::nullopt;
    }
    std::string error;
    auto manifest = platform::SpriteManifest::parse(*manifestText, error);
    if (!manifest) {
        problem = manifestPath + ": " + error;
        return std::nullopt;
    }
    for (const platform::SpriteInfo& sprite : manifest->all()) {
        const std::string path = folder + "/sprites/" + sprite.name + ".svg";
        if (!reader.exists(path)) {
            problem = missing(path);
            return std::nullopt;
        }
    }
    for (std::string_view sound : kSoundNames) {
        const std::string path = folder + "/sounds/" + std::string(sound) + ".wav";
        if (!reader.exists(path)) {
            problem = missing(path);
            return std::nullopt;
        }
    }
    if (auto font = missingFont(folder + "/fonts", reader)) {
        problem = *font;
        return std::nullopt;
    }
    const std::string linksPath = folder + "/links.txt";
    const auto links = reader.read(linksPath);
    if (!links) {
        problem = missing(linksPath);
        return std::nullopt;
    }
    return LoadedAssets{std::move(*manifest), screens::parseLinks(*links)};
}

} // namespace app
