// The title screen's settings and links: the denomination, the themes, the music, the game's own
// page.
#pragma once

#include "assets/AssetNames.hpp"
#include "screens/Kinds.hpp"
#include "screens/MenuButton.hpp"
#include "theme/Theme.hpp"

#include <string>

namespace screens {

// One entity that turns from kind to kind: De1, De5, De10, De25, De50, each showing its value.
class DenomButton final : public MenuButton {
public:
    explicit DenomButton(int cents);

    // The denomination after `cents` in the order 1, 5, 10, 25, 50, 1.
    static int next(int cents);

protected:
    void accept() override;
};

// One theme's switch, of the kind named after it; frame 1 is the chosen look.
class ThemeButton final : public MenuButton {
public:
    explicit ThemeButton(const theme::Theme& look)
        : MenuButton(engine::Kind(look.name), look.switchSprite, 0, 2), look_(look) {}

    void onUpdate() override;
    void onPress() override; // pressing the theme already chosen does nothing at all

protected:
    void accept() override;

private:
    // The setting holds this switch's value.
    bool chosen() const;

    const theme::Theme& look_;
};

// Music on (frame 0) or off (frame 1).
class MusicButton final : public MenuButton {
public:
    MusicButton() : MenuButton(engine::Kind(kind::kMusic), assets::sprite::sMusic, 0, 2) {}

    void onUpdate() override;

protected:
    void accept() override;
};

// WEB: opens `url`, the game's own page unless links.txt names another; an empty one opens
// nothing.
class WebsiteButton final : public MenuButton {
public:
    explicit WebsiteButton(std::string url)
        : MenuButton(engine::Kind(kind::kWebsite), assets::sprite::sWebsite), url_(std::move(url)) {
    }

protected:
    void accept() override;

private:
    std::string url_;
};

} // namespace screens
