/*
 * Plays the lightning strike and the flash, both started together by pickWhiteLight. Each counts
 * its own age in updates, works out its opacity from that age when drawn, and destroys itself at
 * the end, so nobody has to remove them.
 */
#include "presentation/Surge.hpp"

#include "assets/AssetNames.hpp"
#include "engine/Runtime.hpp"
#include "platform/Canvas.hpp"
#include "presentation/GameScreenLayout.hpp"
#include "presentation/Kinds.hpp"
#include "state/GameState.hpp"

#include <algorithm>

namespace presentation {

WhiteStrike::WhiteStrike() : engine::Entity(engine::Kind(kind::kWhiteStrike)) {
    setSprite(assets::sprite::sWhiteStrike);
    setAnimationSpeed(kAnimationSpeed);
    setDepth(-3);
}

void WhiteStrike::onUpdate() {
    if (++age_ >= kStrikeFrames) {
        setAnimationSpeed(0); // rests on its last frame while it fades
        // The last of the eight frames, set again on every update of the fade so that the
        // animation can't wrap round to the first.
        setFrame(7);
    }
    if (age_ >= kStrikeFrames + kFadeFrames)
        destroy();
}

void WhiteStrike::onReorient() {
    // It strikes the last number drawn.
    const Point at = boardPosition(static_cast<int>(state().last), runtime().orientation());
    setPosition(at.x, at.y);
}

void WhiteStrike::onDraw(platform::Canvas& canvas) {
    // Until age 80 the sum is 1 or more and the clamp holds it at full opacity; at 92 it is 0.5,
    // and at 104 the strike is destroyed.
    const double fade =
        std::clamp(1.0 - (age_ - kStrikeFrames) / static_cast<double>(kFadeFrames), 0.0, 1.0);
    canvas.drawSprite(sprite(), static_cast<int>(frame()), x(), y(), {fade, 1.0});
}

BonusFlash::BonusFlash() : engine::Entity(engine::Kind(kind::kBonusFlash)) {
    setSprite(assets::sprite::sBonusFlash);
    setAnimationSpeed(0);
    setDepth(-4);
}

void BonusFlash::onUpdate() {
    if (++age_ >= kFrames)
        destroy();
}

void BonusFlash::onReorient() {
    const Point at = showLayout(runtime().orientation()).bonusFlash;
    setPosition(at.x, at.y);
}

void BonusFlash::onDraw(platform::Canvas& canvas) {
    const double rise = std::min(1.0, (age_ + 1) / static_cast<double>(kRiseFrames));
    // The rise gives 0.25 at age 0 and 1 from age 3; the fall starts after age 4 and is down to
    // 0.5 at age 35, since 31 of its 62 frames have passed.
    const double fall =
        1.0 - std::max(0, age_ - kRiseFrames) / static_cast<double>(kFrames - kRiseFrames);
    canvas.drawSprite(sprite(), 0, x(), y(), {std::clamp(rise * fall, 0.0, 1.0), 1.0});
}

void pickWhiteLight(engine::Runtime& runtime, const state::GameState& state) {
    const Point flash = showLayout(runtime.orientation()).bonusFlash;
    runtime.create(kind::kBonusFlash, flash.x, flash.y);
    const Point strike = boardPosition(static_cast<int>(state.last), runtime.orientation());
    runtime.create(kind::kWhiteStrike, strike.x, strike.y);
}

} // namespace presentation
