// The program's few dealings with the system around it.
#pragma once

#include <string_view>

namespace platform {

enum class PlatformKind {
    Android,
    Ios,
    WindowsPhone,
    WindowsStore,
    Windows,
    Linux,
    MacOs,
    Web,
    Other
};

class Shell {
public:
    virtual ~Shell() = default;

    // Asks the system browser to open `url`. Returns at once; a failure is invisible.
    virtual void openUrl(std::string_view url) = 0;
    virtual PlatformKind platformKind() const = 0;
};

} // namespace platform
