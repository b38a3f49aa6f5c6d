#include "play/Button.hpp"

#include "platform/Audio.hpp"

namespace play {

void Button::onPress() {
    if (!enabled())
        return;
    audio().play("MenuSelect");
    accept();
}

} // namespace play
