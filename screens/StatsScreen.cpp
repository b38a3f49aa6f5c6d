#include "screens/StatsScreen.hpp"

#include "engine/FigureText.hpp"
#include "engine/Runtime.hpp"
#include "platform/Canvas.hpp"
#include "platform/PressWord.hpp"
#include "presentation/Decorations.hpp"
#include "screens/Kinds.hpp"
#include "state/GameState.hpp"
#include "state/SaveFile.hpp"
#include "theme/Theme.hpp"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace screens {
namespace {

using platform::Align;
using platform::FontRole;

// The top of the welcome box's hint, below the box's centre: its capitals centre on the foot's
// diamonds, 94 px below the centre.
constexpr double kWelcomeHintTop = 83;

// `count` / (`of` + `alsoOf`) × 100, or nothing when there is nothing to divide by (only a
// hand-edited file can have a count without games).
std::optional<double> percentOf(double count, double of, double alsoOf = 0) {
    // Multiplied before dividing, so that a whole share (11 of 20) is exactly 55, never
    // 55.00000000000001.
    const double games = of + alsoOf;
    if (std::isfinite(games) && std::isfinite(count * 100))
        return games > 0 ? std::optional(count * 100 / games) : std::nullopt;
    // A hand-edited record near the largest double: the same share worked in a scale where
    // neither the product nor the sum overflows.
    constexpr double kScale = 0x1p-16;
    const double scaledGames = of * kScale + alsoOf * kScale;
    return scaledGames > 0 ? std::optional(count * kScale * 100 / scaledGames) : std::nullopt;
}

// A share in percent in `room`, or "0%" when its condition does not hold or there is nothing to
// divide by.
std::string share(std::optional<double> percent, bool condition, const engine::FigureRoom& room) {
    if (!condition || !percent)
        return "0%";
    return engine::percentFigure(*percent, room.characters);
}

std::string dollars(double amount, const engine::FigureRoom& room) {
    return engine::dollarFigure(amount, room.characters);
}

struct Row {
    const char* leftLabel;
    std::string leftValue;
    std::string rightValue;
    const char* rightLabel;
};

} // namespace

void ControllerStats::onScreenStart() {
    presentation::dressScreen(runtime(), theme::Screen::Statistics);
    state::GameState& s = state();
    if (s.firstlaunch != 0)
        return;
    const Place at = statsLayout(runtime().orientation()).welcomeBox;
    runtime().create(kind::kMessageBox, at.x, at.y);
    s.firstlaunch = 1;
    s.credit = 100;
    save().write(s, {state::SaveKey::firstlaunch, state::SaveKey::credit});
}

