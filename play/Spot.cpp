#include "play/Spot.hpp"

#include "assets/AssetNames.hpp"
#include "engine/Runtime.hpp"
#include "platform/Audio.hpp"
#include "platform/Canvas.hpp"
#include "play/Kinds.hpp"
#include "play/Round.hpp"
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

void Spot::onUpdate() { setFrame(state().n[static_cast<std::size_t>(number_)]); }

bool Spot::pressAccepted() const {
    const state::GameState& s = state();
    return s.bet != 0 && s.gameover != 1 && s.ispicking != 1 && !round_.quickPickPlacing();
}

void Spot::onPress() {
    if (state().ispicking == 1) {
        round_.skipDraw(); // a press on the board during a draw shows its result at once
        return;
    }
    if (!pressAccepted())
        return;
    audio().play(assets::sound::MenuSelect);
    toggleMark();
}

void Spot::toggleMark() {
    state::GameState& s = state();
    double& spot = s.n[static_cast<std::size_t>(number_)];
    const auto current = static_cast<state::SpotState>(spot);
    if (current == state::SpotState::Marked || current == state::SpotState::Hit) {
        spot = static_cast<double>(state::SpotState::Unmarked);
        s.numberspicked -= 1;
    } else if (s.numberspicked < 10) {
        spot = static_cast<double>(state::SpotState::Marked);
        s.numberspicked += 1;
    }
}

void Spot::onDraw(platform::Canvas& canvas) {
    engine::Entity::onDraw(canvas);
    canvas.drawText(label_, platform::FontRole::Standard,
                    theme::byStoredValue(state().theme).palette.hud.spotNumber,
                    platform::Align::Centre, x() + kLabelCentreX, y() + kLabelTop);
}

} // namespace play
