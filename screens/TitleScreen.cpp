#include "screens/TitleScreen.hpp"

#include "engine/Runtime.hpp"
#include "screens/Controller.hpp"

namespace screens {

void registerTitleScreen(engine::Runtime& runtime) {
    runtime.registerKind("Controller", [] { return std::make_unique<Controller>(); });
    runtime.registerScreen(engine::ScreenDef{
        .name = kTitleScreen,
        .classicBackground = "bgGameStartClassic",
        .horrorBackground = "bgGameStartHorror",
        .layout = {{"Controller", 0, 0}, {"BonusText", 512, 250}},
    });
}

} // namespace screens
