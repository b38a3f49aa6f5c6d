// The Input on SDL: presses and drags from the mouse or from touch (which SDL turns into mouse
// presses and motions).
#pragma once

#include "platform/Input.hpp"

#include <atomic>

union SDL_Event;

namespace platform::sdl {

// Reads SDL's event queue. A tap is one left-button press: finger events are ignored, because
// SDL also delivers every touch as a mouse press. Presses come in logical pixels (SDL converts
// them, since the canvas sets a logical size); presses in the letterbox bars are dropped. A motion
// with the left button down (a finger's, too) is a Drag, wherever it goes.
// Backspace, Escape and the phone's back button (AC_BACK) are Back, on key down only and never
// on key repeat; the other keys the game reads (platform::Key) are Key events, on key down only.
// F11 and Alt+Enter, the window's full-screen keys, are let through to the canvas's watch and
// are no event of the game. Closing the window, SIGTERM or SIGINT, and the system ending the app
// are Quit.
//
// Whatever arrives, a poll stays short and SDL's queue never fills: SDL's event filter drops the
// kinds the game never reads (pointer motion with no button down, releases, wheels, fingers, key
// releases and repeats, text) as they are made, and keeps at most kPressesPerPoll presses and as
// many back keys and game keys, and kDragsPerPoll drags, until the next poll; the surplus of a
// flood is dropped. A quit is noted as it
// is made, so it is delivered at the next poll even behind a flood that filled the queue.
//
// It owns SDL's event filter: make one at a time, after SdlSystem, and destroy it before.
class SdlInput final : public Input {
public:
    static constexpr int kPressesPerPoll = 4;
    // A mouse reporting 1000 times a second moves about 17 times a frame; the game walks the
    // way between two drag points itself, so fewer suffice.
    static constexpr int kDragsPerPoll = 32;

    SdlInput();
    ~SdlInput() override;
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Takes what SDL has (one pump of the system's events) and every event queued, without
    // pumping again while it reads.
    void poll(std::vector<InputEvent>& out) override;
    // Read from SDL's own record of the buttons, which it keeps for the releases its filter
    // drops; a touch counts, as SDL presses the left button for it.
    bool pointerDown() const override { return pointerDown_; }
    // Touch on a phone, a tablet or a browser whose main pointer is coarse, and anywhere from the
    // first touch on; the mouse otherwise.
    Pointer pointer() const override { return touchSeen_ ? Pointer::Touch : Pointer::Mouse; }

private:
    // SDL's event filter, run as each event is made, on the thread that makes it.
    static int filter(void* input, SDL_Event* event);
    bool admit(const SDL_Event& event);

    std::atomic<bool> quitAsked_{false};
    std::atomic<int> pressesHeld_{0}; // admitted since the last poll
    std::atomic<int> dragsHeld_{0};
    std::atomic<int> backsHeld_{0};
    std::atomic<int> keysHeld_{0};
    std::atomic<bool> touchSeen_;
    bool pointerDown_ = false;
};

} // namespace platform::sdl
