#include "screens/HelpScreen.hpp"

#include "engine/Runtime.hpp"
#include "platform/Canvas.hpp"
#include "presentation/Decorations.hpp"
#include "state/GameState.hpp"
#include "theme/Theme.hpp"

namespace screens {
namespace {

constexpr double kCentreX = 512;
constexpr double kHeadingTop = 14;
constexpr double kParagraphTops[] = {110, 250, 390};

} // namespace

void ControllerHelp::onScreenStart() { presentation::dressScreen(runtime(), theme::Screen::Help); }

void ControllerHelp::onDraw(platform::Canvas& canvas) {
    const theme::HelpPalette& colours = theme::byStoredValue(state().theme).palette.help;
    canvas.drawText("HOW TO PLAY", platform::FontRole::Large, colours.heading,
                    platform::Align::Centre, kCentreX, kHeadingTop);
    for (int i = 0; i < 3; ++i) {
        // The middle paragraph, about the Surge, stands out in a colour of its own.
        const platform::Color colour = i == 1 ? colours.surge : colours.text;
        canvas.drawText(kHelpParagraphs[i], platform::FontRole::Standard, colour,
                        platform::Align::Centre, kCentreX, kParagraphTops[i]);
    }
}

} // namespace screens
