// What each build of the game carries that others made, read from assets/page/credits.txt:
//
//   font    | name | what the game uses it for | licence | licence texts
//   library | name | what the game uses it for | licence | builds | licence texts
//   notice  | name | a line its licence asks the documentation to show
//
// Fields are separated by '|'; lists (builds, texts) by spaces; '#' lines and blank lines are
// skipped. A font is in every build; its texts are file names in the asset folder's
// fonts/licences/. A library's builds are "web" and "windows", the builds that carry it inside
// them; its texts are paths below that build's licences/ folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace page {

enum class Build { Desktop, Windows, Web };

// "desktop", "windows" or "web".
std::optional<Build> buildNamed(std::string_view name);

struct Credit {
    enum class Kind { Font, Library };
    Kind kind = Kind::Font;
    std::string name;
    std::string use;
    std::string licence;
    std::vector<Build> builds;
    std::vector<std::string> texts;
    std::string notice; // empty when the licence asks for none

    bool inBuild(Build build) const;
};

// The credits in file order; on a malformed line returns nothing and sets `error` to a message
// naming the line.
std::optional<std::vector<Credit>> parseCredits(std::string_view text, std::string& error);

} // namespace page
