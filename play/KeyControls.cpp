#include "play/KeyControls.hpp"

#include "engine/Kind.hpp"
#include "engine/Runtime.hpp"
#include "platform/Canvas.hpp"
#include "platform/Input.hpp"
#include "play/Kinds.hpp"
#include "presentation/GameScreenLayout.hpp"

#include <algorithm>
#include <string>

namespace play {
namespace {

constexpr int kColumns = 10;
constexpr int kRows = presentation::kBoardNumbers / kColumns;
// The focus ring round a spot (60x46 logical pixels at its board position).
constexpr double kSpotWidth = 60;
constexpr double kSpotHeight = 46;
constexpr double kRingGap = 2;
constexpr double kRingWidth = 3;
constexpr platform::Color kRingColour{255, 236, 140, 255};
constexpr platform::Color kRingEdge{20, 12, 40, 255};
constexpr int kOverTheBoard = -4; // over the spots and their hit markers

KeyAction press(std::string_view control) { return {KeyAction::Does::PressControl, control}; }
KeyAction move(int columns, int rows) { return {KeyAction::Does::MoveFocus, {}, columns, rows}; }

void outline(platform::Canvas& canvas, double left, double top, double width, double height,
             double thickness, platform::Color colour) {
    canvas.fillRect(left, top, width, thickness, colour);
    canvas.fillRect(left, top + height - thickness, width, thickness, colour);
    canvas.fillRect(left, top + thickness, thickness, height - 2 * thickness, colour);
    canvas.fillRect(left + width - thickness, top + thickness, thickness, height - 2 * thickness,
                    colour);
}

} // namespace

std::optional<KeyAction> keyActionFor(platform::Key key) {
    using platform::Key;
    switch (key) {
    case Key::Enter:
    case Key::Space:
        return press(kind::kStartRoll);
    case Key::B:
        return press(kind::kBetOne);
    case Key::X:
        return press(kind::kBetMax);
    case Key::E:
    case Key::Delete:
        return press(kind::kErase);
    case Key::Q:
        return press(kind::kQuickPick);
    case Key::S:
        return press(kind::kSpeedPick);
    case Key::A:
        return KeyAction{KeyAction::Does::Autoplay};
    case Key::M:
        return KeyAction{KeyAction::Does::MarkFocused};
    case Key::Left:
        return move(-1, 0);
    case Key::Right:
        return move(1, 0);
    case Key::Up:
        return move(0, -1);
    case Key::Down:
        return move(0, 1);
    }
    return std::nullopt;
}

int focusAfter(int number, int columns, int rows) {
    const int column = std::clamp((number - 1) % kColumns + columns, 0, kColumns - 1);
    const int row = std::clamp((number - 1) / kColumns + rows, 0, kRows - 1);
    return row * kColumns + column + 1;
}

KeyControls::KeyControls(std::function<void()> autoplay)
    : engine::Entity(engine::Kind(kind::kKeyControls)), autoplay_(std::move(autoplay)) {
    setDepth(kOverTheBoard);
}

void KeyControls::pressControl(std::string_view kind) {
    if (engine::Entity* control = runtime().find(kind))
        runtime().pressAsClicked(*control);
}

void KeyControls::onKey(platform::Key key) {
    const std::optional<KeyAction> action = keyActionFor(key);
    if (!action)
        return;
    switch (action->does) {
    case KeyAction::Does::PressControl:
        pressControl(action->control);
        break;
    case KeyAction::Does::MoveFocus:
        // The first arrow shows the focus where it stands; the next ones move it.
        if (focusShown_)
            focus_ = focusAfter(focus_, action->columns, action->rows);
        focusShown_ = true;
        break;
    case KeyAction::Does::MarkFocused:
        focusShown_ = true;
        pressControl(engine::Kind(kind::kNormal, focus_).name());
        break;
    case KeyAction::Does::Autoplay:
        if (autoplay_)
            autoplay_();
        break;
    }
}

void KeyControls::onDraw(platform::Canvas& canvas) {
    if (!focusShown_)
        return;
    const presentation::Point spot = presentation::boardPosition(focus_, canvas.orientation());
    const double left = spot.x - kRingGap - kRingWidth;
    const double top = spot.y - kRingGap - kRingWidth;
    const double width = kSpotWidth + 2 * (kRingGap + kRingWidth);
    const double height = kSpotHeight + 2 * (kRingGap + kRingWidth);
    outline(canvas, left - 1, top - 1, width + 2, height + 2, kRingWidth + 2, kRingEdge);
    outline(canvas, left, top, width, height, kRingWidth, kRingColour);
}

} // namespace play
