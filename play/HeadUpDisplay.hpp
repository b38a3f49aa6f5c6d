// The game screen's head-up display: meters, counters, denomination, prompt, paytable panel,
// bonus notice and the Surge banner, drawn from GameState every frame.
#pragma once

#include "engine/FigureText.hpp"
#include "platform/Canvas.hpp"

namespace state {
struct GameState;
}

namespace play {

inline constexpr const char* kFirstPrompt = "MAKE BET - MARK SPOTS AND TOUCH START";
inline constexpr const char* kLaterPrompt = "CHANGE BET OR TOUCH START";

// One labelled meter on its panel: the label left-aligned at `labelLeft`, the figure
// right-aligned in its room, which starts past the label (and past the unit sign of the balance
// button under CREDIT).
struct Meter {
    const char* label;
    double labelLeft;
    double top;
    engine::FigureRoom figure;
};

inline constexpr engine::FigureRoom meterRoom(double left, double right, int characters) {
    return {platform::FontRole::Standard, platform::Align::Right, left, right, characters};
}

// The meters' panels span 210-330, 338-458 and 466-714 on the bottom line and 8-196 in the left
// column; labels and figures stand 8 pixels inside them.
inline constexpr Meter kBetMeter{"BET", 218, 604, meterRoom(246, 322, 6)};
inline constexpr Meter kPaidMeter{"PAID", 346, 604, meterRoom(378, 450, 6)};
inline constexpr Meter kCreditMeter{"CREDIT", 474, 604, meterRoom(546, 706, 13)};
inline constexpr Meter kMarkedMeter{"MARKED", 16, 478, meterRoom(75, 188, 9)};
inline constexpr Meter kHitMeter{"HIT", 16, 510, meterRoom(40, 188, 12)};
inline constexpr double kFigureDrop = 1; // the figures' font sits a pixel lower than the labels'

// The paytable panel's WIN column, right of the hit counts ("10" at most).
inline constexpr engine::FigureRoom kPaytableWin = meterRoom(46, 184, 11);

enum class Phase;

// `phase`: where the round is; the prompt shows while no game is being drawn.
void drawHeadUpDisplay(platform::Canvas& canvas, const state::GameState& state, Phase phase);

} // namespace play
