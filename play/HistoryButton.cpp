/*
 * The button opens the history panel, and the line beside it names the seed of the draw by a
 * shortened SHA-256 fingerprint. Both follow the round's phase: it decides whether the button
 * answers and which words the line begins with.
 */
#include "play/HistoryButton.hpp"

#include "engine/Runtime.hpp"
#include "platform/Canvas.hpp"
#include "play/Round.hpp"
#include "presentation/GameScreenLayout.hpp"
#include "state/DrawSeed.hpp"
#include "state/GameState.hpp"
#include "theme/Theme.hpp"

namespace play {

bool HistoryButton::enabled() const {
    const Phase phase = round().phase();
    // The panel's own existence is tested too, so a second one cannot be opened over the first.
    return phase != Phase::Drawing && phase != Phase::QuickPicking &&
           !runtime().exists(kind::kHistoryPanel);
}

void HistoryButton::accept() { runtime().create(kind::kHistoryPanel, 0, 0); }

void NextDrawLine::onDraw(platform::Canvas& canvas) {
    const std::uint64_t seed = round_.nextDrawSeed();
    const bool drawing = round_.phase() == Phase::Drawing;
    // Empty text marks the first frame; a seed of 0 outside a draw would otherwise match the
    // initial fields and leave the line blank.
    if (text_.empty() || seed != shownSeed_ || drawing != shownDrawing_) {
        shownSeed_ = seed;
        shownDrawing_ = drawing;
        text_ = std::string(drawing ? "THIS DRAW" : "NEXT DRAW") + "  SHA-256 " +
                state::fingerprintOf(seed).substr(0, state::kShortFingerprintDigits) +
                "\xE2\x80\xA6"; // an ellipsis: the whole fingerprint is in the history
    }
    const auto& layout = presentation::gameScreenLayout(canvas.orientation());
    canvas.drawText(text_, platform::FontRole::Fine,
                    theme::byStoredValue(state().theme).palette.hud.figure, platform::Align::Centre,
                    layout.fingerprintCentre, layout.fingerprintTop);
}

} // namespace play
