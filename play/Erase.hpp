// ERASE: takes every mark off the board, with the last result's markers.
#pragma once

#include "assets/AssetNames.hpp"
#include "play/Button.hpp"
#include "play/Kinds.hpp"

namespace play {

class Erase final : public Button {
public:
    explicit Erase(Round& round)
        : Button(engine::Kind(kind::kErase), assets::sprite::sErase, round) {}

protected:
    bool enabled() const override;
    void accept() override;
};

} // namespace play
