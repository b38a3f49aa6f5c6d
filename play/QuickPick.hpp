// QUICK PICK: replaces the marks by as many random ones, placed one a frame by its timer 0.
#pragma once

#include "assets/AssetNames.hpp"
#include "play/Button.hpp"
#include "play/Kinds.hpp"

namespace play {

class QuickPick final : public Button {
public:
    static constexpr int kPlacing = 0;

    explicit QuickPick(Round& round)
        : Button(engine::Kind(kind::kQuickPick), assets::sprite::sQuickPick, round) {}

    void onTimer(int timer) override;

protected:
    bool enabled() const override;
    void accept() override;
};

// PickShuffle: places one random pick; a candidate this Quick Pick already took sets `same`.
void pickShuffle(state::GameState& state, platform::Random& random);

} // namespace play
