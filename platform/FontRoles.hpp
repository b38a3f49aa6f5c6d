// The font role table (`fonts/roles.txt`): which font file, size and outline serve each role.
#pragma once

#include "platform/Canvas.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct RoleFont {
    std::string file;         // inside the asset folder's fonts/
    double pointSize = 0;     // at the 1024x640 logical scale, where one point is one pixel
    double outlinePixels = 0; // logical pixels of outline around every glyph; 0 for none
};

inline constexpr std::size_t kFontRoleCount = 8;
inline constexpr std::array<FontRole, kFontRoleCount> kFontRoles = {
    FontRole::Standard, FontRole::Large,       FontRole::Dialog, FontRole::HudLabel,
    FontRole::Banner,   FontRole::SmallBanner, FontRole::Meter,  FontRole::Fine};

// "Standard", "Large", ... exactly as the role table spells them.
std::string_view fontRoleName(FontRole role);

class FontRoles {
public:
    // Reads the table: one role a line, "<Role> <fontfile> <pointSize> <outlinePixels>"; blank
    // lines and lines starting with '#' are skipped. Every role must be given exactly once. On a
    // fault returns nothing and sets `error` to a message naming the line or the missing role.
    static std::optional<FontRoles> parse(std::string_view text, std::string& error);

    const RoleFont& font(FontRole role) const { return fonts_[static_cast<std::size_t>(role)]; }

private:
    std::array<RoleFont, kFontRoleCount> fonts_;
};

} // namespace platform
