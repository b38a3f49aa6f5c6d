// The AUTO control under the tube, within a thumb's reach of START. It is what the round allows
// at the moment: AUTO opens the autoplay chooser while a game could start, SKIP shows a game
// started by hand at once while it is drawn, STOP ends autoplay while it runs (with the games
// left under it). It also runs autoplay: once a frame it hands autoplay its turn.
#pragma once

#include "engine/Entity.hpp"

namespace play {

class Round;

class AutoControl final : public engine::Entity {
public:
    // The sprite's frames.
    static constexpr int kAuto = 0;
    static constexpr int kAutoGreyed = 1;
    static constexpr int kAutoPressed = 2;
    static constexpr int kSkip = 3;
    static constexpr int kSkipPressed = 4;
    static constexpr int kStop = 5;
    static constexpr int kStopPressed = 6;

    enum class Mode { Auto, Skip, Stop };

    explicit AutoControl(Round& round);

    Mode mode() const;
    // AUTO takes a press: a game could start now without the low-credit grant.
    bool autoAvailable() const;
    // What a press does in the current mode (also the autoplay key's entry); a press the mode
    // refuses does nothing.
    void act();

    void onUpdate() override;
    void onPress() override { act(); }
    void onDraw(platform::Canvas& canvas) override;
    bool handlesPresses() const override { return true; }
    std::optional<int> pressedFrame() const override;

private:
    Round& round_;
};

// The tube, as a place to press: during a draw a press there shows the result at once.
class TubeArea final : public engine::Entity {
public:
    explicit TubeArea(Round& round);

    void onCreate() override { onReorient(); }
    // The tube's whole box: the rail's, upright.
    void onReorient() override;
    void onPress() override;
    bool handlesPresses() const override { return true; }

private:
    Round& round_;
};

} // namespace play
