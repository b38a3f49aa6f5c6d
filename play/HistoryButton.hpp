// The game screen's way into its history, and the fine print that fixes the next draw.
#pragma once

#include "assets/AssetNames.hpp"
#include "play/Button.hpp"
#include "play/Kinds.hpp"

#include <cstdint>
#include <string>

namespace play {

// Opens the history panel over the board; greyed out while a draw runs or a Quick Pick places.
class HistoryButton final : public Button {
public:
    explicit HistoryButton(Round& round)
        : Button(engine::Kind(kind::kHistoryButton), assets::sprite::sHistory, round) {}

protected:
    bool enabled() const override;
    void accept() override;
};

// "NEXT DRAW 3f2a9c0e12345678…": the short fingerprint of the seed the next game draws with,
// on show from before START; during the draw it names the seed being drawn.
class NextDrawLine final : public engine::Entity {
public:
    explicit NextDrawLine(Round& round)
        : engine::Entity(engine::Kind(kind::kNextDrawLine)), round_(round) {}

    void onDraw(platform::Canvas& canvas) override;

private:
    Round& round_;
    // The line as drawn, made again only when the seed or the phase's word changes: a frame
    // allocates nothing.
    std::uint64_t shownSeed_ = 0;
    bool shownDrawing_ = false;
    std::string text_;
};

} // namespace play
