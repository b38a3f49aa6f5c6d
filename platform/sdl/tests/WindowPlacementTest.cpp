#include "platform/sdl/WindowPlacement.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace {

using platform::sdl::openingWindow;
using platform::sdl::reachableOnDisplays;
using platform::sdl::WindowRect;

TEST(WindowPlacement, ANewWindowIsTheLargest16By10ThatFitsNineTenthsOfTheDisplay) {
    struct Case {
        WindowRect usable;
        WindowRect window;
    };
    const Case cases[] = {
        // Wide screens: the height decides (0.9 x 1080 = 972 -> 1552x970).
        {{0, 0, 1920, 1080}, {184, 55, 1552, 970}},
        {{0, 0, 2560, 1440}, {244, 72, 2072, 1295}},
        // A desktop less its top panel, and a second display to the right.
        {{0, 27, 1920, 1053}, {204, 81, 1512, 945}},
        {{1920, 0, 1280, 1024}, {1984, 152, 1152, 720}},
        // 16:10 screens take 90 % both ways.
        {{0, 0, 1280, 800}, {64, 40, 1152, 720}},
        // A tall phone-like display: the width decides.
        {{0, 0, 800, 1280}, {40, 415, 720, 450}},
        // Too small for 90 % to reach 320x200: the smallest window, or the display's height.
        {{0, 0, 340, 210}, {10, 5, 320, 200}},
        {{0, 0, 300, 150}, {30, 0, 240, 150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.usable.width << "x" << c.usable.height);
        const WindowRect window = openingWindow(c.usable);
        EXPECT_EQ(window.width * 5, window.height * 8) << "exactly 16:10";
        EXPECT_EQ(window, c.window);
    }
}

TEST(WindowPlacement, ARememberedWindowComesBackOnlyWhereItsTitleBarCanBeReached) {
    const std::vector<WindowRect> displays = {{0, 0, 1920, 1050}, {1920, 0, 1280, 1024}};
    struct Case {
        WindowRect window;
        bool reachable;
    };
    const Case cases[] = {
        {{100, 80, 1200, 750}, true},    {{1700, 80, 1200, 750}, true}, // across the two displays
        {{2500, 300, 1200, 750}, true},  // mostly off the right display, its left part on it
        {{3170, 300, 1200, 750}, false}, // only 30 units on the display: nothing to grasp
        {{100, -400, 1200, 750}, false}, // its title bar above every display
        {{100, 1040, 1200, 750}, false}, // below the first display's usable bounds
        {{-1150, 80, 1200, 750}, false}, // left of everything but 50 units
        {{-1100, 80, 1200, 750}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.window.x << "," << c.window.y);
        EXPECT_EQ(reachableOnDisplays(c.window, displays), c.reachable);
    }
    EXPECT_FALSE(reachableOnDisplays({0, 0, 800, 500}, {}));
}

} // namespace
