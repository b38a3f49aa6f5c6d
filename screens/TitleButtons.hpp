// The title screen's settings and links: the denomination, the themes, the music, the sound
// effects and the volume, the game's own page.
#pragma once

#include "assets/AssetNames.hpp"
#include "screens/Kinds.hpp"
#include "screens/MenuButton.hpp"
#include "theme/Theme.hpp"

#include <string>

namespace platform {
class Audio;
}

namespace state {
struct Settings;
}

namespace screens {

// Makes `audio` follow the sound settings: the effects switch and the master volume.
void applySoundSettings(platform::Audio& audio, const state::Settings& settings);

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

// Sound effects on (frame 0) or off (frame 1), kept in settings.ini. Its own click is heard when
// it turns the effects on, and not when it turns them off.
class EffectsButton final : public MenuButton {
public:
    EffectsButton() : MenuButton(engine::Kind(kind::kEffects), assets::sprite::sEffects) {}

    void onUpdate() override;
    void onPress() override;

protected:
    void accept() override;
};

// The master volume, kept in settings.ini: each press steps it down 100, 75, 50, 25 % and back
// to 100; frames 0..3 show those steps.
class VolumeButton final : public MenuButton {
public:
    VolumeButton() : MenuButton(engine::Kind(kind::kVolume), assets::sprite::sVolume) {}

    // The step after `percent`: the next one below it, and 100 after the lowest.
    static int next(int percent);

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
