/*
 * Shows one board number and turns presses and drags on it into marks. A press fixes what its drag
 * will do, and the spots crossed afterwards read that choice from the spot where the drag began.
 * The marks and their count live in GameState, and applyDrag changes them for presses and drags
 * alike.
 */
#include "play/Spot.hpp"

#include "assets/AssetNames.hpp"
#include "engine/Runtime.hpp"
#include "platform/Audio.hpp"
#include "platform/Canvas.hpp"
#include "play/Kinds.hpp"
#include "play/Round.hpp"
#include "presentation/GameScreenLayout.hpp"
#include "state/GameState.hpp"
#include "theme/Theme.hpp"

namespace play {
namespace {

constexpr double kLabelCentreX = 30;
constexpr double kLabelTop = 11;

} // namespace

Spot::Spot(int number, Round& round)
    : engine::Entity(engine::Kind(kind::kNormal, number)), number_(number),
      label_(std::to_string(number)), round_(round) {
    setSprite(assets::sprite::sSpot);
    setAnimationSpeed(0);
}

void Spot::onCreate() {
    // The board's grid: one spot's cell, gaps included, centred on the sprite, so that
    // neighbours split each gap in half.
    const presentation::BoardLayout& board = presentation::boardLayout(runtime().orientation());
    // Without a sprite box there is nothing to centre on, and the press area is left as it was.
    if (const std::optional<engine::Box> sprite = box()) {
        const double sideMargin = (board.cellWidth - (sprite->right - sprite->left)) / 2;
        const double topMargin = (board.cellHeight - (sprite->bottom - sprite->top)) / 2;
        // Subtracting the position makes the area relative to the spot. A cell 65 wide around a
        // sprite 61 wide reaches 2 pixels past each side.
        const double left = sprite->left - x() - sideMargin;
        const double top = sprite->top - y() - topMargin;
        setPressArea({left, top, left + board.cellWidth, top + board.cellHeight});
    }
}

void Spot::onUpdate() { setFrame(state().n[static_cast<std::size_t>(number_)]); }

bool Spot::pressAccepted() const {
    const state::GameState& s = state();
    return s.bet != 0 && s.gameover != 1 && s.ispicking != 1 && !round_.quickPickPlacing();
}

void Spot::onPress() {
    // Reset first, so that a refused press cannot leave an earlier press's choice for this drag to
    // apply.
    startedDrag_ = SpotDrag::None;
    if (state().ispicking == 1) {
        round_.skipDraw(); // a press on the board during a draw shows its result at once
        return;
    }
    if (!pressAccepted())
        return;
    audio().play(assets::sound::MenuSelect);
    // Read before toggleMark, which reverses the state: pressing an unmarked spot must start a
    // marking drag, not an unmarking one.
    startedDrag_ =
        dragStartedOn(static_cast<state::SpotState>(state().n[static_cast<std::size_t>(number_)]));
    toggleMark();
}

void Spot::onDragOver(engine::Entity& origin) {
    // A drag may begin on an entity that is not a spot; the cast then gives null and the drag is
    // ignored.
    const auto* start = dynamic_cast<const Spot*>(&origin);
    if (start == nullptr || !pressAccepted())
        return;
    if (applyDrag(state(), number_, start->startedDrag_))
        audio().play(assets::sound::MenuSelect);
}

void Spot::toggleMark() {
    state::GameState& s = state();
    const auto current = static_cast<state::SpotState>(s.n[static_cast<std::size_t>(number_)]);
    // A press acts as a drag that starts and ends on this spot, so it obeys the same limit of ten
    // marks.
    applyDrag(s, number_, dragStartedOn(current));
}

void Spot::onDraw(platform::Canvas& canvas) {
    engine::Entity::onDraw(canvas);
    canvas.drawText(label_, platform::FontRole::Standard,
                    theme::byStoredValue(state().theme).palette.hud.spotNumber,
                    platform::Align::Centre, x() + kLabelCentreX, y() + kLabelTop);
}

} // namespace play
