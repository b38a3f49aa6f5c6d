// Where everything stands on the title, statistics and help screens, in logical pixels: the one
// place each screen's arrangements are written, on the landscape canvas and on the upright one.
// Buttons are placed at their sprites' origins, texts at their anchors (a centred text at its
// centre, a left-aligned one at its left edge), at their tops. The dialogs place their own texts
// from their centres.
#pragma once

#include "engine/FigureText.hpp"
#include "platform/Canvas.hpp"

#include <array>
#include <cstddef>

namespace screens {

struct Place {
    double x = 0;
    double y = 0;
};

struct TitleLayout {
    Place bonusText{512, 250};
    Place play{382, 296};
    Place denomination{402, 402};
    // The themes' switches stand in one row, in the themes' order, centred under the
    // denomination.
    double themeSwitchWidth = 150;
    double themeSwitchGap = 20;
    double themeSwitchTop = 482;
    Place info{22, 556};
    Place website{104, 556};
    // The sound buttons stand together at the right: the volume, the effects, the music.
    Place volume{766, 556};
    Place effects{848, 556};
    Place music{930, 556};
    Place logo{512, 124};
    double centreX = platform::kLogicalWidth / 2.0;
    double noticeTop = 16;
    double saveNoticeTop = 594; // between the buttons of the bottom row
    Place ratingPrompt{512, 300};
};

struct StatsLayout {
    Place back{40, 572};
    Place go{392, 566};
    Place welcomeBox{512, 320};
    double centreX = 512;
    double headingTop = 14;
    double creditLabelTop = 70;
    double creditTop = 92;
    double firstRowTop = 170;
    double rowSpacing = 26;
    double leftLabelX = 60;
    double rightLabelX = 964;
    // Landscape the record's two halves stand side by side, the right one mirrored (its labels
    // after its figures); upright the right half follows the left one down, this far under it,
    // read as the left one is.
    bool sideBySide = true;
    double rightHalfDrop = 0;
    // The rooms of the figures: the balance centred inside its plaque, the left column's values
    // left-aligned after their labels and the right column's right-aligned before theirs, each
    // within its half of the record's panel.
    engine::FigureRoom balance{platform::FontRole::Large, platform::Align::Centre, 376, 648, 14};
    engine::FigureRoom leftValue{platform::FontRole::Standard, platform::Align::Left, 300, 496, 16};
    engine::FigureRoom rightValue{platform::FontRole::Standard, platform::Align::Right, 528, 724,
                                  16};
};

struct HelpLayout {
    Place back{40, 572};
    double centreX = 512;
    double headingTop = 14;
    std::array<double, 3> paragraphTops{128, 250, 342};
    // The keys, above the row of decorations along the panel's foot.
    double keysTop = 450;
    // Upright, the paragraphs are wrapped again to lines of this many characters, and the keys
    // shown in shorter lines; none keeps the paragraphs' own breaks.
    std::size_t lineCharacters = 0;
};

inline constexpr TitleLayout kTitleLayout{};
inline constexpr StatsLayout kStatsLayout{};
inline constexpr HelpLayout kHelpLayout{};
static_assert(kStatsLayout.balance.x() == kStatsLayout.centreX);

// Upright: the logo high, PLAY and the denomination under the marquee, the themes' switches
// under them, and the round buttons in a row along the foot.
inline constexpr TitleLayout kUprightTitleLayout{
    .bonusText = {320, 420},
    .play = {190, 470},
    .denomination = {210, 600},
    .themeSwitchWidth = 150,
    .themeSwitchGap = 20,
    .themeSwitchTop = 700,
    .info = {28, 1120},
    .website = {112, 1120},
    .volume = {372, 1120},
    .effects = {456, 1120},
    .music = {540, 1120},
    .logo = {320, 250},
    .centreX = platform::kUprightWidth / 2.0,
    .noticeTop = 40,
    .saveNoticeTop = 1060,
    .ratingPrompt = {320, 600},
};

// Upright: one column, the record's left half and then its right half, BACK and DEAL ME IN at
// the foot.
inline constexpr StatsLayout kUprightStatsLayout{
    .back = {40, 1176},
    .go = {360, 1172},
    .welcomeBox = {320, 640},
    .centreX = 320,
    .headingTop = 14,
    .creditLabelTop = 70,
    .creditTop = 92,
    .firstRowTop = 180,
    .rowSpacing = 30,
    .leftLabelX = 70,
    .rightLabelX = 70,
    .sideBySide = false,
    .rightHalfDrop = 432,
    .balance = {platform::FontRole::Large, platform::Align::Centre, 184, 456, 14},
    .leftValue = {platform::FontRole::Standard, platform::Align::Right, 374, 570, 16},
    .rightValue = {platform::FontRole::Standard, platform::Align::Right, 374, 570, 16},
};
static_assert(kUprightStatsLayout.balance.x() == kUprightStatsLayout.centreX);

// Upright: the paragraphs wrapped to the narrower panel, BACK at the foot.
inline constexpr HelpLayout kUprightHelpLayout{
    .back = {40, 1176},
    .centreX = 320,
    .headingTop = 14,
    .paragraphTops = {150, 420, 640},
    .keysTop = 920,
    .lineCharacters = 46,
};

constexpr const TitleLayout& titleLayout(platform::Orientation orientation) {
    return orientation == platform::Orientation::Upright ? kUprightTitleLayout : kTitleLayout;
}
constexpr const StatsLayout& statsLayout(platform::Orientation orientation) {
    return orientation == platform::Orientation::Upright ? kUprightStatsLayout : kStatsLayout;
}
constexpr const HelpLayout& helpLayout(platform::Orientation orientation) {
    return orientation == platform::Orientation::Upright ? kUprightHelpLayout : kHelpLayout;
}

} // namespace screens
