// A screen as data: its name, the look the theme dresses it in, and the entities its layout
// creates.
#pragma once

#include "theme/Theme.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct LayoutItem {
    std::string kind; // a registered kind's name, "Controller" or "Normal17"
    double x = 0;
    double y = 0;
};

// What the back key (and a screen's own way back) does on a screen.
struct BackKey {
    enum class Does {
        Nothing,
        EndProgram,     // the program ends at once: everything saved was saved when it changed
        LeaveForScreen, // the leaving-for-the-title reset, then `screen` when the frame ends
    };
    Does does = Does::Nothing;
    std::string screen;

    static BackKey endProgram() { return {Does::EndProgram, {}}; }
    static BackKey leaveFor(std::string screen) {
        return {Does::LeaveForScreen, std::move(screen)};
    }
};

struct ScreenDef {
    std::string name;
    // Which of the theme's screen looks gives its background; none draws no background.
    std::optional<theme::Screen> look;
    std::vector<LayoutItem> layout;
    BackKey back = {};
    // The same entities placed on the upright canvas: the kinds of `layout` in its order. Empty,
    // the upright canvas places them as `layout` does.
    std::vector<LayoutItem> uprightLayout = {};

    const std::vector<LayoutItem>& placesOn(platform::Orientation orientation) const {
        return orientation == platform::Orientation::Upright && !uprightLayout.empty()
                   ? uprightLayout
                   : layout;
    }
};

} // namespace engine
