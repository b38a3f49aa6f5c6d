#include "presentation/Surge.hpp"

#include "engine/Runtime.hpp"
#include "presentation/GameScreenLayout.hpp"
#include "state/GameState.hpp"

namespace presentation {

void pickWhiteLight(engine::Runtime& runtime, const state::GameState& state) {
    runtime.create("BonusFlash", kBonusFlash.x, kBonusFlash.y);
    const Point strike = boardPosition(static_cast<int>(state.last));
    runtime.create("WhiteStrike", strike.x, strike.y);
}

} // namespace presentation
