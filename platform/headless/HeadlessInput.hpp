// Input that tests inject: presses at logical points (a tap, or a press held until released,
// and its drags), the back key, other keys, a quit request.
#pragma once

#include "platform/Input.hpp"

#include <vector>

namespace platform {

class HeadlessInput final : public Input {
public:
    void poll(std::vector<InputEvent>& out) override {
        out.insert(out.end(), queued_.begin(), queued_.end());
        queued_.clear();
    }

    bool pointerDown() const override { return held_; }
    Pointer pointer() const override { return pointer_; }

    // A tap: pressed and released before the next poll.
    void pressAt(double x, double y) { queued_.push_back({InputEvent::Type::Press, x, y}); }
    // A press that stays down until release().
    void holdAt(double x, double y) {
        pressAt(x, y);
        held_ = true;
    }
    // The held pointer moving to (x, y); with no press held, a move of a pointer that is up,
    // which no device reports.
    void dragTo(double x, double y) {
        if (held_)
            queued_.push_back({InputEvent::Type::Drag, x, y});
    }
    void release() { held_ = false; }
    void pressBack() { queued_.push_back({InputEvent::Type::Back, 0, 0}); }
    void requestQuit() { queued_.push_back({InputEvent::Type::Quit, 0, 0}); }
    void pressKey(Key key) { queued_.push_back({InputEvent::Type::Key, 0, 0, key}); }
    // What the player points with from now on (a mouse until told otherwise).
    void usePointer(Pointer pointer) { pointer_ = pointer; }

private:
    std::vector<InputEvent> queued_;
    bool held_ = false;
    Pointer pointer_ = Pointer::Mouse;
};

} // namespace platform
