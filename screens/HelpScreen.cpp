#include "screens/HelpScreen.hpp"

#include "engine/Runtime.hpp"
#include "platform/Canvas.hpp"
#include "state/GameState.hpp"

namespace screens {
namespace {

constexpr double kCentreX = 512;
constexpr double kHeadingTop = 14;
constexpr double kParagraphTops[] = {110, 250, 390};
constexpr platform::Color kHeading{0xFF, 0xD8, 0x6B, 0xFF};
constexpr platform::Color kText{0xFF, 0xF6, 0xE0, 0xFF};
constexpr platform::Color kSurge{0x9F, 0xD4, 0xFF, 0xFF};
constexpr platform::Color kHorrorHeading{0x7C, 0xFC, 0x00, 0xFF};
constexpr platform::Color kHorrorText{0xED, 0xE6, 0xD6, 0xFF};
constexpr platform::Color kHorrorSurge{0xFF, 0xB3, 0x6B, 0xFF};

} // namespace

void ControllerHelp::onDraw(platform::Canvas& canvas) {
    const bool horror = state().theme == 2;
    canvas.drawText("HOW TO PLAY", platform::FontRole::Large, horror ? kHorrorHeading : kHeading,
                    platform::Align::Centre, kCentreX, kHeadingTop);
    for (int i = 0; i < 3; ++i) {
        // The middle paragraph, about the Surge, stands out in a colour of its own.
        const platform::Color colour =
            i == 1 ? (horror ? kHorrorSurge : kSurge) : (horror ? kHorrorText : kText);
        canvas.drawText(kHelpParagraphs[i], platform::FontRole::Standard, colour,
                        platform::Align::Centre, kCentreX, kParagraphTops[i]);
    }
}

} // namespace screens
