// The program's options, read from its arguments and environment.
#pragma once

#include "state/ScreenNames.hpp"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace app {

struct Options {
    std::string saveDir;    // empty: the system's folder for the player's data
    std::string assetDir;   // empty: beside the program, or where it was installed
    std::string screenshot; // write a PNG of the canvas and exit
    std::string screen = state::kTitleScreen;
    int frames = 30;
    std::optional<int> quitAfter; // end the program after this many frames shown (for timing)
    std::optional<int> theme;     // a theme's stored value, for this run only (nothing is saved)
    // The window's size for this run, over the one remembered; a window taller than it is wide
    // shows the upright canvas.
    struct WindowSize {
        int width = 0;
        int height = 0;
    };
    std::optional<WindowSize> window;
    bool help = false;
    bool version = false;
};

// `args` without the program's name; `environment` looks a variable up (SURGE_KENO_SAVE_DIR,
// SURGE_KENO_ASSETS), answering nothing when unset. On a bad argument returns nothing and sets
// `error` to one line saying what is wrong.
std::optional<Options> parseCommandLine(std::span<const std::string_view> args,
                                        std::optional<std::string> (*environment)(const char* name),
                                        std::string& error);

// The text --help prints.
std::string usage();

// The line --version prints: the game's name and its version.
std::string versionLine();

} // namespace app
