// The built asset folder as the game loads it: every sprite of the manifest is there at its
// strip size and uses only what SDL_image's SVG rasteriser draws; every font role has its font
// and the font's licence.
#include "platform/Canvas.hpp"
#include "platform/SpriteManifest.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = SURGE_TEST_ASSET_DIR;

std::string readText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::optional<platform::SpriteManifest> loadManifest(std::string& error) {
    return platform::SpriteManifest::parse(readText(kAssets / "sprites" / "manifest.txt"), error);
}

// The value of attribute `name` inside one tag's text, if the tag has it.
std::optional<std::string> attribute(const std::string& tag, const std::string& name) {
    const std::regex pattern("\\s" + name + "=\"([^\"]*)\"");
    std::smatch match;
    if (!std::regex_search(tag, match, pattern))
        return std::nullopt;
    return match[1].str();
}

// Every tag of an element called `element` ("<svg ...>", "<linearGradient ...>").
std::vector<std::string> tags(const std::string& svg, const std::string& element) {
    std::vector<std::string> out;
    const std::regex pattern("<" + element + "\\b[^>]*>");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), pattern);
         it != std::sregex_iterator(); ++it)
        out.push_back(it->str());
    return out;
}

TEST(SpriteAssets, EverySpriteHasAnSvgAsWideAsItsFramesAndAsHigh) {
    std::string error;
    const auto manifest = loadManifest(error);
    ASSERT_TRUE(manifest) << error;
    ASSERT_FALSE(manifest->all().empty());
    for (const platform::SpriteInfo& sprite : manifest->all()) {
        SCOPED_TRACE(sprite.name);
        const fs::path file = kAssets / "sprites" / (sprite.name + ".svg");
        ASSERT_TRUE(fs::exists(file)) << file;
        const auto roots = tags(readText(file), "svg");
        ASSERT_EQ(roots.size(), 1u);
        const std::string width = std::to_string(sprite.frames * sprite.width);
        const std::string height = std::to_string(sprite.height);
        EXPECT_EQ(attribute(roots[0], "width"), width);
        EXPECT_EQ(attribute(roots[0], "height"), height);
        // The rasteriser scales by the viewBox when the game asks for another size.
        EXPECT_EQ(attribute(roots[0], "viewBox"), "0 0 " + width + " " + height);
        // An origin may lie outside the frame (a marker created at (0, 0) and shown elsewhere),
        // but never so far out that the frame could not land on the canvas from an entity
        // standing on it.
        EXPECT_GT(sprite.originX, -platform::kLogicalWidth);
        EXPECT_LT(sprite.originX, sprite.width + platform::kLogicalWidth);
        EXPECT_GT(sprite.originY, -platform::kLogicalHeight);
        EXPECT_LT(sprite.originY, sprite.height + platform::kLogicalHeight);
    }
}

// SDL_image (nanosvg) silently skips or misdraws these, so a sprite using them looks wrong
// without any error: no text, use, pattern, filter, mask or clip path; colours in hex; gradient
// coordinates in % unless in user space; every url(#id) defined.
TEST(SpriteAssets, SvgsUseOnlyWhatTheRasteriserDraws) {
    std::string error;
    const auto manifest = loadManifest(error);
    ASSERT_TRUE(manifest) << error;
    const std::regex colour(R"((?:fill|stroke|stop-color)(?:="|:\s*)([^";]*))");
    const std::regex allowedColour(R"(#[0-9A-Fa-f]{6}|#[0-9A-Fa-f]{3}|none|url\(#[\w-]+\))");
    const std::regex reference(R"(url\(#([\w-]+)\))");
    for (const platform::SpriteInfo& sprite : manifest->all()) {
        SCOPED_TRACE(sprite.name);
        const std::string svg = readText(kAssets / "sprites" / (sprite.name + ".svg"));
        for (const char* ignored : {"<text", "<use", "<pattern", "<filter", "<mask", "<clipPath",
                                    "<image", "filter=", "clip-path=", "mask="})
            EXPECT_EQ(svg.find(ignored), std::string::npos) << ignored;

        for (auto it = std::sregex_iterator(svg.begin(), svg.end(), colour);
             it != std::sregex_iterator(); ++it) {
            const std::string value = (*it)[1].str();
            EXPECT_TRUE(std::regex_match(value, allowedColour)) << it->str();
        }

        std::set<std::string> ids;
        for (const char* element : {"linearGradient", "radialGradient"}) {
            for (const std::string& tag : tags(svg, element)) {
                if (const auto id = attribute(tag, "id"))
                    ids.insert(*id);
                if (attribute(tag, "gradientUnits") == "userSpaceOnUse")
                    continue;
                for (const char* coordinate :
                     {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) {
                    const auto value = attribute(tag, coordinate);
                    if (value) {
                        EXPECT_EQ(value->back(), '%') << tag;
                    }
                }
            }
        }
        for (auto it = std::sregex_iterator(svg.begin(), svg.end(), reference);
             it != std::sregex_iterator(); ++it)
            EXPECT_TRUE(ids.contains((*it)[1].str())) << it->str();
    }
}

TEST(FontAssets, EveryRoleNamesAShippedFontWithItsLicence) {
    std::istringstream roles(readText(kAssets / "fonts" / "roles.txt"));
    std::map<std::string, int> seen;
    std::string line;
    while (std::getline(roles, line)) {
        SCOPED_TRACE(line);
        std::istringstream words(line);
        std::string role;
        std::string font;
        int pointSize = 0;
        int outline = -1;
        std::string extra;
        ASSERT_TRUE(words >> role >> font >> pointSize >> outline) << "malformed line";
        EXPECT_FALSE(words >> extra) << "more than four fields";
        ++seen[role];
        EXPECT_GE(pointSize, 8);
        EXPECT_LE(pointSize, 160);
        EXPECT_GE(outline, 0);
        EXPECT_LE(outline, 8);

        const std::string data = readText(kAssets / "fonts" / font);
        ASSERT_GE(data.size(), 4u) << font << " is missing";
        const std::string magic = data.substr(0, 4);
        EXPECT_TRUE(magic == "OTTO" || magic == std::string("\0\1\0\0", 4) || magic == "true")
            << font << " is not a TrueType or OpenType font";
        const std::string licence = readText(kAssets / "fonts" / "licences" / (font + ".txt"));
        EXPECT_NE(licence.find("License"), std::string::npos) << font << " has no licence";
    }
    const std::map<std::string, int> everyRoleOnce = {
        {"Standard", 1}, {"Large", 1},       {"Dialog", 1}, {"HudLabel", 1},
        {"Banner", 1},   {"SmallBanner", 1}, {"Meter", 1},  {"Fine", 1}};
    EXPECT_EQ(seen, everyRoleOnce);
}

} // namespace
