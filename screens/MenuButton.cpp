#include "screens/MenuButton.hpp"

#include "assets/AssetNames.hpp"
#include "engine/Runtime.hpp"
#include "platform/Audio.hpp"

namespace screens {

void MenuButton::onPress() {
    showPress();
    audio().play(assets::sound::MenuSelect);
    accept();
}

std::optional<int> MenuButton::pressedFrame() const {
    if (animationSpeed() != 0)
        return looks_;
    return looks_ + static_cast<int>(frame());
}

void ScreenButton::accept() { runtime().gotoScreen(screen_); }

} // namespace screens
