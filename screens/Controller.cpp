#include "screens/Controller.hpp"

#include "engine/Runtime.hpp"
#include "platform/Canvas.hpp"
#include "screens/Music.hpp"
#include "state/GameState.hpp"

namespace screens {
namespace {

constexpr std::string_view kNotice = "For amusement only: play money, no real wagers, no prizes";
constexpr platform::Color kClassicNotice{0xFF, 0xF6, 0xE0, 0xE6};
constexpr platform::Color kHorrorNotice{0xED, 0xE6, 0xD6, 0xE6};
constexpr double kLogoX = 512;
constexpr double kLogoY = 124;
constexpr double kNoticeY = 16;
constexpr double kSaveNoticeY = 594; // between the buttons of the bottom row
constexpr platform::Color kClassicSaveNotice{0xFF, 0xB4, 0x54, 0xFF};
constexpr platform::Color kHorrorSaveNotice{0xFF, 0x75, 0x18, 0xFF};
constexpr double kRatingPromptX = 512;
constexpr double kRatingPromptY = 300;

} // namespace

void Controller::onScreenStart() {
    applyMusicRule(audio(), state());
    // The button is laid out as De1 and shows the saved denomination from the start.
    const double denom = state().denom;
    if (engine::Entity* button = runtime().find("De1"))
        for (const int cents : {5, 10, 25, 50})
            if (denom == cents)
                runtime().changeKind(*button, engine::Kind("De", cents));
}

void Controller::onTimer(int timer) {
    if (timer == kRatingTimer)
        runtime().create("MessageBox2", kRatingPromptX, kRatingPromptY);
}

void Controller::onDraw(platform::Canvas& canvas) {
    const bool horror = state().theme == 2;
    canvas.drawSprite(horror ? "sTitleLogoHorror" : "sTitleLogo", 0, kLogoX, kLogoY);
    canvas.drawText(kNotice, platform::FontRole::Standard, horror ? kHorrorNotice : kClassicNotice,
                    platform::Align::Centre, platform::kLogicalWidth / 2.0, kNoticeY);
    if (!saveNotice_.empty())
        canvas.drawText(saveNotice_, platform::FontRole::Standard,
                        horror ? kHorrorSaveNotice : kClassicSaveNotice, platform::Align::Centre,
                        platform::kLogicalWidth / 2.0, kSaveNoticeY);
}

} // namespace screens
