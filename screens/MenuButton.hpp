// A button of the menus: every press is accepted, shows the button pushed in and plays
// MenuSelect before anything else.
#pragma once

#include "engine/Entity.hpp"

#include <optional>
#include <string_view>

namespace screens {

// A menu button's sprite holds its `looks` first (a still button's states, or the frames of an
// animated one's chase), then its pressed frames: one for each look of a still button, one
// alone for an animated button (PLAY, GO: 0 at rest, 1..3 the chase, 4 pressed).
class MenuButton : public engine::Entity {
public:
    MenuButton(engine::Kind kind, std::string_view sprite, double animationSpeed = 0, int looks = 1)
        : engine::Entity(kind), looks_(looks) {
        setSprite(sprite);
        setAnimationSpeed(animationSpeed, looks);
    }

    void onPress() override;
    bool handlesPresses() const override { return true; }
    std::optional<int> pressedFrame() const override;

protected:
    virtual void accept() = 0;

private:
    int looks_;
};

// Leads to another screen.
class ScreenButton final : public MenuButton {
public:
    // An animated one has a chase of kChaseLooks frames.
    static constexpr int kChaseLooks = 4;

    ScreenButton(const char* kind, const char* sprite, const char* screen, double animationSpeed)
        : MenuButton(engine::Kind(kind), sprite, animationSpeed,
                     animationSpeed != 0 ? kChaseLooks : 1),
          screen_(screen) {}

protected:
    void accept() override;

private:
    const char* screen_;
};

} // namespace screens
