// BET ONE and BET MAX. The first press after a game starts the bet again (from 1, or at 10) and
// unlocks the board; otherwise BET ONE raises the bet by one credit and BET MAX sets it to ten.
#pragma once

#include "assets/AssetNames.hpp"
#include "play/Button.hpp"
#include "play/Kinds.hpp"

namespace play {

class BetButton : public Button {
public:
    using Button::Button;

protected:
    bool enabled() const override;
    // True when a game's result is on show and no bet button was pressed since.
    bool firstPressAfterGame() const;
    // Starts the bet again at `bet` after a game.
    void restartBet(double bet);
};

class BetOne final : public BetButton {
public:
    explicit BetOne(Round& round)
        : BetButton(engine::Kind(kind::kBetOne), assets::sprite::sBetOne, round) {}

protected:
    void accept() override;
};

class BetMax final : public BetButton {
public:
    explicit BetMax(Round& round)
        : BetButton(engine::Kind(kind::kBetMax), assets::sprite::sBetMax, round) {}

protected:
    void accept() override;
};

} // namespace play