void ControllerStats::onDraw(platform::Canvas& canvas) {
    const state::GameState& s = state();
    const theme::StatisticsPalette& colours = theme::byStoredValue(s.theme).palette.statistics;
    const platform::Color label = colours.label;
    const platform::Color value = colours.value;
    const StatsLayout& at = statsLayout(canvas.orientation());
    const engine::FigureRoom& balanceRoom = at.balance;
    const engine::FigureRoom& leftRoom = at.leftValue;
    const engine::FigureRoom& rightRoom = at.rightValue;
    canvas.drawText("STATISTICS", FontRole::Large, colours.heading, Align::Centre, at.centreX,
                    at.headingTop);
    canvas.drawText("CURRENT CREDIT", FontRole::Standard, value, Align::Centre, at.centreX,
                    at.creditLabelTop);
    canvas.drawText(dollars(s.credit, balanceRoom), balanceRoom.role, value, balanceRoom.align,
                    balanceRoom.x(), at.creditTop);

    const double tenSpotLosses = s.ball10losses();
    const auto ofGames = [&](double count) { return percentOf(count, s.wins, s.losses); };
    const auto ofTenSpotGames = [&](double count) { return percentOf(count, s.ball10games); };
    const auto tenSpotShare = [&](double count) {
        return share(ofTenSpotGames(count), count > 0, rightRoom);
    };
    const auto left = [&](double amount) { return dollars(amount, leftRoom); };
    const auto count = [&](double number) {
        return engine::numberFigure(number, rightRoom.characters);
    };
    const Row rows[] = {
        {"WIN/LOSS:", left(s.overall), dollars(s.bonuscredits, rightRoom), ":BONUS WINNINGS"},
        {"WIN PERCENT:", share(ofGames(s.wins), s.wins > 0, leftRoom),
         share(ofGames(s.bonuswins), s.bonuswins > 0, rightRoom), ":BONUS PERCENT"},
        {"BEST JACKPOT:", left(s.bestwin), count(s.bonuslosses), ":BONUS LOSSES"},
        {"ZERO HITS:", share(ofGames(s.zerohits), s.zerohits > 0, leftRoom), count(s.bonus4),
         ":BONUS WINS 4X"},
        {nullptr, {}, {}, nullptr},
        {"2 SPOT W/L: ", left(s.ball2),
         share(ofTenSpotGames(tenSpotLosses), s.ball10games > 0 && tenSpotLosses > 0, rightRoom),
         ":MARK 10 NO WIN"},
        {"3 SPOT W/L: ", left(s.ball3), tenSpotShare(s.ball10h0), ":MARK 10 HIT 0"},
        {"4 SPOT W/L: ", left(s.ball4), tenSpotShare(s.ball10h4), ":MARK 10 HIT 4"},
        {"5 SPOT W/L: ", left(s.ball5), tenSpotShare(s.ball10h5), ":MARK 10 HIT 5"},
        {"6 SPOT W/L: ", left(s.ball6), tenSpotShare(s.ball10h6), ":MARK 10 HIT 6"},
        {"7 SPOT W/L: ", left(s.ball7), tenSpotShare(s.ball10h7), ":MARK 10 HIT 7"},
        {"8 SPOT W/L: ", left(s.ball8), tenSpotShare(s.ball10h8), ":MARK 10 HIT 8"},
        {"9 SPOT W/L: ", left(s.ball9), tenSpotShare(s.ball10h9), ":MARK 10 HIT 9"},
        {"10 SPOT W/L: ", left(s.ball10), tenSpotShare(s.ball10h10), ":MARK 10 HIT 10"},
    };
    double top = at.firstRowTop;
    for (const Row& row : rows) {
        if (row.leftLabel != nullptr) {
            canvas.drawText(row.leftLabel, FontRole::Standard, label, Align::Left, at.leftLabelX,
                            top);
            canvas.drawText(row.leftValue, leftRoom.role, value, leftRoom.align, leftRoom.x(), top);
            const double rightTop = top + at.rightHalfDrop;
            canvas.drawText(row.rightValue, rightRoom.role, value, rightRoom.align, rightRoom.x(),
                            rightTop);
            if (at.sideBySide) {
                canvas.drawText(row.rightLabel, FontRole::Standard, label, Align::Right,
                                at.rightLabelX, rightTop);
            } else {
                // Read as the left half is: the label first, its colon after it.
                const std::string_view text = row.rightLabel;
                canvas.drawText(std::string(text.substr(text.starts_with(':') ? 1 : 0)) + ":",
                                FontRole::Standard, label, Align::Left, at.rightLabelX, rightTop);
            }
        }
        top += at.rowSpacing;
    }
}

WelcomeBox::WelcomeBox() : engine::Entity(engine::Kind(kind::kMessageBox)) { setDepth(-20); }

void WelcomeBox::onCreate() { setSprite(theme::byStoredValue(state().theme).panels.welcome); }

void WelcomeBox::onReorient() {
    const Place at = statsLayout(runtime().orientation()).welcomeBox;
    setPosition(at.x, at.y);
}

void WelcomeBox::onDraw(platform::Canvas& canvas) {
    engine::Entity::onDraw(canvas);
    const theme::DialogPalette& colours = theme::byStoredValue(state().theme).palette.dialog;
    canvas.drawText(kWelcomeHeading, FontRole::Standard, colours.heading, Align::Centre, x(),
                    y() - 120);
    canvas.drawText(kWelcomeText, FontRole::Standard, colours.text, Align::Centre, x(), y() - 88);
    // A press anywhere on the box closes it: the hint says so in the word for the player's pointer.
    const std::string hint =
        std::string(platform::pressWord(runtime().services().input)) + " TO CONTINUE";
    canvas.drawText(hint, FontRole::SmallBanner, colours.hint, Align::Centre, x(),
                    y() + kWelcomeHintTop);
}

} // namespace screens
