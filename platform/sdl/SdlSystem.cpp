#include "platform/sdl/SdlSystem.hpp"

#include "platform/sdl/ProbeLogs.hpp"

#include <SDL.h>
#include <algorithm>
#include <array>

namespace platform::sdl {
namespace {

constexpr const char* kOrganisation = "SurgeKeno";
constexpr const char* kApplication = "SurgeKeno";

bool isHeadlessDriver(std::string_view driver) {
    return driver == "dummy" || driver == "offscreen";
}

std::string takeSdlString(char* text) {
    if (text == nullptr)
        return {};
    std::string copy(text);
    SDL_free(text);
    return copy;
}

} // namespace

void printWarningsOfEveryCategory() {
    // A category already more talkative (the application's information, or one turned up for
    // debugging before the start) stays so; SDL's own test harness's starts out verbose and is
    // not.
    std::array<SDL_LogPriority, SDL_LOG_CATEGORY_CUSTOM> kept{};
    for (int category = 0; category < SDL_LOG_CATEGORY_CUSTOM; ++category)
        kept[static_cast<std::size_t>(category)] =
            std::min(SDL_LogGetPriority(category), SDL_LOG_PRIORITY_WARN);
    kept[SDL_LOG_CATEGORY_TEST] = SDL_LOG_PRIORITY_WARN;
    SDL_LogSetAllPriority(SDL_LOG_PRIORITY_WARN); // the custom categories too
    for (int category = 0; category < SDL_LOG_CATEGORY_CUSTOM; ++category)
        SDL_LogSetPriority(category, kept[static_cast<std::size_t>(category)]);
}

std::unique_ptr<SdlSystem> SdlSystem::start(std::string& error) {
    printWarningsOfEveryCategory();
    // The back button reaches the game as a key instead of closing the activity.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // A phone turns freely: held upright the game lays itself out on its upright canvas.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight Portrait PortraitUpsideDown");
    // Windows reports real pixels and scales the window by the display's DPI.
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_SCALING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Touches arrive as mouse presses; mouse presses must not come back as touches.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_APP_NAME, "Surge Keno");
    // On Wayland the window's app id names the desktop entry, so the dock shows the game's icon
    // and name; a player's own setting wins. (On X11 the window class is the program's name,
    // which the entry's StartupWMClass matches.)
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", "com.surgekeno.keno", 0);
    // The dummy driver has no window to present to, so its pictures are drawn in software, as
    // they are on Linux; on Windows SDL would pick Direct3D, which reads back only black there.
    if (const char* video = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        video != nullptr && std::string_view(video) == "dummy")
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    // Without a display, trying for a Wayland one can make libwayland print a line of its own.
    const WaylandProbeLog waylandProbeLog;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        error = std::string("SDL could not start: ") + SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<SdlSystem>(new SdlSystem());
}

SdlSystem::~SdlSystem() { SDL_Quit(); }

std::string SdlSystem::videoDriver() const {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver == nullptr ? std::string() : std::string(driver);
}

bool videoIsHeadless() {
    if (const char* driver = SDL_GetCurrentVideoDriver())
        return isHeadlessDriver(driver);
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return wanted != nullptr && isHeadlessDriver(wanted);
}

bool noDisplayFound() {
    if (const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER); wanted != nullptr && *wanted != 0)
        return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver == nullptr || isHeadlessDriver(driver);
}

std::string prefPath() { return takeSdlString(SDL_GetPrefPath(kOrganisation, kApplication)); }

std::string basePath() { return takeSdlString(SDL_GetBasePath()); }

void reportFatal(std::string_view message, bool dialogsAllowed) {
    const std::string text(message);
    SDL_LogCritical(SDL_LOG_CATEGORY_APPLICATION, "%s", text.c_str());
    if (dialogsAllowed && !videoIsHeadless())
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Surge Keno", text.c_str(), nullptr);
}

} // namespace platform::sdl
