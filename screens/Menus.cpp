#include "screens/Menus.hpp"

#include "assets/AssetNames.hpp"
#include "engine/Runtime.hpp"
#include "platform/Canvas.hpp"
#include "presentation/Kinds.hpp"
#include "screens/Controller.hpp"
#include "screens/HelpScreen.hpp"
#include "screens/Kinds.hpp"
#include "screens/RatingPrompt.hpp"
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

// The themes' switches stand in one row, in the themes' order, centred under the denomination.
constexpr double kThemeSwitchWidth = 150;
constexpr double kThemeSwitchGap = 20;
constexpr double kThemeSwitchTop = 482;

std::vector<engine::LayoutItem> titleLayout() {
    std::vector<engine::LayoutItem> layout = {{kind::kController, 0, 0},
                                              {presentation::kind::kBonusText, 512, 250},
                                              {kind::kPlay, 382, 296},
                                              {engine::Kind(kind::kDe, 1).name(), 402, 402}};
    const auto themes = theme::all();
    const double rowWidth = static_cast<double>(themes.size()) * kThemeSwitchWidth +
                            static_cast<double>(themes.size() - 1) * kThemeSwitchGap;
    double left = (platform::kLogicalWidth - rowWidth) / 2;
    for (const theme::Theme& look : themes) {
        layout.push_back({std::string(look.name), left, kThemeSwitchTop});
        left += kThemeSwitchWidth + kThemeSwitchGap;
    }
    layout.insert(layout.end(),
                  {{kind::kInfo, 22, 556}, {kind::kWebsite, 104, 556}, {kind::kMusic, 930, 556}});
    return layout;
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

    runtime.registerScreen(engine::ScreenDef{
        .name = kTitleScreen,
        .look = theme::Screen::Title,
        .layout = titleLayout(),
        // Ends the program, even while the rating prompt is up.
        .back = engine::BackKey::endProgram(),
    });
    runtime.registerScreen(engine::ScreenDef{
        .name = kStatsScreen,
        .look = theme::Screen::Statistics,
        .layout = {{kind::kControllerStats, 0, 0}, {kind::kReturn, 40, 572}, {kind::kGo, 392, 566}},
        .back = engine::BackKey::leaveFor(kTitleScreen),
    });
    runtime.registerScreen(engine::ScreenDef{
        .name = kHelpScreen,
        .look = theme::Screen::Help,
        // The way into the game stands only on the statistics screen, whose first visit
        // welcomes a new player with the starting $100.
        .layout = {{kind::kControllerHelp, 0, 0}, {kind::kReturn, 40, 572}},
        .back = engine::BackKey::leaveFor(kTitleScreen),
    });
}

} // namespace screens
