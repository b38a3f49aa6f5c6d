#include "play/AutoChooser.hpp"

#include "assets/AssetNames.hpp"
#include "engine/Runtime.hpp"
#include "platform/Audio.hpp"
#include "platform/Canvas.hpp"
#include "play/KeyControls.hpp"
#include "play/Kinds.hpp"
#include "play/Round.hpp"
#include "presentation/GameScreenLayout.hpp"
#include "state/GameState.hpp"
#include "theme/Theme.hpp"

namespace play {
namespace {

using Does = AutoChooser::Target::Does;

// Places from the panel's centre.
constexpr double kHalfWidth = 255;
constexpr double kHalfHeight = 150;
constexpr double kHeadingTop = -136;
constexpr double kLabelLeft = -222;
constexpr double kGamesLabelTop = -104;
constexpr double kGamesRow = -66;
constexpr double kWinLabelTop = -40;
constexpr double kWinRow = -2;
constexpr double kSurgeRow = 44;
constexpr double kButtonsRow = 96;
constexpr double kChipWidth = 70;
constexpr double kChipHeight = 34;
constexpr double kChipStep = 74;
constexpr double kButtonHalfWidth = 80;
constexpr double kButtonHalfHeight = 28;
constexpr double kButtonsApart = 90;
constexpr double kCaptionDrop = -13; // from a target's centre to its caption's top

const theme::DialogPalette& colours(const state::GameState& s) {
    return theme::byStoredValue(s.theme).palette.dialog;
}

std::string gamesCaption(int games) { return games == 0 ? "NONSTOP" : std::to_string(games); }
std::string winCaption(int times) { return times == 0 ? "OFF" : std::to_string(times) + "X"; }

} // namespace

AutoChooser::AutoChooser(Round& round)
    : engine::Entity(engine::Kind(kind::kAutoChooser)), round_(round) {
    setAnimationSpeed(0);
    setDepth(kDepth);
}

void AutoChooser::onCreate() {
    runtime().hold(*this);
    setSprite(theme::byStoredValue(state().theme).panels.autoplay);
    const double cx = x();
    const double cy = y();
    const auto chip = [&](Does does, int value, std::string caption, double left, double row) {
        targets_.push_back(
            {does,
             value,
             std::move(caption),
             {left, cy + row - kChipHeight / 2, left + kChipWidth, cy + row + kChipHeight / 2}});
    };
    const auto& games = AutoplayPlan::kGameChoices;
    const double gamesLeft = cx - kChipStep * static_cast<double>(games.size()) / 2;
    for (std::size_t i = 0; i < games.size(); ++i)
        chip(Does::Games, games[i], gamesCaption(games[i]),
             gamesLeft + kChipStep * static_cast<double>(i), kGamesRow);
    const auto& wins = AutoplayPlan::kWinChoices;
    for (std::size_t i = 0; i < wins.size(); ++i)
        chip(Does::StopAtWin, wins[i], winCaption(wins[i]),
             gamesLeft + kChipStep * static_cast<double>(i), kWinRow);
    const double surgeLeft = gamesLeft + kChipStep * static_cast<double>(games.size() - 2);
    chip(Does::StopOnSurge, 0, "OFF", surgeLeft, kSurgeRow);
    chip(Does::StopOnSurge, 1, "ON", surgeLeft + kChipStep, kSurgeRow);
    for (const auto& [does, caption, dx] :
         {std::tuple{Does::Go, "GO", -kButtonsApart}, {Does::Cancel, "CANCEL", kButtonsApart}})
        targets_.push_back({does,
                            0,
                            caption,
                            {cx + dx - kButtonHalfWidth, cy + kButtonsRow - kButtonHalfHeight,
                             cx + dx + kButtonHalfWidth, cy + kButtonsRow + kButtonHalfHeight}});
}

void AutoChooser::onUpdate() {
    if (pressedFor_ > 0 && --pressedFor_ == 0)
        pressed_ = -1;
}

bool AutoChooser::chosen(const Target& target) const {
    const AutoplayPlan& plan = round_.autoplay().plan();
    switch (target.does) {
    case Does::Games:
        return plan.games == target.value;
    case Does::StopAtWin:
        return plan.stopAtWin == target.value;
    case Does::StopOnSurge:
        return plan.stopOnSurge == (target.value == 1);
    default:
        return false;
    }
}

std::optional<AutoChooser::Point> AutoChooser::centreOf(Does does, int value) const {
    for (const Target& target : targets_)
        if (target.does == does &&
            (target.value == value || does == Does::Go || does == Does::Cancel))
            return Point{(target.box.left + target.box.right) / 2,
                         (target.box.top + target.box.bottom) / 2};
    return std::nullopt;
}

void AutoChooser::onKey(platform::Key key) {
    const std::optional<KeyAction> action = keyActionFor(key);
    if (action && action->does == KeyAction::Does::Autoplay)
        close(); // the autoplay key closes what it opened
}

void AutoChooser::onHeldPress(double pressX, double pressY) {
    const engine::Box panel{x() - kHalfWidth, y() - kHalfHeight, x() + kHalfWidth,
                            y() + kHalfHeight};
    if (!panel.contains(pressX, pressY)) {
        close();
        return;
    }
    for (std::size_t i = 0; i < targets_.size(); ++i)
        if (targets_[i].box.contains(pressX, pressY)) {
            pressed_ = static_cast<int>(i);
            pressedFor_ = engine::Runtime::kPressLookFrames; // as long as a control's pressed look
            audio().play(assets::sound::MenuSelect);
            pick(targets_[i]);
            return;
        }
}

void AutoChooser::pick(const Target& target) {
    AutoplayPlan& plan = round_.autoplay().plan();
    switch (target.does) {
    case Does::Games:
        plan.games = target.value;
        break;
    case Does::StopAtWin:
        plan.stopAtWin = target.value;
        break;
    case Does::StopOnSurge:
        plan.stopOnSurge = target.value == 1;
        break;
    case Does::Go:
        close();
        // The first game starts on the next frame, through START like every other.
        round_.autoplay().begin();
        break;
    case Does::Cancel:
        close();
        break;
    }
}

void AutoChooser::close() { destroy(); }

void AutoChooser::onReorient() {
    const presentation::Point at =
        presentation::gameScreenLayout(runtime().orientation()).autoChooser;
    setPosition(at.x, at.y);
}

void AutoChooser::onDraw(platform::Canvas& canvas) {
    engine::Entity::onDraw(canvas);
    const theme::DialogPalette& ink = colours(state());
    canvas.drawText("AUTOPLAY", platform::FontRole::Dialog, ink.heading, platform::Align::Centre,
                    x(), y() + kHeadingTop);
    for (const auto& [label, top] : {std::pair{"GAMES", kGamesLabelTop},
                                     {"STOP AFTER A WIN OF AT LEAST", kWinLabelTop},
                                     {"STOP ON A SURGE WIN", kSurgeRow - 10}})
        canvas.drawText(label, platform::FontRole::Standard, ink.text, platform::Align::Left,
                        x() + kLabelLeft, y() + top);
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        const Target& target = targets_[i];
        const bool pushed = pressed_ == static_cast<int>(i);
        const bool button = target.does == Does::Go || target.does == Does::Cancel;
        const double cx = (target.box.left + target.box.right) / 2;
        const double cy = (target.box.top + target.box.bottom) / 2;
        if (button)
            canvas.drawSprite(assets::sprite::sDialogButton, pushed ? kButtonPressedFrame : 0, cx,
                              cy);
        else
            canvas.drawSprite(assets::sprite::sAutoChip,
                              pushed           ? kChipPressedFrame
                              : chosen(target) ? kChipChosenFrame
                                               : 0,
                              target.box.left, target.box.top);
        const platform::Color captionInk =
            !button && chosen(target) && !pushed
                ? theme::byStoredValue(state().theme).palette.hud.shadow
                : ink.caption;
        canvas.drawText(target.caption,
                        button ? platform::FontRole::Dialog : platform::FontRole::SmallBanner,
                        captionInk, platform::Align::Centre, cx,
                        cy + (button ? kCaptionDrop : -11) + (pushed ? 2 : 0));
    }
}

} // namespace play
