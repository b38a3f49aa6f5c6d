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

} // namespace screens
