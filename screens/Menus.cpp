#include "screens/Menus.hpp"

#include "assets/AssetNames.hpp"
#include "engine/Runtime.hpp"
#include "platform/Canvas.hpp"
#include "platform/Input.hpp"
#include "presentation/Kinds.hpp"
#include "screens/Controller.hpp"
#include "screens/HelpScreen.hpp"
#include "screens/Kinds.hpp"
#include "screens/RatingPrompt.hpp"
#include "screens/ScreenLayouts.hpp"
#include "screens/StatsScreen.hpp"
#include "screens/TitleButtons.hpp"
#include "state/ScreenNames.hpp"
#include "theme/Theme.hpp"

#include <memory>
#include <string>
#include <vector>

namespace screens {
namespace {

constexpr double kPulse = 0.05; // the animation of the buttons that lead on towards play

// Enter or Space presses the screen's way on towards play (PLAY on the title, DEAL ME IN on the
// statistics), exactly as a click on it would.
class MenuKeys final : public engine::Entity {
public:
    MenuKeys(const char* kind, const char* wayOn)
        : engine::Entity(engine::Kind(kind)), wayOn_(wayOn) {}

    void onKey(platform::Key key) override {
        if (key != platform::Key::Enter && key != platform::Key::Space)
            return;
        if (engine::Entity* button = runtime().find(wayOn_))
            runtime().pressAsClicked(*button);
    }

private:
    const char* wayOn_;
};

std::vector<engine::LayoutItem> titlePlaces(platform::Orientation orientation) {
    const TitleLayout& at = titleLayout(orientation);
    std::vector<engine::LayoutItem> layout = {
        {kind::kController, 0, 0},
        {kind::kTitleKeys, 0, 0},
        {presentation::kind::kBonusText, at.bonusText.x, at.bonusText.y},
        {kind::kPlay, at.play.x, at.play.y},
        {engine::Kind(kind::kDe, 1).name(), at.denomination.x, at.denomination.y}};
    const auto themes = theme::all();
    const double rowWidth = static_cast<double>(themes.size()) * at.themeSwitchWidth +
                            static_cast<double>(themes.size() - 1) * at.themeSwitchGap;
    double left = at.centreX - rowWidth / 2;
    for (const theme::Theme& look : themes) {
        layout.push_back({std::string(look.name), left, at.themeSwitchTop});
        left += at.themeSwitchWidth + at.themeSwitchGap;
    }
    layout.insert(layout.end(), {{kind::kInfo, at.info.x, at.info.y},
                                 {kind::kWebsite, at.website.x, at.website.y},
                                 {kind::kVolume, at.volume.x, at.volume.y},
                                 {kind::kEffects, at.effects.x, at.effects.y},
                                 {kind::kMusic, at.music.x, at.music.y}});
    return layout;
}

std::vector<engine::LayoutItem> statsPlaces(const StatsLayout& at) {
    return {{kind::kControllerStats, 0, 0},
            {kind::kStatsKeys, 0, 0},
            {kind::kReturn, at.back.x, at.back.y},
            {kind::kGo, at.go.x, at.go.y}};
}

engine::Runtime::KindFactory screenButton(const char* kind, const char* sprite, const char* screen,
                                          double speed = 0) {
    return [=] { return std::make_unique<ScreenButton>(kind, sprite, screen, speed); };
}

template <typename T> engine::Runtime::KindFactory make() {
    return [] { return std::make_unique<T>(); };
}

} // namespace

void registerScreens(engine::Runtime& runtime, const Links& links, const std::string& saveNotice) {
    runtime.registerKind(kind::kController,
                         [&saveNotice] { return std::make_unique<Controller>(saveNotice); });
    runtime.registerFamily(kind::kDe, 1, 50,
                           [](int cents) { return std::make_unique<DenomButton>(cents); });
    for (const theme::Theme& look : theme::all())
        runtime.registerKind(std::string(look.name),
                             [&look] { return std::make_unique<ThemeButton>(look); });
    runtime.registerKind(kind::kMusic, make<MusicButton>());
    runtime.registerKind(kind::kEffects, make<EffectsButton>());
    runtime.registerKind(kind::kVolume, make<VolumeButton>());
    runtime.registerKind(kind::kWebsite,
                         [url = links.website] { return std::make_unique<WebsiteButton>(url); });
    runtime.registerKind(kind::kInfo,
                         screenButton(kind::kInfo, assets::sprite::sInfo, kHelpScreen));
    runtime.registerKind(kind::kPlay,
                         screenButton(kind::kPlay, assets::sprite::sPlay, kStatsScreen, kPulse));
    runtime.registerKind(kind::kGo,
                         screenButton(kind::kGo, assets::sprite::sGo, state::kGameScreen, kPulse));
    runtime.registerKind(kind::kReturn,
                         screenButton(kind::kReturn, assets::sprite::sReturn, kTitleScreen));
    runtime.registerKind(kind::kMessageBox2, make<RatingPrompt>());
    runtime.registerKind(kind::kYesButton, [links] { return std::make_unique<YesButton>(links); });
    runtime.registerKind(kind::kNoButton, make<NoButton>());
    runtime.registerKind(kind::kControllerStats, make<ControllerStats>());
    runtime.registerKind(kind::kMessageBox, make<WelcomeBox>());
    runtime.registerKind(kind::kControllerHelp, make<ControllerHelp>());
    runtime.registerKind(kind::kTitleKeys,
                         [] { return std::make_unique<MenuKeys>(kind::kTitleKeys, kind::kPlay); });
    runtime.registerKind(kind::kStatsKeys,
                         [] { return std::make_unique<MenuKeys>(kind::kStatsKeys, kind::kGo); });

    runtime.registerScreen(engine::ScreenDef{
        .name = kTitleScreen,
        .look = theme::Screen::Title,
        .layout = titlePlaces(platform::Orientation::Landscape),
        // Ends the program, even while the rating prompt is up.
        .back = engine::BackKey::endProgram(),
        .uprightLayout = titlePlaces(platform::Orientation::Upright),
    });
    runtime.registerScreen(engine::ScreenDef{
        .name = kStatsScreen,
        .look = theme::Screen::Statistics,
        .layout = statsPlaces(kStatsLayout),
        .back = engine::BackKey::leaveFor(kTitleScreen),
        .uprightLayout = statsPlaces(kUprightStatsLayout),
    });
    runtime.registerScreen(engine::ScreenDef{
        .name = kHelpScreen,
        .look = theme::Screen::Help,
        // The way into the game stands only on the statistics screen, whose first visit
        // welcomes a new player with the starting $100.
        .layout = {{kind::kControllerHelp, 0, 0},
                   {kind::kReturn, kHelpLayout.back.x, kHelpLayout.back.y}},
        .back = engine::BackKey::leaveFor(kTitleScreen),
        .uprightLayout = {{kind::kControllerHelp, 0, 0},
                          {kind::kReturn, kUprightHelpLayout.back.x, kUprightHelpLayout.back.y}},
    });
}

} // namespace screens
