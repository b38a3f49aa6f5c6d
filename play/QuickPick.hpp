// QUICK PICK: replaces the marks by as many random ones, placed one a frame by its timer 0.
#pragma once

#include "play/Button.hpp"

namespace play {

class QuickPick final : public Button {
public:
    static constexpr int kPlacing = 0;

    explicit QuickPick(Round& round) : Button(engine::Kind("QuickPick"), "sQuickPick", round) {}

    void onTimer(int timer) override;

protected:
    bool enabled() const override;
    void accept() override;
};

// PickShuffle: places one random pick; a candidate this Quick Pick already took sets `same`.
void pickShuffle(state::GameState& state, platform::Random& random);

} // namespace play
