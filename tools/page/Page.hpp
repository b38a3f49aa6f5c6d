// The game's page: its template with every {{name}} filled in.
#pragma once

#include "tools/page/Credits.hpp"

#include <optional>
#include <string>
#include <vector>

namespace page {

struct PageInputs {
    std::string templateText; // HTML with {{name}} markers
    std::string version;      // the game's, as CMake's project has it
    Build build = Build::Desktop;
    std::vector<Credit> credits;
    std::vector<std::string> shippedFontTexts; // the files of the asset folder's fonts/licences/
    std::string logoSvg;                       // the Classic title's logo, drawn in the page
    std::string iconSvg;                       // the game's icon, the page's icon
};

// The markers: version, build, numbers, balls, min-spots, max-spots, surge-multiplier,
// all-draws, returns, paytable, licences, logo, icon. An unknown marker, or one left unused, is
// an error named in `error`.
std::optional<std::string> makePage(const PageInputs& inputs, std::string& error);

} // namespace page
