#include "platform/sdl/SdlShell.hpp"

#include <SDL.h>
#include <string>
#if defined(__WINRT__)
#include <SDL_system.h>
#endif

namespace platform::sdl {

PlatformKind platformKindFromName(std::string_view name, bool winRtMobile) {
    if (name == "Android")
        return PlatformKind::Android;
    if (name == "iOS")
        return PlatformKind::Ios;
    if (name == "WinRT")
        return winRtMobile ? PlatformKind::WindowsPhone : PlatformKind::WindowsStore;
    if (name == "Windows")
        return PlatformKind::Windows;
    if (name == "Linux")
        return PlatformKind::Linux;
    if (name == "Mac OS X")
        return PlatformKind::MacOs;
    if (name == "Emscripten")
        return PlatformKind::Web;
    return PlatformKind::Other;
}

void SdlShell::openUrl(std::string_view url) {
    const std::string address(url);
    if (SDL_OpenURL(address.c_str()) != 0)
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "cannot open %s: %s", address.c_str(),
                    SDL_GetError());
}

PlatformKind SdlShell::platformKind() const {
#if defined(__WINRT__)
    const bool mobile = SDL_WinRTGetDeviceFamily() == SDL_WINRT_DEVICEFAMILY_MOBILE;
#else
    const bool mobile = false;
#endif
    return platformKindFromName(SDL_GetPlatform(), mobile);
}

} // namespace platform::sdl
