#include "screens/MenuButton.hpp"

#include "engine/Runtime.hpp"
#include "platform/Audio.hpp"

namespace screens {

void MenuButton::onPress() {
    audio().play("MenuSelect");
    accept();
}

void ScreenButton::accept() { runtime().gotoScreen(screen_); }

} // namespace screens
