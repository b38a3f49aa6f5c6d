// The web addresses the game opens: the game's own page and its page in each app store. They are
// settings, read from links.txt in the asset folder.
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

// The file: address of an absolute path given as UTF-8: "/home/zoë/a b" becomes
// "file:///home/zo%C3%AB/a%20b", "C:\Zoë\a b" (or "C:/Zoë/a b") becomes "file:///C:/Zoë/a%20b",
// and "\\server\share\x" becomes "file://server/share/x". A backslash separates folders only in
// a path with a drive or a server. Every byte but letters, digits, "-._~" and the separators is
// percent-encoded, so '#', '?' and '%' in a folder's name stay part of the path; only in a Windows
// path do the letters outside ASCII stay as they are (an IRI), since the Windows shell decodes no
// UTF-8 from %-escapes.
std::string fileUrl(std::string_view absolutePath);

} // namespace screens
