// The parts of the game's page that are worked out rather than written: the tables of odds and
// the licences of one build, as HTML.
#pragma once

#include "tools/page/Credits.hpp"
#include "tools/page/Figures.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace page {

// `text` with &, <, > and " written as entities.
std::string escapeHtml(std::string_view text);

// One row per spot count: the chance of any win and of a win paid by the Surge, and the return to
// player of the paytable alone and with the Surge.
std::string returnsTable(const std::vector<SpotFigures>& figures);

// One card per spot count: each winning number of hits, its pay, its pay with the Surge and its
// chance.
std::string paytableCards(const std::vector<SpotFigures>& figures);

// What `build` carries and where its licence texts are, as links relative to the page in the
// build's asset folder (page/index.html there; on the web the page's folder beside the site's
// index.html). Every font is listed, with links to those of its texts that are among
// `shippedFontTexts`, the files of the asset folder's fonts/licences/; a shipped text that no font
// credit names is an error, so that no font goes out unlisted.
std::optional<std::string> licenceSection(const std::vector<Credit>& credits, Build build,
                                          const std::vector<std::string>& shippedFontTexts,
                                          std::string& error);

} // namespace page
