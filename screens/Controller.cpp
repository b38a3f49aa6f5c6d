#include "screens/Controller.hpp"

#include "engine/Runtime.hpp"
#include "platform/Canvas.hpp"
#include "presentation/Decorations.hpp"
#include "screens/Kinds.hpp"
#include "screens/Music.hpp"
#include "screens/ScreenLayouts.hpp"
#include "state/GameState.hpp"
#include "theme/Theme.hpp"

namespace screens {
namespace {

constexpr std::string_view kNotice = "For amusement only: play money, no real wagers, no prizes";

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
    if (timer == kRatingTimer) {
        const Place at = titleLayout(runtime().orientation()).ratingPrompt;
        runtime().create(kind::kMessageBox2, at.x, at.y);
    }
}

void Controller::onDraw(platform::Canvas& canvas) {
    const theme::Theme& look = theme::byStoredValue(state().theme);
    const TitleLayout& at = titleLayout(canvas.orientation());
    canvas.drawSprite(look.titleLogo, 0, at.logo.x, at.logo.y);
    canvas.drawText(kNotice, platform::FontRole::Standard, look.palette.title.notice,
                    platform::Align::Centre, at.centreX, at.noticeTop);
    if (!saveNotice_.empty())
        canvas.drawText(saveNotice_, platform::FontRole::Standard, look.palette.title.saveNotice,
                        platform::Align::Centre, at.centreX, at.saveNoticeTop);
}

} // namespace screens
