#include "play/StartRoll.hpp"

#include "assets/AssetNames.hpp"
#include "platform/Audio.hpp"
#include "play/Kinds.hpp"
#include "play/Round.hpp"

namespace play {

StartRoll::StartRoll(Round& round) : engine::Entity(engine::Kind(kind::kStartRoll)), round_(round) {
    setSprite(assets::sprite::sStartRoll);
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
    audio().play(assets::sound::MenuSelect);
    round_.start(*this);
}

void StartRoll::onTimer(int timer) { round_.onTimer(*this, timer); }

} // namespace play
