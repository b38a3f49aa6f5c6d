#include "screens/Controller.hpp"

#include "engine/Runtime.hpp"
#include "platform/Canvas.hpp"
#include "presentation/Decorations.hpp"
#include "screens/Kinds.hpp"
#include "screens/Music.hpp"
#include "state/GameState.hpp"
#include "theme/Theme.hpp"

namespace screens {
namespace {

constexpr std::string_view kNotice = "For amusement only: play money, no real wagers, no prizes";
constexpr double kLogoX = 512;
constexpr double kLogoY = 124;
constexpr double kNoticeY = 16;
constexpr double kSaveNoticeY = 594; // between the buttons of the bottom row
constexpr double kRatingPromptX = 512;
constexpr double kRatingPromptY = 300;

} // namespace

void Controller::onScreenStart() {
    presentation::dressScreen(runtime(), theme::Screen::Title);
    applyMusicRule(audio(), state());
    // The button is laid out as De1 and shows the saved denomination from the start.
    const double denom = state().denom;
    if (engine::Entity* button = runtime().find(engine::Kind(kind::kDe, 1).name()))
        for (const int cents : {5, 10, 25, 50})
            if (denom == cents)
                runtime().changeKind(*button, engine::Kind(kind::kDe, cents));
}

void Controller::onTimer(int timer) {
    if (timer == kRatingTimer)
        runtime().create(kind::kMessageBox2, kRatingPromptX, kRatingPromptY);
}

void Controller::onDraw(platform::Canvas& canvas) {
    const theme::Theme& look = theme::byStoredValue(state().theme);
    canvas.drawSprite(look.titleLogo, 0, kLogoX, kLogoY);
    canvas.drawText(kNotice, platform::FontRole::Standard, look.palette.title.notice,
                    platform::Align::Centre, platform::kLogicalWidth / 2.0, kNoticeY);
    if (!saveNotice_.empty())
        canvas.drawText(saveNotice_, platform::FontRole::Standard, look.palette.title.saveNotice,
                        platform::Align::Centre, platform::kLogicalWidth / 2.0, kSaveNoticeY);
}

} // namespace screens
