#include "platform/sdl/ProbeLogs.hpp"

#include <SDL.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace platform::sdl {
namespace {

// The library SDL loads or links for a driver, held open and asked for `function`; null (and no
// error left behind) where either is missing.
template <typename Function>
Function loadFunction(const char* library, const char* function, void*& handle) {
    handle = SDL_LoadObject(library);
    if (handle == nullptr) {
        SDL_ClearError();
        return nullptr;
    }
    const auto found = reinterpret_cast<Function>(SDL_LoadFunction(handle, function));
    if (found == nullptr) {
        SDL_ClearError();
        SDL_UnloadObject(handle);
        handle = nullptr;
    }
    return found;
}

// The text a library's printf-like message makes, without its line end.
template <std::size_t size>
std::string_view messageText(char (&text)[size], const char* format, va_list arguments) {
    const int length = std::vsnprintf(text, size, format, arguments);
    std::string_view line(text,
                          length < 0 ? 0 : std::min(static_cast<std::size_t>(length), size - 1));
    while (!line.empty() && line.back() == '\n')
        line.remove_suffix(1);
    return line;
}

#if defined(SDL_AUDIO_DRIVER_ALSA)
#if defined(SDL_AUDIO_DRIVER_ALSA_DYNAMIC)
constexpr const char* kAlsaLibrary = SDL_AUDIO_DRIVER_ALSA_DYNAMIC;
#else
constexpr const char* kAlsaLibrary = "libasound.so.2";
#endif
// alsa-lib's own error numbers start here; below it they are the system's errno values.
constexpr int kFirstAlsaError = 500000;

// One line as alsa-lib's default handler words it, without its "ALSA lib" prefix.
void logAlsaError(const char* file, int line, const char* function, int error, const char* format,
                  ...) {
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    const std::string_view message = messageText(text, format, arguments);
    va_end(arguments);
    const int code = std::abs(error);
    const char* reason = code == 0                ? ""
                         : code < kFirstAlsaError ? std::strerror(code)
                                                  : "alsa-lib's own error";
    SDL_LogDebug(SDL_LOG_CATEGORY_AUDIO, "alsa: %s:%d:(%s) %.*s%s%s", file, line, function,
                 static_cast<int>(message.size()), message.data(), code == 0 ? "" : ": ", reason);
}
#endif

#if defined(SDL_VIDEO_DRIVER_WAYLAND)
#if defined(SDL_VIDEO_DRIVER_WAYLAND_DYNAMIC)
constexpr const char* kWaylandLibrary = SDL_VIDEO_DRIVER_WAYLAND_DYNAMIC;
#else
constexpr const char* kWaylandLibrary = "libwayland-client.so.0";
#endif

void logWaylandMessage(const char* format, va_list arguments) {
    char text[512];
    const std::string_view message = messageText(text, format, arguments);
    SDL_LogDebug(SDL_LOG_CATEGORY_VIDEO, "wayland: %.*s", static_cast<int>(message.size()),
                 message.data());
}

// What libwayland-client's own handler does.
void printWaylandMessage(const char* format, va_list arguments) {
    std::vfprintf(stderr, format, arguments);
}
#endif

} // namespace

AlsaProbeLog::AlsaProbeLog() {
#if defined(SDL_AUDIO_DRIVER_ALSA)
    setHandler_ =
        loadFunction<SetErrorHandler>(kAlsaLibrary, "snd_lib_error_set_handler", library_);
    if (setHandler_ != nullptr)
        setHandler_(logAlsaError);
#endif
}

AlsaProbeLog::~AlsaProbeLog() {
    if (setHandler_ != nullptr)
        setHandler_(nullptr); // alsa-lib's own handler again
    if (library_ != nullptr)
        SDL_UnloadObject(library_);
}

WaylandProbeLog::WaylandProbeLog() {
#if defined(SDL_VIDEO_DRIVER_WAYLAND)
    setHandler_ =
        loadFunction<SetLogHandler>(kWaylandLibrary, "wl_log_set_handler_client", library_);
    if (setHandler_ != nullptr)
        setHandler_(logWaylandMessage);
#endif
}

WaylandProbeLog::~WaylandProbeLog() {
#if defined(SDL_VIDEO_DRIVER_WAYLAND)
    // libwayland-client offers no way back to its own handler, so this one does what it did.
    if (setHandler_ != nullptr)
        setHandler_(printWaylandMessage);
#endif
    if (library_ != nullptr)
        SDL_UnloadObject(library_);
}

} // namespace platform::sdl
