// Autoplay's chooser, over the board's lower right: how many games, the stop rules, GO and
// CANCEL. It holds the screen while it is open: a press on a choice picks it, GO begins
// autoplay with the first game at once, CANCEL, a press outside it, the back key and the
// autoplay key close it.
// The choices stay with the round's autoplay, so it opens as it was left.
#pragma once

#include "engine/Entity.hpp"

#include <string>
#include <vector>

namespace play {

class Round;

class AutoChooser final : public engine::Entity {
public:
    static constexpr int kDepth = -14; // over the board, its markers and a win's banner
    static constexpr int kChipChosenFrame = 1;
    static constexpr int kChipPressedFrame = 2;
    static constexpr int kButtonPressedFrame = 1;

    // One press target of the chooser, in screen pixels.
    struct Target {
        enum class Does { Games, StopAtWin, StopOnSurge, Go, Cancel };
        Does does;
        int value = 0; // the games, the win's size or the Surge rule (0 off, 1 on)
        std::string caption;
        engine::Box box;
    };

    explicit AutoChooser(Round& round);

    void onCreate() override;
    void onUpdate() override;
    void onDraw(platform::Canvas& canvas) override;
    void onHeldPress(double x, double y) override;
    void onBack() override { close(); }
    void onReorient() override;
    void onKey(platform::Key key) override;

    const std::vector<Target>& targets() const { return targets_; }
    // The centre of the target that does `does` with `value` (tests and the play-through press
    // there).
    struct Point {
        double x = 0;
        double y = 0;
    };
    std::optional<Point> centreOf(Target::Does does, int value = 0) const;
    void close();

private:
    bool chosen(const Target& target) const;
    void pick(const Target& target);

    Round& round_;
    std::vector<Target> targets_;
    int pressed_ = -1; // the target shown pushed in, as long as a control's pressed look
    int pressedFor_ = 0;
};

} // namespace play
