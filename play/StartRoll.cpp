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
    // The button shows its disabled look exactly while a press on it would be refused; a sprite
    // without that frame stands still on frame 0 instead.
    if (round_.mayStart()) {
        if (animationSpeed() == 0)
            setFrame(0);
        setAnimationSpeed(kAnimationSpeed, kChaseFrames);
    } else {
        setAnimationSpeed(0);
        setFrame(hasFrame(kDisabledFrame) ? kDisabledFrame : 0);
    }
}

void StartRoll::onPress() {
    if (!round_.mayStart())
        return;
    showPress();
    audio().play(assets::sound::MenuSelect);
    round_.start(*this);
}

void StartRoll::onTimer(int timer) { round_.onTimer(*this, timer); }

} // namespace play
