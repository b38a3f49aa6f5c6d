// Input that tests inject: presses at logical points, the back key, other keys, a quit request.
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

    void pressAt(double x, double y) { queued_.push_back({InputEvent::Type::Press, x, y}); }
    void pressBack() { queued_.push_back({InputEvent::Type::Back, 0, 0}); }
    void requestQuit() { queued_.push_back({InputEvent::Type::Quit, 0, 0}); }
    void pressKey(Key key) { queued_.push_back({InputEvent::Type::Key, 0, 0, key}); }

private:
    std::vector<InputEvent> queued_;
};

} // namespace platform
