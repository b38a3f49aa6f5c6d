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

// A kind made with the round it asks.
template <typename T> engine::Runtime::KindFactory withRound(Round& round) {
    return [&round] { return std::make_unique<T>(round); };
}

engine::Runtime::KindFactory prop(const char* kind, const char* sprite, double speed = 0,
                                  int depth = 0) {
    return [=] { return std::make_unique<engine::Prop>(kind, sprite, speed, depth); };
}

engine::ScreenDef layout() {
    engine::ScreenDef screen{.name = kGameScreen,
                             .classicBackground = "bgClassicRoomClassic",
                             .horrorBackground = "bgClassicRoomHorror",
                             .layout = {},
                             // Silent, and at any time: a game being drawn is abandoned with its
                             // bet charged.
                             .back = engine::BackKey::leaveFor("GameStart")};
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

void registerGameScreen(engine::Runtime& runtime, Round& round) {
    runtime.registerKind("ControllerGame", withRound<ControllerGame>(round));
    runtime.registerKind("StartRoll", withRound<StartRoll>(round));
    runtime.registerKind("BetOne", withRound<BetOne>(round));
    runtime.registerKind("BetMax", withRound<BetMax>(round));
    runtime.registerKind("Erase", withRound<Erase>(round));
    runtime.registerKind("QuickPick", withRound<QuickPick>(round));
    runtime.registerKind("SpeedPick", withRound<SpeedPick>(round));
    runtime.registerKind("OpenButtonLong", withRound<OpenButtonLong>(round));
    runtime.registerKind("HomeButton", withRound<HomeButton>(round));
    runtime.registerFamily("Normal", 1, kBoardNumbers,
                           [&round](int number) { return std::make_unique<Spot>(number, round); });
    runtime.registerKind("PayoutBox", prop("PayoutBox", "sPayoutBox"));
    runtime.registerKind("BallDropper", prop("BallDropper", "sBallDropper", 0, -2));
    runtime.registerScreen(layout());
}

} // namespace play
