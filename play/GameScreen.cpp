/*
 * Tells the runtime how to build the game screen: a factory for each kind of the play namespace,
 * and the screen itself with a list of placed entities for either orientation.
 * registerGameScreen() is the way in; it hands the one shared round to the factories, and through
 * it the controls see the same game. places() turns the layout tables into the entity lists, and
 * layout() joins them with the screen's look and its back key.
 */
#include "play/GameScreen.hpp"

#include "assets/AssetNames.hpp"
#include "engine/Prop.hpp"
#include "engine/Runtime.hpp"
#include "play/AutoChooser.hpp"
#include "play/AutoControl.hpp"
#include "play/BetButtons.hpp"
#include "play/ControllerGame.hpp"
#include "play/Erase.hpp"
#include "play/HistoryButton.hpp"
#include "play/HistoryPanel.hpp"
#include "play/KeyControls.hpp"
#include "play/Kinds.hpp"
#include "play/OddsPanel.hpp"
#include "play/QuickPick.hpp"
#include "play/Round.hpp"
#include "play/SmallControls.hpp"
#include "play/Spot.hpp"
#include "play/StartRoll.hpp"
#include "presentation/GameScreenLayout.hpp"
#include "presentation/Kinds.hpp"
#include "state/ScreenNames.hpp"

#include <memory>
#include <vector>

namespace play {
namespace {

using presentation::boardPosition;
using presentation::kBoardNumbers;
using presentation::Point;

// A kind made with the round it asks.
template <typename T> engine::Runtime::KindFactory withRound(Round& round) {
    // The factory keeps a reference to the round, not a copy, so the round must outlive every use
    // the runtime makes of it.
    return [&round] { return std::make_unique<T>(round); };
}

engine::Runtime::KindFactory prop(const char* kind, const char* sprite, double speed = 0,
                                  int depth = 0) {
    // Captures by value because the arguments are gone when the factory runs. For the two names
    // only the pointers are copied, so pass strings that last as long as the program, such as the
    // constants used below.
    return [=] { return std::make_unique<engine::Prop>(kind, sprite, speed, depth); };
}

// The screen's entities placed on the canvas `orientation`: the same kinds in the same order on
// either.
std::vector<engine::LayoutItem> places(platform::Orientation orientation) {
    // Only the positions depend on the orientation. A new entity goes into this one list, so that
    // both layouts keep the same kinds in the same order.
    const presentation::GameScreenLayout& at = presentation::gameScreenLayout(orientation);
    const Point stackTop = presentation::tubeLayout(orientation).stackRest;
    std::vector<engine::LayoutItem> items;
    items.push_back({kind::kPayoutBox, at.payoutBox.x, at.payoutBox.y});
    items.push_back({kind::kBallDropper, at.ballDropper.x, at.ballDropper.y});
    items.push_back({presentation::kind::kFalseTop, stackTop.x, stackTop.y});
    for (int k = 1; k <= kBoardNumbers; ++k) {
        const Point spot = boardPosition(k, orientation);
        // The number is appended to the family's name, so spot 7 is kNormal followed by "7". The
        // range must stay within the one given to registerFamily() below, or a placed name would
        // have no factory there.
        items.push_back({kind::kNormal + std::to_string(k), spot.x, spot.y});
        // Each spot is followed by a wheel at the same position, so the two stay paired for every
        // number.
        items.push_back({presentation::kind::kWheel, spot.x, spot.y});
    }
    // The first entry spells out std::pair because a bare braced list gives the compiler no
    // element type to deduce; the rest follow from it.
    for (const auto& [kind, place] : {std::pair{kind::kErase, at.erase},
                                      {kind::kQuickPick, at.quickPick},
                                      {kind::kBetOne, at.betOne},
                                      {kind::kBetMax, at.betMax},
                                      {kind::kStartRoll, at.start},
                                      {kind::kSpeedPick, at.speed},
                                      {kind::kHomeButton, at.home},
                                      {kind::kOpenButtonLong, at.creditButton},
                                      {kind::kHistoryButton, at.history},
                                      {kind::kAutoControl, at.autoControl},
                                      {kind::kTubeArea, at.tubeArea}})
        items.push_back({kind, place.x, place.y});
    // These three get the origin instead of a place from the layout. The controller, for one,
    // passes no position of its own when it draws the display.
    items.push_back({kind::kNextDrawLine, 0, 0});
    items.push_back({kind::kControllerGame, 0, 0});
    items.push_back({kind::kKeyControls, 0, 0});
    return items;
}

// Both orientations are laid out here once, at registration, and not when the canvas turns.
engine::ScreenDef layout() {
    return engine::ScreenDef{.name = kGameScreen,
                             .look = theme::Screen::Game,
                             .layout = places(platform::Orientation::Landscape),
                             // Silent, and at any time: a game being drawn is abandoned with its
                             // bet charged.
                             .back = engine::BackKey::leaveFor(state::kTitleScreen),
                             .uprightLayout = places(platform::Orientation::Upright)};
}

} // namespace

void registerGameScreen(engine::Runtime& runtime, Round& round) {
    runtime.registerKind(kind::kControllerGame, withRound<ControllerGame>(round));
    runtime.registerKind(kind::kStartRoll, withRound<StartRoll>(round));
    runtime.registerKind(kind::kBetOne, withRound<BetOne>(round));
    runtime.registerKind(kind::kBetMax, withRound<BetMax>(round));
    runtime.registerKind(kind::kErase, withRound<Erase>(round));
    runtime.registerKind(kind::kQuickPick, withRound<QuickPick>(round));
    runtime.registerKind(kind::kSpeedPick, withRound<SpeedPick>(round));
    runtime.registerKind(kind::kOpenButtonLong, withRound<OpenButtonLong>(round));
    runtime.registerKind(kind::kHomeButton, withRound<HomeButton>(round));
    // KeyControls takes a callback instead of the round, so it needs its own factory. The inner
    // lambda also holds the round by reference and is under the same lifetime rule.
    runtime.registerKind(kind::kKeyControls, [&round] {
        return std::make_unique<KeyControls>([&round] { round.toggleAutoplay(); });
    });
    runtime.registerKind(kind::kHistoryButton, withRound<HistoryButton>(round));
    runtime.registerKind(kind::kHistoryPanel, withRound<HistoryPanel>(round));
    runtime.registerKind(kind::kNextDrawLine, withRound<NextDrawLine>(round));
    // One registration covers the whole board: the factory receives the number and passes it to
    // the Spot it makes.
    runtime.registerFamily(kind::kNormal, 1, kBoardNumbers,
                           [&round](int number) { return std::make_unique<Spot>(number, round); });
    runtime.registerKind(kind::kPayoutBox, withRound<PaytablePanel>(round));
    runtime.registerKind(kind::kAutoControl, withRound<AutoControl>(round));
    // The chooser is registered but has no place in the layouts, as it is not there when the
    // screen opens: AutoControl::act() creates it on a press and finds it again by this kind. The
    // history and odds panels are likewise left out of the layouts.
    runtime.registerKind(kind::kAutoChooser, withRound<AutoChooser>(round));
    runtime.registerKind(kind::kTubeArea, withRound<TubeArea>(round));
    runtime.registerKind(kind::kOddsPanel, [] { return std::make_unique<OddsPanel>(); });
    // A plain picture without a class of its own. The kind is given twice because the prop is also
    // told its own name; the speed of 0 is spelled out only to reach the depth of -2.
    runtime.registerKind(kind::kBallDropper,
                         prop(kind::kBallDropper, assets::sprite::sBallDropper, 0, -2));
    runtime.registerScreen(layout());
}

} // namespace play
