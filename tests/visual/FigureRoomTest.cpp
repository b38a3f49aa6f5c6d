// The rooms the layouts give their figures, measured with the game's own fonts as the SDL canvas
// opens them at the 1024x640 scale: whatever the value, the text the figure rule writes for a
// room is no wider than the room, and the labels beside the meters end before their figures'
// rooms begin.
#include "engine/FigureText.hpp"
#include "platform/FontRoles.hpp"
#include "play/HeadUpDisplay.hpp"
#include "presentation/GameScreenLayout.hpp"
#include "screens/StatsScreen.hpp"
#include "support/FigureValues.hpp"

#include <SDL2/SDL_ttf.h>
#include <array>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace visual_tests {
namespace {

using testing_support::FigureUnit;

const std::string kFontFolder = std::string(SURGE_KENO_ASSET_DIR) + "/fonts/";

// The game's fonts by role, at one logical pixel a point.
class RoleFonts {
public:
    RoleFonts() {
        EXPECT_EQ(TTF_Init(), 0) << TTF_GetError();
        std::ifstream in(kFontFolder + "roles.txt");
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        const auto roles = platform::FontRoles::parse(text.str(), error);
        EXPECT_TRUE(roles) << error;
        if (!roles)
            return;
        for (std::size_t i = 0; i < platform::kFontRoleCount; ++i) {
            const platform::RoleFont& face = roles->font(platform::kFontRoles[i]);
            fonts_[i] = TTF_OpenFont((kFontFolder + face.file).c_str(),
                                     static_cast<int>(std::lround(face.pointSize)));
            EXPECT_NE(fonts_[i], nullptr) << face.file << ": " << TTF_GetError();
            outlines_[i] = static_cast<int>(std::lround(face.outlinePixels));
        }
    }
    ~RoleFonts() {
        for (TTF_Font* font : fonts_)
            if (font != nullptr)
                TTF_CloseFont(font);
        TTF_Quit();
    }
    RoleFonts(const RoleFonts&) = delete;
    RoleFonts& operator=(const RoleFonts&) = delete;

    // The width of `text` drawn in `role`, its outline included, in logical pixels.
    int width(const std::string& text, platform::FontRole role) const {
        const auto i = static_cast<std::size_t>(role);
        int width = 0;
        int height = 0;
        if (fonts_[i] == nullptr || TTF_SizeUTF8(fonts_[i], text.c_str(), &width, &height) != 0)
            return 1 << 20;
        return width + 2 * outlines_[i];
    }

    // The first character of `text` that the font of `role` has no glyph for, 0 if none.
    char32_t missingGlyph(const std::string& text, platform::FontRole role) const {
        TTF_Font* font = fonts_[static_cast<std::size_t>(role)];
        for (std::size_t i = 0; i < text.size();) {
            const auto lead = static_cast<unsigned char>(text[i]);
            const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            auto c = static_cast<char32_t>(length == 1 ? lead : lead & (0x3Fu >> (length - 1)));
            for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
                c = (c << 6) | (static_cast<char32_t>(text[i + k]) & 0x3Fu);
            if (font == nullptr || TTF_GlyphIsProvided32(font, c) == 0)
                return c;
            i += length;
        }
        return 0;
    }

private:
    std::array<TTF_Font*, platform::kFontRoleCount> fonts_{};
    std::array<int, platform::kFontRoleCount> outlines_{};
};

struct Place {
    const char* name;
    engine::FigureRoom room;
    std::vector<FigureUnit> units;
};

TEST(FigureRooms, EveryFigureFitsItsRoomInTheGameFonts) {
    const RoleFonts fonts;
    const Place places[] = {
        {"BET", presentation::kGameScreenLayout.bet.figure, {FigureUnit::Number}},
        {"PAID", presentation::kGameScreenLayout.paid.figure, {FigureUnit::Number}},
        {"CREDIT",
         presentation::kGameScreenLayout.credit.figure,
         {FigureUnit::Number, FigureUnit::Dollars}},
        {"MARKED", presentation::kGameScreenLayout.marked.figure, {FigureUnit::Number}},
        {"HIT", presentation::kGameScreenLayout.hit.figure, {FigureUnit::Number}},
        {"WIN", presentation::kGameScreenLayout.paytableWin, {FigureUnit::Number}},
        {"CURRENT CREDIT", screens::kBalanceRoom, {FigureUnit::Dollars}},
        {"left values", screens::kLeftValueRoom, {FigureUnit::Dollars, FigureUnit::Percent}},
        {"right values",
         screens::kRightValueRoom,
         {FigureUnit::Dollars, FigureUnit::Percent, FigureUnit::Number}},
    };
    const std::vector<double> values = testing_support::figureValues();
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        const int roomWidth = static_cast<int>(place.room.right - place.room.left);
        std::string widest;
        int widestWidth = 0;
        for (const FigureUnit unit : place.units)
            for (const double value : values) {
                const std::string text =
                    testing_support::figureText(unit, value, place.room.characters);
                const int width = fonts.width(text, place.room.role);
                if (width > widestWidth) {
                    widestWidth = width;
                    widest = text;
                }
            }
        EXPECT_LE(widestWidth, roomWidth) << '"' << widest << "\" is too wide for the room";
    }
}

// Every character a meter can show, its label's and the denomination's cent sign included, is
// drawn by the meter's own font rather than a missing-glyph box.
TEST(FigureRooms, TheMetersFontsHaveEveryGlyphTheyDraw) {
    const RoleFonts fonts;
    std::vector<std::pair<std::string, platform::FontRole>> texts = {
        {"1\xC2\xA2", platform::FontRole::Large}, {"50\xC2\xA2", platform::FontRole::Large}};
    const std::vector<double> values = testing_support::figureValues();
    for (const presentation::Meter* meter :
         {&presentation::kGameScreenLayout.bet, &presentation::kGameScreenLayout.paid,
          &presentation::kGameScreenLayout.credit, &presentation::kGameScreenLayout.marked,
          &presentation::kGameScreenLayout.hit}) {
        texts.emplace_back(meter->label, platform::FontRole::HudLabel);
        const bool inDollars = meter == &presentation::kGameScreenLayout.credit;
        for (const FigureUnit unit : {FigureUnit::Number, FigureUnit::Dollars})
            for (const double value : values)
                if (unit == FigureUnit::Number || inDollars)
                    texts.emplace_back(
                        testing_support::figureText(unit, value, meter->figure.characters),
                        meter->figure.role);
    }
    for (const auto& [text, role] : texts)
        EXPECT_EQ(fonts.missingGlyph(text, role), 0u) << '"' << text << '"';
}

TEST(FigureRooms, MeterLabelsEndBeforeTheirFiguresRooms) {
    const RoleFonts fonts;
    for (const presentation::Meter* meter :
         {&presentation::kGameScreenLayout.bet, &presentation::kGameScreenLayout.paid,
          &presentation::kGameScreenLayout.credit, &presentation::kGameScreenLayout.marked,
          &presentation::kGameScreenLayout.hit}) {
        SCOPED_TRACE(meter->label);
        EXPECT_LE(meter->labelLeft + fonts.width(meter->label, platform::FontRole::HudLabel),
                  meter->figure.left);
    }
}

} // namespace
} // namespace visual_tests
