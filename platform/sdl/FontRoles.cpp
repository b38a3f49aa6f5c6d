#include "platform/sdl/FontRoles.hpp"

#include <charconv>
#include <vector>

namespace platform::sdl {
namespace {

constexpr std::array<std::string_view, kFontRoleCount> kRoleNames = {
    "Standard", "Large", "Dialog", "HudLabel", "Banner", "SmallBanner"};

std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (i < line.size()) {
        while (i < line.size() && blank(line[i]))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && !blank(line[i]))
            ++i;
        if (i > start)
            out.push_back(line.substr(start, i - start));
    }
    return out;
}

bool toReal(std::string_view text, double& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size();
}

} // namespace

std::string_view fontRoleName(FontRole role) { return kRoleNames[static_cast<std::size_t>(role)]; }

std::optional<FontRoles> FontRoles::parse(std::string_view text, std::string& error) {
    FontRoles roles;
    std::array<bool, kFontRoleCount> seen{};
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;
        const auto parts = words(line);
        if (parts.empty() || parts[0].front() == '#')
            continue;
        const std::string where = "font roles line " + std::to_string(lineNumber) + ": ";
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

} // namespace platform::sdl
