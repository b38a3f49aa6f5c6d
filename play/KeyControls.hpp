// The game screen's keys, in one place: each key presses the control a player would click, so
// it does exactly what that press does and is refused exactly when the press is.
//
//   Space, Enter     START            B   BET ONE        X   BET MAX
//   E, Delete        ERASE            Q   QUICK PICK     S   SPEED
//   arrows           move the focus over the board       M   mark or unmark the focused number
//   A                autoplay (reserved: it does what the function it is given does)
//
// The back key stays the runtime's. The focus is drawn round its number once an arrow key has
// been used on this screen, so a player with a pointer never sees it.
#pragma once

#include "engine/Entity.hpp"

#include <functional>
#include <optional>
#include <string_view>

namespace platform {
enum class Key;
}

namespace play {

// What a key does on the game screen: press a control of the screen, move the focus, mark the
// focused number, or ask for autoplay. None for the keys the game screen leaves alone.
struct KeyAction {
    enum class Does { PressControl, MoveFocus, MarkFocused, Autoplay };
    Does does = Does::PressControl;
    std::string_view control = {}; // PressControl: the control's kind
    int columns = 0;               // MoveFocus: board columns to the right (negative: left)
    int rows = 0;                  // MoveFocus: board rows down (negative: up)
};
std::optional<KeyAction> keyActionFor(platform::Key key);

// The board number the focus goes to from `number` (1..80) moving `columns` and `rows`; it stops
// at the board's edges.
int focusAfter(int number, int columns, int rows);

class KeyControls final : public engine::Entity {
public:
    // `autoplay` is what the autoplay key does; empty: nothing yet.
    explicit KeyControls(std::function<void()> autoplay = {});

    void onKey(platform::Key key) override;
    void onDraw(platform::Canvas& canvas) override;

    // The focused board number, 1..80; and whether the focus is shown.
    int focus() const { return focus_; }
    bool focusShown() const { return focusShown_; }

private:
    void pressControl(std::string_view kind);

    std::function<void()> autoplay_;
    int focus_ = 1;
    bool focusShown_ = false;
};

} // namespace play
