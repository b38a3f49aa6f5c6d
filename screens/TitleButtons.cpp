#include "screens/TitleButtons.hpp"

#include "assets/AssetNames.hpp"
#include "engine/Runtime.hpp"
#include "platform/Audio.hpp"
#include "platform/Shell.hpp"
#include "screens/Kinds.hpp"
#include "screens/Music.hpp"
#include "state/GameState.hpp"
#include "state/SaveFile.hpp"
#include "state/Settings.hpp"
#include "theme/Theme.hpp"

namespace screens {
namespace {

const char* denomSprite(int cents) {
    switch (cents) {
    case 5:
        return assets::sprite::sDe5;
    case 10:
        return assets::sprite::sDe10;
    case 25:
        return assets::sprite::sDe25;
    case 50:
        return assets::sprite::sDe50;
    default:
        return assets::sprite::sDe1;
    }
}

constexpr int kVolumeSteps[] = {100, 75, 50, 25};

state::SettingsFile& settingsOf(engine::Runtime& runtime) { return runtime.services().settings; }

} // namespace

void applySoundSettings(platform::Audio& audio, const state::Settings& settings) {
    audio.setEffectsOn(settings.effects);
    audio.setVolume(settings.volumePercent / 100.0);
}

DenomButton::DenomButton(int cents)
    : MenuButton(engine::Kind(kind::kDe, cents), denomSprite(cents)) {}

int DenomButton::next(int cents) {
    switch (cents) {
    case 1:
        return 5;
    case 5:
        return 10;
    case 10:
        return 25;
    case 25:
        return 50;
    default:
        return 1;
    }
}

void DenomButton::accept() {
    const int after = next(kind().number());
    state().denom = after;
    save().write(state(), {state::SaveKey::denom});
    runtime().changeKind(*this, engine::Kind(kind::kDe, after));
}

// The setting compared with the value this switch sets, not a choice between looks.
bool ThemeButton::chosen() const { return state().theme == look_.storedValue; }

void ThemeButton::onUpdate() { setFrame(chosen() ? 1 : 0); }

void ThemeButton::onPress() {
    if (chosen())
        return;
    MenuButton::onPress();
}

void ThemeButton::accept() {
    state::GameState& s = state();
    s.theme = look_.storedValue;
    save().write(s, {state::SaveKey::theme});
    if (s.music == 1) {
        stopMusic(audio());
        audio().playLooping(look_.music);
    }
}

void MusicButton::onUpdate() { setFrame(state().music == 2 ? 1 : 0); }

void MusicButton::accept() {
    state::GameState& s = state();
    if (s.music == 1) {
        s.music = 2;
        stopMusic(audio());
    } else {
        s.music = 1;
        audio().playLooping(theme::byStoredValue(s.theme).music);
    }
    save().write(s, {state::SaveKey::music});
}

void EffectsButton::onUpdate() { setFrame(settingsOf(runtime()).settings().effects ? 0 : 1); }

void EffectsButton::onPress() {
    accept();
    audio().play(assets::sound::MenuSelect); // heard only when the effects came on
}

void EffectsButton::accept() {
    state::SettingsFile& file = settingsOf(runtime());
    state::Settings settings = file.settings();
    settings.effects = !settings.effects;
    file.save(settings);
    applySoundSettings(audio(), settings);
}

int VolumeButton::next(int percent) {
    for (const int step : kVolumeSteps)
        if (step < percent)
            return step;
    return kVolumeSteps[0];
}

void VolumeButton::onUpdate() {
    const int percent = settingsOf(runtime()).settings().volumePercent;
    int frame = 0;
    while (frame < 3 && percent < kVolumeSteps[frame])
        ++frame;
    setFrame(frame);
}

void VolumeButton::accept() {
    state::SettingsFile& file = settingsOf(runtime());
    state::Settings settings = file.settings();
    settings.volumePercent = next(settings.volumePercent);
    file.save(settings);
    applySoundSettings(audio(), settings);
}

void WebsiteButton::accept() {
    if (!url_.empty())
        shell().openUrl(url_);
}

} // namespace screens
