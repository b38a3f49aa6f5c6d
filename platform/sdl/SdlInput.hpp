// The Input on SDL: presses from the mouse or from touch (which SDL turns into mouse presses).
#pragma once

#include "platform/Input.hpp"

namespace platform::sdl {

// Reads SDL's event queue. A tap is one left-button press: finger events are ignored, because
// SDL also delivers every touch as a mouse press. Presses come in logical pixels (SDL converts
// them, since the canvas sets a logical size); presses in the letterbox bars are dropped.
// Backspace, Escape and the phone's back button (AC_BACK) are Back, on key down only and never
// on key repeat. Closing the window and the system ending the app are Quit.
class SdlInput final : public Input {
public:
    void poll(std::vector<InputEvent>& out) override;
};

} // namespace platform::sdl
