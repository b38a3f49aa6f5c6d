#include "screens/HelpScreen.hpp"

#include "engine/Runtime.hpp"
#include "platform/Canvas.hpp"
#include "presentation/Decorations.hpp"
#include "screens/ScreenLayouts.hpp"
#include "state/GameState.hpp"
#include "theme/Theme.hpp"

namespace screens {
namespace {

constexpr const HelpLayout& kLayout = kHelpLayout;

} // namespace

void ControllerHelp::onScreenStart() { presentation::dressScreen(runtime(), theme::Screen::Help); }

void ControllerHelp::onDraw(platform::Canvas& canvas) {
    const theme::HelpPalette& colours = theme::byStoredValue(state().theme).palette.help;
    canvas.drawText("HOW TO PLAY", platform::FontRole::Large, colours.heading,
                    platform::Align::Centre, kLayout.centreX, kLayout.headingTop);
    for (int i = 0; i < 3; ++i) {
        // The middle paragraph, about the Surge, stands out in a colour of its own.
        const platform::Color colour = i == 1 ? colours.surge : colours.text;
        canvas.drawText(kHelpParagraphs[i], platform::FontRole::Standard, colour,
                        platform::Align::Centre, kLayout.centreX,
                        kLayout.paragraphTops[static_cast<std::size_t>(i)]);
    }
    canvas.drawText(kHelpKeys, platform::FontRole::Standard, colours.text, platform::Align::Centre,
                    kLayout.centreX, kLayout.keysTop);
}

} // namespace screens
