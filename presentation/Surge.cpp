#include "presentation/Surge.hpp"

#include "engine/Runtime.hpp"
#include "presentation/GameScreenLayout.hpp"
#include "presentation/Kinds.hpp"
#include "state/GameState.hpp"

namespace presentation {

void pickWhiteLight(engine::Runtime& runtime, const state::GameState& state) {
    runtime.create(kind::kBonusFlash, kBonusFlash.x, kBonusFlash.y);
    const Point strike = boardPosition(static_cast<int>(state.last));
    runtime.create(kind::kWhiteStrike, strike.x, strike.y);
}

} // namespace presentation
