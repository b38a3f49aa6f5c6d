#include "screens/RatingPrompt.hpp"

#include "engine/Runtime.hpp"
#include "platform/Canvas.hpp"
#include "platform/Shell.hpp"
#include "screens/Kinds.hpp"
#include "screens/ScreenLayouts.hpp"
#include "state/GameState.hpp"
#include "theme/Theme.hpp"

namespace screens {
namespace {

constexpr double kHeadingTop = -135; // from the prompt's centre
constexpr double kQuestionTop = -98;
constexpr double kButtonOffsetX = 80;
constexpr double kButtonOffsetY = 200;
constexpr double kCaptionTop = -13; // from a button's centre

// The title's buttons besides the themes' switches.
const char* const kTitleButtons[] = {kind::kMusic, kind::kWebsite, kind::kInfo, kind::kPlay};

const theme::DialogPalette& colours(const state::GameState& s) {
    return theme::byStoredValue(s.theme).palette.dialog;
}

void drawCaption(platform::Canvas& canvas, const engine::Entity& button, const char* caption,
                 const state::GameState& s) {
    canvas.drawText(caption, platform::FontRole::Dialog, colours(s).caption,
                    platform::Align::Centre, button.x(), button.y() + kCaptionTop);
}

} // namespace

RatingPrompt::RatingPrompt() : engine::Entity(engine::Kind(kind::kMessageBox2)) { setDepth(-20); }

void RatingPrompt::onCreate() {
    setSprite(theme::byStoredValue(state().theme).panels.rating);
    runtime().destroyAll(kind::kDe);
    for (const theme::Theme& look : theme::all())
        runtime().destroyAll(look.name);
    for (const char* kind : kTitleButtons)
        runtime().destroyAll(kind);
    runtime().create(kind::kYesButton, x() - kButtonOffsetX, y() + kButtonOffsetY).setDepth(-21);
    runtime().create(kind::kNoButton, x() + kButtonOffsetX, y() + kButtonOffsetY).setDepth(-21);
}

void RatingPrompt::onReorient() {
    const Place at = titleLayout(runtime().orientation()).ratingPrompt;
    setPosition(at.x, at.y);
    if (engine::Entity* yes = runtime().find(kind::kYesButton))
        yes->setPosition(at.x - kButtonOffsetX, at.y + kButtonOffsetY);
    if (engine::Entity* no = runtime().find(kind::kNoButton))
        no->setPosition(at.x + kButtonOffsetX, at.y + kButtonOffsetY);
}

void RatingPrompt::onDraw(platform::Canvas& canvas) {
    engine::Entity::onDraw(canvas);
    canvas.drawText(kRatingHeading, platform::FontRole::Dialog, colours(state()).heading,
                    platform::Align::Centre, x(), y() + kHeadingTop);
    canvas.drawText(kRatingQuestion, platform::FontRole::Dialog, colours(state()).text,
                    platform::Align::Centre, x(), y() + kQuestionTop);
}

void YesButton::onDraw(platform::Canvas& canvas) {
    engine::Entity::onDraw(canvas);
    drawCaption(canvas, *this, "YES", state());
}

void YesButton::accept() {
    if (const auto page = links_.storePage(shell().platformKind()))
        shell().openUrl(*page);
    runtime().restartScreen();
}

void NoButton::onDraw(platform::Canvas& canvas) {
    engine::Entity::onDraw(canvas);
    drawCaption(canvas, *this, "NO", state());
}

void NoButton::accept() { runtime().restartScreen(); }

} // namespace screens
