/*
 * Lets the player change the draw speed, switch the balance display or leave for the title. The
 * first two write to the shared GameState and refuse presses while a game or Quick Pick runs.
 */
#include "play/SmallControls.hpp"

#include "engine/Runtime.hpp"
#include "play/GameRules.hpp"
#include "play/Round.hpp"
#include "state/GameState.hpp"
#include "state/SaveFile.hpp"

#include <optional>

namespace play {

void SpeedPick::onUpdate() {
    const double speed = state().speedpick;
    // Other stored values leave the frame unchanged.
    if (speed == 1 || speed == 2 || speed == 3)
        setFrame(speed - 1);
}

// Frame 1, for speed 2, becomes 4 when pressed.
std::optional<int> SpeedPick::pressedFrame() const { return static_cast<int>(frame()) + kSpeeds; }

bool SpeedPick::enabled() const { return state().ispicking != 1 && !round().quickPickPlacing(); }

void SpeedPick::accept() {
    state::GameState& s = state();
    // From 3 the sum is 4, which wraps to 1.
    s.speedpick = s.speedpick + 1 > 3 ? 1 : s.speedpick + 1;
    save().write(s, {state::SaveKey::speedpick});
}

bool OpenButtonLong::enabled() const {
    return state().ispicking != 1 && !round().quickPickPlacing();
}

void OpenButtonLong::accept() {
    state::GameState& s = state();
    s.showcredits = s.showcredits + 1 > 2 ? 1 : s.showcredits + 1;
}

// What the back key does, with its sound: autoplay stops, and the game leaves for the title.
void HomeButton::accept() {
    round().autoplay().stop(AutoplayStop::Player);
    runtime().goBack();
}

} // namespace play
