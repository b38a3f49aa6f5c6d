// A win's show: the banner with the amount, the light behind it, a jackpot's coins, and the share
// of the payout the meters show while the credit counts up with its ticks.
//
// It is only what is drawn. The game has paid and saved the win before the show begins, and the
// show changes nothing of GameState. While it counts, any press and the back key finish the count
// and do nothing else.
#pragma once

#include "engine/Entity.hpp"

namespace presentation {

// What the settlement paid, as the show tells it.
struct WinFigures {
    double paid = 0;       // credits, the Surge's multiplier included
    double multiplier = 1; // 4 when the last ball hit
    double bet = 1;        // credits bet
    double denom2 = 0.01;  // dollars a credit
    bool jackpot = false;
    double speed = 1; // the draw speed, 1..3: a faster game counts faster
};

// The show's steps, in frames from its start. A Surge win counts the win without the Surge,
// shows "SURGE x4", then counts on to the whole win; any other win has only the last count.
struct WinTimeline {
    int firstCount = 0; // the count up to the win without the Surge
    int surgeShown = 0; // "SURGE x4" on the banner
    int count = 0;      // the count up to the whole win
    int hold = 0;       // the banner stays big on the final amount
    int settle = 0;     // it moves to its settled place

    int countEnd() const { return firstCount + surgeShown + count; }
};

// Longer for a larger win against the bet (a small win well under a second, the largest about
// four seconds in all), longer again for a jackpot, shorter at the faster speeds.
WinTimeline timelineFor(const WinFigures& figures);

class WinShow final : public engine::Entity {
public:
    static constexpr int kDepth = -12;    // over the board, the Surge's strike and the meters
    static constexpr int kTickFrames = 6; // a CountTick every sixth frame of a count

    WinShow();

    // Starts the show of a win that has just been settled.
    void begin(const WinFigures& figures);

    bool counting() const;
    // The credits of the win the banner and the PAID meter show: whole credits, rising to the
    // paid amount as the count runs.
    double shownPaid() const;
    double paid() const { return figures_.paid; }
    // The count jumps to its end.
    void finish();

    bool takesEveryPress() const override { return counting(); }
    void onPress() override { finish(); }
    void onUpdate() override;
    void onDraw(platform::Canvas& canvas) override;

private:
    // The share of the paid amount shown after `frames` frames of counting.
    double shareAt(int frames) const;
    void drawCoins(platform::Canvas& canvas) const;
    std::string bannerText(double credits) const;

    WinFigures figures_;
    WinTimeline timeline_;
    int age_ = 0;     // frames since the show began
    int counted_ = 0; // frames of the count done; jumps to its end on a press
    int doneAt_ = -1; // the age at which the count was done, -1 while it runs
    bool surge_ = false;
};

} // namespace presentation
