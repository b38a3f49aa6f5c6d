#include "screens/MenuButton.hpp"

#include "assets/AssetNames.hpp"
#include "engine/Runtime.hpp"
#include "platform/Audio.hpp"

namespace screens {

void MenuButton::onPress() {
    audio().play(assets::sound::MenuSelect);
    accept();
}

void ScreenButton::accept() { runtime().gotoScreen(screen_); }

} // namespace screens
