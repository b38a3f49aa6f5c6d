#include "screens/Links.hpp"

namespace screens {
namespace {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Windows takes both slashes between folders; elsewhere a backslash is part of a name.
bool isWindowsSeparator(char c) { return c == '/' || c == '\\'; }

bool isUnreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// "C:" followed by a separator or nothing.
bool startsWithDrive(std::string_view path) {
    const bool letter = path.size() >= 2 &&
                        ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
    return letter && path[1] == ':' && (path.size() == 2 || isWindowsSeparator(path[2]));
}

void appendEncoded(std::string& url, std::string_view path, bool windows) {
    constexpr char kHex[] = "0123456789ABCDEF";
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || (windows && isWindowsSeparator(c))) {
            url += '/';
        } else if (isUnreserved(c) || (windows && byte >= 0x80)) {
            // Windows' shell reads each %-escape of a file: address as one character of the
            // system's code page, never as UTF-8, so it would look for "ZoÃ«" instead of "Zoë";
            // a letter outside ASCII goes in as itself, which it reads right.
            url += c;
        } else {
            url += '%';
            url += kHex[byte >> 4];
            url += kHex[byte & 0xF];
        }
    }
}

} // namespace

std::optional<std::string> Links::storePage(platform::PlatformKind platform) const {
    const std::string* page = nullptr;
    switch (platform) {
    case platform::PlatformKind::Android:
        page = &androidStore;
        break;
    case platform::PlatformKind::Ios:
        page = &iosStore;
        break;
    case platform::PlatformKind::WindowsPhone:
        page = &windowsPhoneStore;
        break;
    case platform::PlatformKind::WindowsStore:
        page = &windowsStore;
        break;
    default:
        break;
    }
    if (page == nullptr || page->empty())
        return std::nullopt;
    return *page;
}

Links parseLinks(std::string_view text) {
    Links links;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        const auto equals = line.find('=');
        if (line.empty() || line.front() == '#' || equals == std::string_view::npos)
            continue;
        const std::string_view key = trimmed(line.substr(0, equals));
        const std::string value(trimmed(line.substr(equals + 1)));
        if (key == "website")
            links.website = value;
        else if (key == "store.android")
            links.androidStore = value;
        else if (key == "store.ios")
            links.iosStore = value;
        else if (key == "store.windowsphone")
            links.windowsPhoneStore = value;
        else if (key == "store.windowsstore")
            links.windowsStore = value;
    }
    return links;
}

std::string fileUrl(std::string_view absolutePath) {
    std::string url = "file://";
    const bool drive = startsWithDrive(absolutePath);
    const bool share =
        absolutePath.size() > 2 && absolutePath[0] == '\\' && absolutePath[1] == '\\';
    if (drive) {
        url += '/';
        url += absolutePath.substr(0, 2);
        absolutePath.remove_prefix(2);
    } else if (share) {
        absolutePath.remove_prefix(2); // the share's server is the address's host
    }
    appendEncoded(url, absolutePath, drive || share);
    return url;
}

} // namespace screens
