#include "screens/Menus.hpp"

#include "engine/Runtime.hpp"
#include "screens/Controller.hpp"
#include "screens/HelpScreen.hpp"
#include "screens/RatingPrompt.hpp"
#include "screens/StatsScreen.hpp"
#include "screens/TitleButtons.hpp"

#include <memory>

namespace screens {
namespace {

constexpr double kPulse = 0.05; // the animation of the buttons that lead on towards play

engine::Runtime::KindFactory screenButton(const char* kind, const char* sprite, const char* screen,
                                          double speed = 0) {
    return [=] { return std::make_unique<ScreenButton>(kind, sprite, screen, speed); };
}

template <typename T> engine::Runtime::KindFactory make() {
    return [] { return std::make_unique<T>(); };
}

} // namespace

void registerScreens(engine::Runtime& runtime, const Links& links, const std::string& saveNotice) {
    runtime.registerKind("Controller",
                         [&saveNotice] { return std::make_unique<Controller>(saveNotice); });
    runtime.registerFamily("De", 1, 50,
                           [](int cents) { return std::make_unique<DenomButton>(cents); });
    runtime.registerKind("Classic",
                         [] { return std::make_unique<ThemeButton>("Classic", "sClassic", 1); });
    runtime.registerKind("Horror",
                         [] { return std::make_unique<ThemeButton>("Horror", "sHorror", 2); });
    runtime.registerKind("Music", make<MusicButton>());
    runtime.registerKind("Website",
                         [url = links.website] { return std::make_unique<WebsiteButton>(url); });
    runtime.registerKind("Info", screenButton("Info", "sInfo", kHelpScreen));
    runtime.registerKind("Play", screenButton("Play", "sPlay", kStatsScreen, kPulse));
    runtime.registerKind("Go", screenButton("Go", "sGo", "ClassicRoom", kPulse));
    runtime.registerKind("Return", screenButton("Return", "sReturn", kTitleScreen));
    runtime.registerKind("MessageBox2", make<RatingPrompt>());
    runtime.registerKind("YesButton", [links] { return std::make_unique<YesButton>(links); });
    runtime.registerKind("NoButton", make<NoButton>());
    runtime.registerKind("ControllerStats", make<ControllerStats>());
    runtime.registerKind("MessageBox", make<WelcomeBox>());
    runtime.registerKind("ControllerHelp", make<ControllerHelp>());

    runtime.registerScreen(engine::ScreenDef{
        .name = kTitleScreen,
        .classicBackground = "bgGameStartClassic",
        .horrorBackground = "bgGameStartHorror",
        .layout = {{"Controller", 0, 0},
                   {"BonusText", 512, 250},
                   {"Play", 382, 296},
                   {"De1", 402, 402},
                   {"Classic", 352, 482},
                   {"Horror", 522, 482},
                   {"Info", 22, 556},
                   {"Website", 104, 556},
                   {"Music", 930, 556}},
        // Ends the program, even while the rating prompt is up.
        .back = engine::BackKey::endProgram(),
    });
    runtime.registerScreen(engine::ScreenDef{
        .name = kStatsScreen,
        .classicBackground = "bgStatsRoomClassic",
        .horrorBackground = "bgStatsRoomHorror",
        .layout = {{"ControllerStats", 0, 0}, {"Return", 40, 572}, {"Go", 392, 566}},
        .back = engine::BackKey::leaveFor(kTitleScreen),
    });
    runtime.registerScreen(engine::ScreenDef{
        .name = kHelpScreen,
        .classicBackground = "bgHelpRoomClassic",
        .horrorBackground = "bgHelpRoomHorror",
        // The way into the game stands only on the statistics screen, whose first visit
        // welcomes a new player with the starting $100.
        .layout = {{"ControllerHelp", 0, 0}, {"Return", 40, 572}},
        .back = engine::BackKey::leaveFor(kTitleScreen),
    });
}

} // namespace screens
