// The asset folder the game loads from, and the check that everything it names is there.
#pragma once

#include "assets/AssetNames.hpp"
#include "platform/SpriteManifest.hpp"
#include "screens/Links.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// Every sound the game plays, as named by the game.
inline constexpr std::string_view kSoundNames[] = {
    assets::sound::MenuSelect, assets::sound::Ding,       assets::sound::Dong,
    assets::sound::Win,        assets::sound::WinJackpot, assets::sound::Lose,
    assets::sound::Ghostly,    assets::sound::Lightning};

// How asset files are reached: plain files on a desktop, the package's own store on a phone.
struct AssetReader {
    std::function<std::optional<std::string>(const std::string& path)> read;
    std::function<bool(const std::string& path)> exists;
};

// Plain files through the standard library.
AssetReader fileAssetReader();

// The game's own page (how to play, the paytable and its odds, the licences), below the asset
// folder.
inline constexpr std::string_view kPagePath = "page/index.html";

struct LoadedAssets {
    platform::SpriteManifest sprites;
    screens::Links links;
};

// Reads the sprite manifest and checks that every sprite, font and sound the game needs is in
// `folder`. On failure returns nothing and sets `problem` to one line naming the missing path.
// links.txt may be missing: every address it would give is then empty, and the website is the
// game's own page whenever links.txt names none (bundledPageAddress).
std::optional<LoadedAssets> loadAssets(const std::string& folder, const AssetReader& reader,
                                       std::string& problem);

// The address that opens the game's own page in the asset folder `folder`: in a browser the page
// is served beside the game's and the address is relative to it; elsewhere it is the file:
// address of the page's absolute path, or empty when there is no page file to open (a phone's
// browser cannot reach into the game's package either).
std::string bundledPageAddress(const std::string& folder, const AssetReader& reader);

} // namespace app
