// A button of the menus: every press is accepted and plays MenuSelect before anything else.
#pragma once

#include "engine/Entity.hpp"

#include <string_view>

namespace screens {

class MenuButton : public engine::Entity {
public:
    MenuButton(engine::Kind kind, std::string_view sprite, double animationSpeed = 0)
        : engine::Entity(kind) {
        setSprite(sprite);
        setAnimationSpeed(animationSpeed);
    }

    void onPress() override;
    bool handlesPresses() const override { return true; }

protected:
    virtual void accept() = 0;
};

// Leads to another screen.
class ScreenButton final : public MenuButton {
public:
    ScreenButton(const char* kind, const char* sprite, const char* screen, double animationSpeed)
        : MenuButton(engine::Kind(kind), sprite, animationSpeed), screen_(screen) {}

protected:
    void accept() override;

private:
    const char* screen_;
};

} // namespace screens
