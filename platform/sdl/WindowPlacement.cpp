/*
 * Works out window geometry from plain rectangles and recognises the full screen keys from a
 * single event. Each function depends on its arguments alone and keeps no state.
 */
#include "platform/sdl/WindowPlacement.hpp"

#include <SDL.h>
#include <algorithm>

namespace platform::sdl {
namespace {

constexpr int kWidthStep = 8; // 16:10 in whole pixels: width 8n, height 5n
constexpr int kTitleBand = 32;
constexpr int kGraspableWidth = 64;

} // namespace

// Counts in steps of 8 by 5 units, so the ratio holds without rounding. A usable area of 1920 x
// 1080 leaves 1728 x 972; the height allows a width of 1555.2, so 194 steps give 1552 x 970,
// placed at (184, 55).
WindowRect openingWindow(WindowRect usable, WindowRect smallest) {
    const double roomWidth = kOpeningShare * usable.width;
    const double roomHeight = kOpeningShare * usable.height;
    const double widest = std::min(roomWidth, roomHeight * 8.0 / 5.0);
    int steps = static_cast<int>(widest / kWidthStep);
    // A display too small for the smallest window gets the smallest that still fits it whole.
    const int smallestSteps = smallest.width / kWidthStep;
    const int fittingSteps =
        std::min(usable.width / kWidthStep, usable.height / (kWidthStep * 5 / 8));
    steps = std::max(steps, std::min(smallestSteps, fittingSteps));
    // Keeps the size above zero, at 8 x 5, even when `usable` is empty.
    steps = std::max(steps, 1);
    WindowRect window;
    window.width = steps * kWidthStep;
    window.height = steps * 5;
    window.x = usable.x + (usable.width - window.width) / 2;
    window.y = usable.y + (usable.height - window.height) / 2;
    return window;
}

bool reachableOnDisplays(WindowRect window, std::span<const WindowRect> usableBounds) {
    for (const WindowRect& display : usableBounds) {
        const int left = std::max(window.x, display.x);
        const int right = std::min(window.x + window.width, display.x + display.width);
        const int top = std::max(window.y, display.y);
        const int bottom = std::min(window.y + kTitleBand, display.y + display.height);
        // Each display is judged alone, so strips on two neighbours do not add up. A gap between
        // the rectangles makes a difference negative, which fails as well.
        if (right - left >= kGraspableWidth && bottom - top >= kTitleBand / 2)
            return true;
    }
    return false;
}

bool isFullscreenKey(const SDL_Event& event) {
    // Key repeats are ignored, so holding the key down counts as one press.
    if (event.type != SDL_KEYDOWN || event.key.repeat != 0)
        return false;
    const SDL_Keysym& key = event.key.keysym;
    if (key.scancode == SDL_SCANCODE_F11)
        return true;
    return (key.scancode == SDL_SCANCODE_RETURN || key.scancode == SDL_SCANCODE_KP_ENTER) &&
           (key.mod & KMOD_ALT) != 0;
}

} // namespace platform::sdl
