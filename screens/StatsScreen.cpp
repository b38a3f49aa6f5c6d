#include "screens/StatsScreen.hpp"

#include "engine/NumberText.hpp"
#include "engine/Runtime.hpp"
#include "platform/Canvas.hpp"
#include "screens/DialogStyle.hpp"
#include "state/GameState.hpp"
#include "state/SaveFile.hpp"

#include <string>

namespace screens {
namespace {

using platform::Align;
using platform::FontRole;

constexpr platform::Color kLabel{0xF5, 0xC5, 0x42, 0xFF};
constexpr platform::Color kValue{0xFF, 0xF6, 0xE0, 0xFF};
constexpr platform::Color kHorrorLabel{0x7C, 0xFC, 0x00, 0xFF};
constexpr platform::Color kHorrorValue{0xED, 0xE6, 0xD6, 0xFF};
constexpr platform::Color kHeading{0xFF, 0xD8, 0x6B, 0xFF};

constexpr double kHeadingTop = 14;
constexpr double kCreditLabelTop = 70;
constexpr double kCreditTop = 92;
constexpr double kFirstRowTop = 170;
constexpr double kRowSpacing = 26;
constexpr double kLeftLabelX = 60;
constexpr double kLeftValueX = 300;
constexpr double kRightValueX = 724;
constexpr double kRightLabelX = 964;
constexpr double kCentreX = 512;

// A share in percent, or "0%" when its condition does not hold or there is nothing to divide by
// (only a hand-edited file can have a count without games).
std::string share(double count, double of, bool condition) {
    if (!condition || of <= 0)
        return "0%";
    // Multiplied before dividing, so that a whole share (11 of 20) is exactly 55, never
    // 55.00000000000001.
    return engine::percentText(count * 100 / of);
}

struct Row {
    const char* leftLabel;
    std::string leftValue;
    std::string rightValue;
    const char* rightLabel;
};

} // namespace

void ControllerStats::onScreenStart() {
    state::GameState& s = state();
    if (s.firstlaunch != 0)
        return;
    runtime().create("MessageBox", kCentreX, 320);
    s.firstlaunch = 1;
    s.credit = 100;
    save().write(s, {state::SaveKey::firstlaunch, state::SaveKey::credit});
}

void ControllerStats::onUpdate() {
    if (runtime().backPressed()) {
        state().resetLeavingForTitle();
        runtime().gotoScreen("GameStart");
    }
}

void ControllerStats::onDraw(platform::Canvas& canvas) {
    const state::GameState& s = state();
    const bool horror = s.theme == 2;
    const platform::Color label = horror ? kHorrorLabel : kLabel;
    const platform::Color value = horror ? kHorrorValue : kValue;
    canvas.drawText("STATISTICS", FontRole::Large, horror ? kHorrorLabel : kHeading, Align::Centre,
                    kCentreX, kHeadingTop);
    canvas.drawText("CURRENT CREDIT", FontRole::Standard, value, Align::Centre, kCentreX,
                    kCreditLabelTop);
    canvas.drawText(engine::dollarText(s.credit), FontRole::Large, value, Align::Centre, kCentreX,
                    kCreditTop);

    const double games = s.wins + s.losses;
    const double tenSpotLosses = s.ball10losses();
    const auto tenSpotShare = [&](double count) { return share(count, s.ball10games, count > 0); };
    const Row rows[] = {
        {"WIN/LOSS:", engine::dollarText(s.overall), engine::dollarText(s.bonuscredits),
         ":BONUS WINNINGS"},
        {"WIN PERCENT:", share(s.wins, games, s.wins > 0),
         share(s.bonuswins, games, s.bonuswins > 0), ":BONUS PERCENT"},
        {"BEST JACKPOT:", engine::dollarText(s.bestwin), engine::numberText(s.bonuslosses),
         ":BONUS LOSSES"},
        {"ZERO HITS:", share(s.zerohits, games, s.zerohits > 0), engine::numberText(s.bonus4),
         ":BONUS WINS 4X"},
        {nullptr, {}, {}, nullptr},
        {"2 SPOT W/L: ", engine::dollarText(s.ball2),
         share(tenSpotLosses, s.ball10games, s.ball10games > 0 && tenSpotLosses > 0),
         ":MARK 10 NO WIN"},
        {"3 SPOT W/L: ", engine::dollarText(s.ball3), tenSpotShare(s.ball10h0), ":MARK 10 HIT 0"},
        {"4 SPOT W/L: ", engine::dollarText(s.ball4), tenSpotShare(s.ball10h4), ":MARK 10 HIT 4"},
        {"5 SPOT W/L: ", engine::dollarText(s.ball5), tenSpotShare(s.ball10h5), ":MARK 10 HIT 5"},
        {"6 SPOT W/L: ", engine::dollarText(s.ball6), tenSpotShare(s.ball10h6), ":MARK 10 HIT 6"},
        {"7 SPOT W/L: ", engine::dollarText(s.ball7), tenSpotShare(s.ball10h7), ":MARK 10 HIT 7"},
        {"8 SPOT W/L: ", engine::dollarText(s.ball8), tenSpotShare(s.ball10h8), ":MARK 10 HIT 8"},
        {"9 SPOT W/L: ", engine::dollarText(s.ball9), tenSpotShare(s.ball10h9), ":MARK 10 HIT 9"},
        {"10 SPOT W/L: ", engine::dollarText(s.ball10), tenSpotShare(s.ball10h10),
         ":MARK 10 HIT 10"},
    };
    double top = kFirstRowTop;
    for (const Row& row : rows) {
        if (row.leftLabel != nullptr) {
            canvas.drawText(row.leftLabel, FontRole::Standard, label, Align::Left, kLeftLabelX,
                            top);
            canvas.drawText(row.leftValue, FontRole::Standard, value, Align::Left, kLeftValueX,
                            top);
            canvas.drawText(row.rightValue, FontRole::Standard, value, Align::Right, kRightValueX,
                            top);
            canvas.drawText(row.rightLabel, FontRole::Standard, label, Align::Right, kRightLabelX,
                            top);
        }
        top += kRowSpacing;
    }
}

WelcomeBox::WelcomeBox() : engine::Entity(engine::Kind("MessageBox")) {
    setSprite("sWelcomeBox");
    setDepth(-20);
}

void WelcomeBox::onDraw(platform::Canvas& canvas) {
    engine::Entity::onDraw(canvas);
    canvas.drawText(kWelcomeHeading, FontRole::Standard, kDialogHeading, Align::Centre, kCentreX,
                    y() - 120);
    canvas.drawText(kWelcomeText, FontRole::Standard, kDialogText, Align::Centre, kCentreX,
                    y() - 88);
}

} // namespace screens
