/*
 * Checks an asset folder before the game is built on it, stopping at the first problem. The
 * manifest, the font role table and the links are read through the AssetReader; sprites, fonts and
 * sounds are only tested for being there, so a damaged one passes here. The same reader serves the
 * search for the game's own page, whose address fills in for a website the links leave out.
 */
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
    // The result is the problem itself, so nothing returned means that every font was found. A
    // table that cannot be parsed is reported with its path before the parser's message.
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
            // An empty file gives an empty string, which callers can tell from the nothing
            // returned for a file that cannot be opened.
            std::ostringstream text;
            text << in.rdbuf();
            return text.str();
        },
        [](const std::string& path) {
            // With an error code passed in, a failed lookup answers false instead of throwing.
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
    // A build that is downloaded ships its effects as Ogg Vorbis instead.
    for (std::string_view sound : kSoundNames) {
        // Either format will do, but when both are missing the problem names the .wav path.
        const std::string path = folder + "/sounds/" + std::string(sound) + ".wav";
        if (!reader.exists(path) &&
            !reader.exists(folder + "/sounds/" + std::string(sound) + ".ogg")) {
            problem = missing(path);
            return std::nullopt;
        }
    }
    if (auto font = missingFont(folder + "/fonts", reader)) {
        problem = *font;
        return std::nullopt;
    }
    // A missing file is parsed as empty text, so it does not fail the load.
    screens::Links links = screens::parseLinks(reader.read(folder + "/links.txt").value_or(""));
    if (links.website.empty())
        links.website = bundledPageAddress(folder, reader);
    return LoadedAssets{std::move(*manifest), std::move(links)};
}

std::string bundledPageAddress([[maybe_unused]] const std::string& folder,
                               [[maybe_unused]] const AssetReader& reader) {
#if defined(__EMSCRIPTEN__)
    // scripts/build-web copies the page's folder beside the game's index.html.
    return std::string(kPagePath);
#elif defined(__ANDROID__)
    return {};
#else
    const std::string page = folder + "/" + std::string(kPagePath);
    if (!reader.exists(page))
        return {};
    std::error_code error;
    // The folder may be relative, while a file address needs the whole path.
    const std::filesystem::path absolute =
        std::filesystem::absolute(platform::pathFromUtf8(page), error);
    if (error)
        return {};
    // Normalising folds the steps upward: /opt/bin/../share/page/index.html becomes
    // /opt/share/page/index.html.
    return screens::fileUrl(platform::utf8FromPath(absolute.lexically_normal()));
#endif
}

} // namespace app
