// A screen as data: its name, the look the theme dresses it in, and the entities its layout
// creates.
#pragma once

#include "theme/Theme.hpp"

#include <optional>
#include <string>
#include <vector>

namespace engine {

struct LayoutItem {
    std::string kind; // a registered kind's name, "Controller" or "Normal17"
    double x = 0;
    double y = 0;
};

struct ScreenDef {
    std::string name;
    // Which of the theme's screen looks gives its background; none draws no background.
    std::optional<theme::Screen> look;
    std::vector<LayoutItem> layout;
};

} // namespace engine
