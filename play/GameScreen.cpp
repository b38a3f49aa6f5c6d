#include "play/GameScreen.hpp"

#include "engine/Prop.hpp"
#include "engine/Runtime.hpp"
#include "play/BetButtons.hpp"
#include "play/ControllerGame.hpp"
#include "play/Erase.hpp"
#include "play/QuickPick.hpp"
#include "play/SmallControls.hpp"
#include "play/Spot.hpp"
#include "play/StartRoll.hpp"
#include "presentation/Board.hpp"

#include <memory>

namespace play {
namespace {

using presentation::boardPosition;
using presentation::kBoardNumbers;
using presentation::Point;

template <typename T> engine::Runtime::KindFactory make() {
    return [] { return std::make_unique<T>(); };
}

engine::Runtime::KindFactory prop(const char* kind, const char* sprite, double speed = 0,
                                  int depth = 0) {
    return [=] { return std::make_unique<engine::Prop>(kind, sprite, speed, depth); };
}

engine::ScreenDef layout() {
    engine::ScreenDef screen{.name = kGameScreen, .look = theme::Screen::Game, .layout = {}};
    auto& items = screen.layout;
    items.push_back({"PayoutBox", 8, 148});
    items.push_back({"BallDropper", 860, 0});
    items.push_back({"FalseTop", presentation::kStackTopRest.x, presentation::kStackTopRest.y});
    for (int k = 1; k <= kBoardNumbers; ++k) {
        const Point at = boardPosition(k);
        items.push_back({"Normal" + std::to_string(k), at.x, at.y});
        items.push_back({"Wheel", at.x, at.y});
    }
    items.push_back({"Erase", 210, 548});
    items.push_back({"QuickPick", 338, 548});
    items.push_back({"BetOne", 466, 548});
    items.push_back({"BetMax", 594, 548});
    items.push_back({"StartRoll", 722, 548});
    items.push_back({"SpeedPick", 8, 548});
    items.push_back({"HomeButton", 8, 596});
    items.push_back({"OpenButtonLong", 466, 596});
    items.push_back({"ControllerGame", 0, 0});
    return screen;
}

} // namespace

void registerGameScreen(engine::Runtime& runtime) {
    runtime.registerKind("ControllerGame", make<ControllerGame>());
    runtime.registerKind("StartRoll", make<StartRoll>());
    runtime.registerKind("BetOne", make<BetOne>());
    runtime.registerKind("BetMax", make<BetMax>());
    runtime.registerKind("Erase", make<Erase>());
    runtime.registerKind("QuickPick", make<QuickPick>());
    runtime.registerKind("SpeedPick", make<SpeedPick>());
    runtime.registerKind("OpenButtonLong", make<OpenButtonLong>());
    runtime.registerKind("HomeButton", make<HomeButton>());
    runtime.registerFamily("Normal", 1, kBoardNumbers,
                           [](int number) { return std::make_unique<Spot>(number); });
    runtime.registerKind("PayoutBox", prop("PayoutBox", "sPayoutBox"));
    runtime.registerKind("BallDropper", prop("BallDropper", "sBallDropper", 0, -2));
    runtime.registerScreen(layout());
}

} // namespace play
