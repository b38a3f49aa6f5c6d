#include "play/StartRoll.hpp"

#include "platform/Audio.hpp"
#include "play/Round.hpp"

namespace play {

StartRoll::StartRoll(Round& round) : engine::Entity(engine::Kind("StartRoll")), round_(round) {
    setSprite("sStartRoll");
}

void StartRoll::onUpdate() {
    // The button stands still on frame 0 exactly while a press on it would be refused.
    if (round_.mayStart()) {
        setAnimationSpeed(kAnimationSpeed);
    } else {
        setAnimationSpeed(0);
        setFrame(0);
    }
}

void StartRoll::onPress() {
    if (!round_.mayStart())
        return;
    audio().play("MenuSelect");
    round_.start(*this);
}

void StartRoll::onTimer(int timer) { round_.onTimer(*this, timer); }

} // namespace play
