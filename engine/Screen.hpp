// A screen as data: its name, a background per theme, and the entities its layout creates.
#pragma once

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
    std::string classicBackground; // sprite names; empty for none
    std::string horrorBackground;
    std::vector<LayoutItem> layout;
};

} // namespace engine
