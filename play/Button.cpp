/*
 * Puts a press through the enabling test, pressed look and sound before the subclass's accept().
 */
#include "play/Button.hpp"

#include "assets/AssetNames.hpp"
#include "platform/Audio.hpp"

namespace play {

void Button::onPress() {
    if (!enabled())
        return;
    showPress();
    audio().play(assets::sound::MenuSelect);
    accept();
}

} // namespace play
