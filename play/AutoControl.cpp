/*
 * Turns the round's state into one of three modes, which the press, the sprite's frame and the
 * text beneath all follow. The mode is not stored: mode() works it out from the round at each
 * call. onUpdate() gives autoplay its turn and then picks the frame, act() carries out a press,
 * and onDraw() adds the games left while autoplay runs. The tube's press area, also here, is an
 * invisible box that passes its presses to the round.
 */
#include "play/AutoControl.hpp"

#include "assets/AssetNames.hpp"
#include "engine/Runtime.hpp"
#include "platform/Audio.hpp"
#include "platform/Canvas.hpp"
#include "play/AutoChooser.hpp"
#include "play/Kinds.hpp"
#include "play/Round.hpp"
#include "presentation/GameScreenLayout.hpp"
#include "state/GameState.hpp"
#include "theme/Theme.hpp"

#include <string>

namespace play {
namespace {

// The games left, written under STOP.
constexpr double kLeftCentreX = 57;
constexpr double kLeftTop = 42;

} // namespace

AutoControl::AutoControl(Round& round)
    : engine::Entity(engine::Kind(kind::kAutoControl)), round_(round) {
    setSprite(assets::sprite::sAutoControl);
    setAnimationSpeed(0);
}

// The running test comes first because autoplay's own games pass through the Drawing phase too; in
// the other order they would show SKIP where STOP is needed.
AutoControl::Mode AutoControl::mode() const {
    if (round_.autoplay().running())
        return Mode::Stop;
    if (round_.phase() == Phase::Drawing)
        return Mode::Skip;
    return Mode::Auto;
}

bool AutoControl::autoAvailable() const {
    const Phase phase = round_.phase();
    return round_.mayStart() && !round_.startWouldGrant() && phase != Phase::Drawing &&
           phase != Phase::QuickPicking;
}

void AutoControl::act() {
    // An open chooser is dealt with before the holder test below: it holds the screen itself, so
    // that test would refuse the press that should close it.
    if (auto* chooser = static_cast<AutoChooser*>(runtime().find(kind::kAutoChooser))) {
        chooser->close();
        return;
    }
    // A panel holding the screen or a win counting up takes the presses.
    bool held = runtime().holder() != nullptr;
    runtime().forEach([&held](engine::Entity& e) { held = held || e.takesEveryPress(); });
    if (held)
        return;
    switch (mode()) {
    case Mode::Stop:
        showPress();
        audio().play(assets::sound::MenuSelect);
        round_.autoplay().stop(AutoplayStop::Player);
        break;
    case Mode::Skip:
        if (!round_.maySkip())
            return;
        showPress();
        round_.skipDraw();
        break;
    case Mode::Auto: {
        if (!autoAvailable())
            return;
        showPress();
        audio().play(assets::sound::MenuSelect);
        const presentation::Point at =
            presentation::gameScreenLayout(runtime().orientation()).autoChooser;
        runtime().create(kind::kAutoChooser, at.x, at.y);
        break;
    }
    }
}

void AutoControl::onUpdate() {
    // The back key leaves the screen after the updates (unless it closes a panel): autoplay
    // stops first.
    if (runtime().backPressed() && runtime().holder() == nullptr)
        round_.autoplay().stop(AutoplayStop::Player);
    // Runs before the frame is chosen, so a game started or a stop made in this turn shows on the
    // control in the same frame.
    round_.autoplay().update(runtime(), round_);
    switch (mode()) {
    case Mode::Stop:
        setFrame(kStop);
        break;
    case Mode::Skip:
        setFrame(kSkip);
        break;
    case Mode::Auto:
        setFrame(autoAvailable() ? kAuto : kAutoGreyed);
        break;
    }
}

// Goes by the frame onUpdate() last set. The greyed AUTO has no pressed look and falls to the
// default.
std::optional<int> AutoControl::pressedFrame() const {
    switch (static_cast<int>(frame())) {
    case kAuto:
        return kAutoPressed;
    case kSkip:
        return kSkipPressed;
    case kStop:
        return kStopPressed;
    default:
        return std::nullopt;
    }
}

void AutoControl::onDraw(platform::Canvas& canvas) {
    engine::Entity::onDraw(canvas);
    if (mode() != Mode::Stop)
        return;
    const Autoplay& autoplay = round_.autoplay();
    const std::string left =
        autoplay.nonstop() ? "NONSTOP" : std::to_string(autoplay.gamesLeft()) + " LEFT";
    // The text moves down two pixels while the pressed STOP is shown, so it sinks with the
    // control.
    const double sink = shownFrame() == kStopPressed ? 2 : 0;
    canvas.drawText(left, platform::FontRole::SmallBanner,
                    theme::byStoredValue(state().theme).palette.hud.figure, platform::Align::Centre,
                    x() + kLeftCentreX, y() + kLeftTop + sink);
}

TubeArea::TubeArea(Round& round) : engine::Entity(engine::Kind(kind::kTubeArea)), round_(round) {
    setSprite(assets::sprite::sTubeArea);
    setAnimationSpeed(0);
    setDepth(-3);
    setVisible(false); // only its box counts
}

// The sprite gives the entity its box, so a turned canvas needs the other sprite. onCreate() comes
// through here as well, which covers a screen that starts upright.
void TubeArea::onReorient() {
    setSprite(runtime().orientation() == platform::Orientation::Upright
                  ? assets::sprite::sTubeAreaUpright
                  : assets::sprite::sTubeArea);
}

void TubeArea::onPress() { round_.skipDraw(); }

} // namespace play
