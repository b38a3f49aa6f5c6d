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
#include "presentation/GameScreenLayout.hpp"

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
                             .look = theme::Screen::Game,
                             .layout = {},
                             // Silent, and at any time: a game being drawn is abandoned with its
                             // bet charged.
                             .back = engine::BackKey::leaveFor("GameStart")};
    const presentation::GameScreenLayout& at = presentation::kGameScreenLayout;
    auto& items = screen.layout;
    items.push_back({"PayoutBox", at.payoutBox.x, at.payoutBox.y});
    items.push_back({"BallDropper", at.ballDropper.x, at.ballDropper.y});
    items.push_back({"FalseTop", presentation::kStackTopRest.x, presentation::kStackTopRest.y});
    for (int k = 1; k <= kBoardNumbers; ++k) {
        const Point spot = boardPosition(k);
        items.push_back({"Normal" + std::to_string(k), spot.x, spot.y});
        items.push_back({"Wheel", spot.x, spot.y});
    }
    for (const auto& [kind, place] : {std::pair{"Erase", at.erase},
                                      {"QuickPick", at.quickPick},
                                      {"BetOne", at.betOne},
                                      {"BetMax", at.betMax},
                                      {"StartRoll", at.start},
                                      {"SpeedPick", at.speed},
                                      {"HomeButton", at.home},
                                      {"OpenButtonLong", at.creditButton}})
        items.push_back({kind, place.x, place.y});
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
