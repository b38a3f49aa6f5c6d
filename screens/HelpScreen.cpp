#include "screens/HelpScreen.hpp"

#include "engine/Runtime.hpp"
#include "engine/TextWrap.hpp"
#include "platform/Canvas.hpp"
#include "presentation/Decorations.hpp"
#include "screens/ScreenLayouts.hpp"
#include "state/GameState.hpp"
#include "theme/Theme.hpp"

#include <string>

namespace screens {
namespace {

// `text` broken into lines of `layout`, or as written when the layout keeps its breaks.
std::string linesOf(const char* text, const HelpLayout& layout) {
    if (layout.lineCharacters == 0)
        return text;
    std::string joined = text;
    for (char& c : joined)
        if (c == '#')
            c = ' ';
    return engine::wrapLines(joined, layout.lineCharacters);
}

} // namespace

void ControllerHelp::onScreenStart() { presentation::dressScreen(runtime(), theme::Screen::Help); }

void ControllerHelp::onDraw(platform::Canvas& canvas) {
    const theme::HelpPalette& colours = theme::byStoredValue(state().theme).palette.help;
    const HelpLayout& at = helpLayout(canvas.orientation());
    canvas.drawText("HOW TO PLAY", platform::FontRole::Large, colours.heading,
                    platform::Align::Centre, at.centreX, at.headingTop);
    for (int i = 0; i < 3; ++i) {
        // The middle paragraph, about the Surge, stands out in a colour of its own.
        const platform::Color colour = i == 1 ? colours.surge : colours.text;
        canvas.drawText(linesOf(kHelpParagraphs[i], at), platform::FontRole::Standard, colour,
                        platform::Align::Centre, at.centreX,
                        at.paragraphTops[static_cast<std::size_t>(i)]);
    }
    canvas.drawText(at.lineCharacters == 0 ? kHelpKeys : kHelpKeysInShortLines,
                    platform::FontRole::Standard, colours.text, platform::Align::Centre, at.centreX,
                    at.keysTop);
}

} // namespace screens
