// SDL's start and end for the whole program, and the few system facts the app asks of it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform::sdl {

// Owns SDL's initialisation: create one before any other Sdl* object and destroy it after all of
// them. Audio is brought up separately by SdlAudio, so a missing sound device never stops the
// program.
class SdlSystem {
public:
    // Sets the log's priorities (printWarningsOfEveryCategory) and the start-up hints (the
    // phone's back button delivered to the game, landscape orientations, high-DPI awareness,
    // linear texture scaling) and initialises SDL's video, events and timer. On failure returns
    // nothing and sets `error`.
    static std::unique_ptr<SdlSystem> start(std::string& error);
    ~SdlSystem();

    SdlSystem(const SdlSystem&) = delete;
    SdlSystem& operator=(const SdlSystem&) = delete;

    // The video driver in use ("x11", "windows", "dummy", ...).
    std::string videoDriver() const;

private:
    SdlSystem() = default;
};

// Makes SDL's log print every warning, error and critical message, whatever its category (SDL
// prints only critical ones outside the application's category unless told), and the
// application's information lines; debug and verbose lines stay quiet, unless a category was
// turned up before. The log goes to stderr on desktops and to the console in a browser.
// SDL_Quit sets the priorities back.
void printWarningsOfEveryCategory();

// True when the video driver shows nothing a person could see or answer (dummy, offscreen), or
// when video is not initialised and the configured driver is one of those. Native dialogs are
// never shown then.
bool videoIsHeadless();

// True when SDL was left to choose its video driver (neither SDL_VIDEODRIVER nor its hint names
// one) and found no display a person could see: its video did not start, or it fell back to a
// driver that shows nothing, as it does on a machine without X11 or Wayland.
bool noDisplayFound();

// The folder for the save file, made if missing and ending in a separator:
// SDL_GetPrefPath("SurgeKeno", "SurgeKeno"). Empty when the system offers none.
std::string prefPath();

// The folder holding the executable, ending in a separator; empty when unknown. The asset folder
// is looked for beside it.
std::string basePath();

// Logs `message` as one line and, when `dialogsAllowed` and a real display exists, also shows it
// in a native message box (which waits for the player). For start-up failures.
void reportFatal(std::string_view message, bool dialogsAllowed = true);

} // namespace platform::sdl
