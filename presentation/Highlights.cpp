/*
 * Ties the board's markers to the game state. A hit marker reads the number of the spot it
 * overlaps and looks it up in `n` to run or rest its animation. The end-of-game marker takes its
 * look from the stored theme when created and its place from the layout whenever the canvas turns.
 */
#include "presentation/Highlights.hpp"

#include "assets/AssetNames.hpp"
#include "engine/Runtime.hpp"
#include "presentation/GameScreenLayout.hpp"
#include "presentation/Kinds.hpp"
#include "state/GameState.hpp"
#include "theme/Theme.hpp"

namespace presentation {

HitMarker::HitMarker() : engine::Entity(engine::Kind(kind::kWheel)) {
    setSprite(assets::sprite::sWheel);
    setAnimationSpeed(0);
    setDepth(-1); // over the spot it marks
}

void HitMarker::onOverlap(engine::Entity& spot) {
    const auto number = static_cast<std::size_t>(spot.kind().number());
    if (state().n[number] == static_cast<double>(state::SpotState::Hit)) {
        setAnimationSpeed(1); // going on from the frame it shows
    } else {
        // Stopping alone would leave the marker on whatever frame it had reached.
        setAnimationSpeed(0);
        setFrame(0);
    }
}

Crown::Crown() : engine::Entity(engine::Kind(kind::kCrown)) { setDepth(-2); }

void Crown::onReorient() {
    const Point at = showLayout(runtime().orientation()).crown;
    setPosition(at.x, at.y);
}

void Crown::onCreate() {
    const theme::CrownLook& look = theme::byStoredValue(state().theme).crown;
    setSprite(look.sprite);
    setFrame(0);
    setAnimationSpeed(look.animationSpeed);
}

} // namespace presentation
