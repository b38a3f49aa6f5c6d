// Where everything stands on the title, statistics and help screens, in logical pixels: the one
// place each screen's arrangement is written. Buttons are placed at their sprites' origins, texts
// at their anchors (a centred text at its centre, a left-aligned one at its left edge), at their
// tops. The dialogs place their own texts from their centres.
#pragma once

#include "engine/FigureText.hpp"
#include "platform/Canvas.hpp"

#include <array>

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
};

inline constexpr TitleLayout kTitleLayout{};
inline constexpr StatsLayout kStatsLayout{};
inline constexpr HelpLayout kHelpLayout{};
static_assert(kStatsLayout.balance.x() == kStatsLayout.centreX);

} // namespace screens
