#include "platform/FontRoles.hpp"

#include "platform/DecimalText.hpp"
#include "platform/TableText.hpp"

#include <charconv>

namespace platform {
namespace {

constexpr std::array<std::string_view, kFontRoleCount> kRoleNames = {
    "Standard", "Large", "Dialog", "HudLabel", "Banner", "SmallBanner", "Meter", "Fine"};

bool toReal(std::string_view text, double& value) {
    const auto [end, ec] = decimalFromChars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size();
}

} // namespace

std::string_view fontRoleName(FontRole role) { return kRoleNames[static_cast<std::size_t>(role)]; }

std::optional<FontRoles> FontRoles::parse(std::string_view text, std::string& error) {
    FontRoles roles;
    std::array<bool, kFontRoleCount> seen{};
    for (const TableRow& row : tableRows(text)) {
        const auto& parts = row.words;
        const std::string where = "font roles line " + std::to_string(row.lineNumber) + ": ";
        RoleFont face;
        if (parts.size() != 4 || !toReal(parts[2], face.pointSize) ||
            !toReal(parts[3], face.outlinePixels) || face.pointSize <= 0 ||
            face.outlinePixels < 0) {
            error = where + "expected \"<Role> <fontfile> <pointSize> <outlinePixels>\"";
            return std::nullopt;
        }
        std::size_t index = kFontRoleCount;
        for (std::size_t i = 0; i < kFontRoleCount; ++i) {
            if (kRoleNames[i] == parts[0])
                index = i;
        }
        if (index == kFontRoleCount) {
            error = where + "unknown role \"" + std::string(parts[0]) + "\"";
            return std::nullopt;
        }
        if (seen[index]) {
            error = where + "role " + std::string(parts[0]) + " given twice";
            return std::nullopt;
        }
        seen[index] = true;
        face.file = std::string(parts[1]);
        roles.fonts_[index] = std::move(face);
    }
    for (std::size_t i = 0; i < kFontRoleCount; ++i) {
        if (!seen[i]) {
            error = "font roles: no line for role " + std::string(kRoleNames[i]);
            return std::nullopt;
        }
    }
    return roles;
}

} // namespace platform
