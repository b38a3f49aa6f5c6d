// ERASE: takes every mark off the board, with the last result's markers.
#pragma once

#include "play/Button.hpp"

namespace play {

class Erase final : public Button {
public:
    explicit Erase(Round& round) : Button(engine::Kind("Erase"), "sErase", round) {}

protected:
    bool enabled() const override;
    void accept() override;
};

} // namespace play
