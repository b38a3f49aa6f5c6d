// The web addresses the game opens: the maker's page and the game's page in each app store.
// They are settings, read from links.txt in the asset folder.
#pragma once

#include "platform/Shell.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace screens {

struct Links {
    std::string website;
    std::string androidStore;
    std::string iosStore;
    std::string windowsPhoneStore;
    std::string windowsStore;

    // The store page for `platform`, none on a platform without a store page.
    std::optional<std::string> storePage(platform::PlatformKind platform) const;
};

// Reads "key=value" lines (website, store.android, store.ios, store.windowsphone,
// store.windowsstore); blank lines and '#' lines are skipped. A missing key leaves its address
// empty, and an empty address opens nothing.
Links parseLinks(std::string_view text);

} // namespace screens
