#include "screens/RatingPrompt.hpp"

#include "engine/Runtime.hpp"
#include "platform/Canvas.hpp"
#include "platform/Shell.hpp"
#include "screens/DialogStyle.hpp"

namespace screens {
namespace {

constexpr double kHeadingTop = -135; // from the prompt's centre
constexpr double kQuestionTop = -98;
constexpr double kButtonOffsetX = 80;
constexpr double kButtonOffsetY = 200;
constexpr double kCaptionTop = -13; // from a button's centre

const char* const kTitleButtons[] = {"De", "Classic", "Horror", "Music", "Website", "Info", "Play"};

void drawCaption(platform::Canvas& canvas, const engine::Entity& button, const char* caption) {
    canvas.drawText(caption, platform::FontRole::Dialog, kDialogCaption, platform::Align::Centre,
                    button.x(), button.y() + kCaptionTop);
}

} // namespace

RatingPrompt::RatingPrompt() : engine::Entity(engine::Kind("MessageBox2")) {
    setSprite("sRatingBox");
    setDepth(-20);
}

void RatingPrompt::onCreate() {
    for (const char* kind : kTitleButtons)
        runtime().destroyAll(kind);
    runtime().create("YesButton", x() - kButtonOffsetX, y() + kButtonOffsetY).setDepth(-21);
    runtime().create("NoButton", x() + kButtonOffsetX, y() + kButtonOffsetY).setDepth(-21);
}

void RatingPrompt::onDraw(platform::Canvas& canvas) {
    engine::Entity::onDraw(canvas);
    canvas.drawText(kRatingHeading, platform::FontRole::Dialog, kDialogHeading,
                    platform::Align::Centre, x(), y() + kHeadingTop);
    canvas.drawText(kRatingQuestion, platform::FontRole::Dialog, kDialogText,
                    platform::Align::Centre, x(), y() + kQuestionTop);
}

void YesButton::onDraw(platform::Canvas& canvas) {
    engine::Entity::onDraw(canvas);
    drawCaption(canvas, *this, "YES");
}

void YesButton::accept() {
    if (const auto page = links_.storePage(shell().platformKind()))
        shell().openUrl(*page);
    runtime().restartScreen();
}

void NoButton::onDraw(platform::Canvas& canvas) {
    engine::Entity::onDraw(canvas);
    drawCaption(canvas, *this, "NO");
}

void NoButton::accept() { runtime().restartScreen(); }

} // namespace screens
