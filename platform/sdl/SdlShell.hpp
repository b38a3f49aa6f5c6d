// The Shell on SDL: the system browser and the platform's name.
#pragma once

#include "platform/Shell.hpp"

namespace platform::sdl {

// `name` as SDL_GetPlatform spells it ("Android", "iOS", "Windows", "Linux", "Mac OS X",
// "Emscripten", "WinRT", ...). `winRtMobile` tells a WinRT phone from the Windows store.
PlatformKind platformKindFromName(std::string_view name, bool winRtMobile = false);

class SdlShell final : public Shell {
public:
    // Hands `url` to SDL_OpenURL, which returns at once.
    void openUrl(std::string_view url) override;
    PlatformKind platformKind() const override;
};

} // namespace platform::sdl
