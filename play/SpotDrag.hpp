// A drag across the board, as touch keno tables allow: the press on the spot it starts on decides
// whether it marks or unmarks, and each spot the finger then crosses is marked or unmarked under
// the rules of a press on it (never more than ten marks).
#pragma once

#include "state/GameState.hpp"

namespace play {

enum class SpotDrag {
    None,   // the press was refused or skipped a draw: the drag changes nothing
    Mark,   // it began on an unmarked spot
    Unmark, // it began on a marked one
};

bool spotMarked(state::SpotState spot);

// What a drag does that starts with an accepted press on a spot showing `pressed`.
SpotDrag dragStartedOn(state::SpotState pressed);

// Marks or unmarks spot `number` (1..80) as `drag` asks, keeping the count of marks; false when
// the spot stays as it was (already so, or the tenth mark is down).
bool applyDrag(state::GameState& s, int number, SpotDrag drag);

} // namespace play
