// Where the game's window opens on a desktop, and the keys that turn full screen on and off.
// The rules are plain geometry, in the system's window units, so they are tested without SDL.
#pragma once

#include <span>

union SDL_Event;

namespace platform::sdl {

struct WindowRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const WindowRect&) const = default;
};

// The share of the display's usable bounds (the desktop less its panels) a new window takes.
inline constexpr double kOpeningShare = 0.9;

// The window a first start opens: the largest 16:10 rectangle within kOpeningShare of `usable`
// in both directions, its width a multiple of 8 so its height is exactly 5/8 of it, centred in
// `usable`; never smaller than `smallest` (a 16:10 size) where the display has room for it.
WindowRect openingWindow(WindowRect usable, WindowRect smallest = {0, 0, 320, 200});

// Whether a window remembered at `window` can be opened there again: at least 64 units wide and
// 16 high of the band along its top, where its title bar is, lie on one display's usable bounds.
bool reachableOnDisplays(WindowRect window, std::span<const WindowRect> usableBounds);

// F11, or Enter with Alt held: the keys that turn full screen on and off.
bool isFullscreenKey(const SDL_Event& event);

} // namespace platform::sdl
