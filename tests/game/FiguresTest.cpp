// The figures of the game screen and the statistics screen at every kind of value a save file
// edited by hand can hold, and past what a double holds: each keeps its ordinary text while it
// fits, a shorter form that keeps sign, unit and size when it does not, and always its room.
#include "GameHost.hpp"
#include "play/HeadUpDisplay.hpp"
#include "presentation/GameScreenLayout.hpp"
#include "screens/StatsScreen.hpp"
#include "state/SaveFile.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game_tests {
namespace {

using state::SaveKey;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

using SaveEntries = std::vector<std::pair<SaveKey, std::string>>;

// A save file as a player might edit it: the values exactly as written, each under its section,
// for a player past the first visit of the statistics.
void writeSave(const testing_support::TempFolder& folder, SaveEntries entries) {
    entries.emplace_back(SaveKey::firstlaunch, "3");
    std::ofstream out(folder.path() / state::kSaveFileName);
    for (const std::string_view section : {"prefs", "fakemoney", "stats"}) {
        out << '[' << section << "]\n";
        for (const auto& [key, value] : entries)
            if (state::sectionOf(key) == section)
                out << state::nameOf(key) << '=' << value << '\n';
    }
}

// The text drawn in the last frame at the place of `room` on the line at `top`.
std::string textAt(const GameHost& game, const engine::FigureRoom& room, double top) {
    for (const platform::DrawCall& call : game.lastFrame())
        if (call.type == platform::DrawCall::Type::Text && call.x == room.x() && call.y == top &&
            call.role == room.role && call.align == room.align)
            return call.name;
    return "(nothing)";
}

// Every text the last frame drew in the place of `room`, on any line, within its characters.
void expectAllFit(const GameHost& game, const engine::FigureRoom& room) {
    for (const platform::DrawCall& call : game.lastFrame()) {
        if (call.type == platform::DrawCall::Type::Text && call.x == room.x() &&
            call.role == room.role && call.align == room.align) {
            EXPECT_LE(static_cast<int>(call.name.size()), room.characters) << call.name;
        }
    }
}

std::string meterFigure(const GameHost& game, const presentation::Meter& meter) {
    return textAt(game, meter.figure, meter.top + presentation::kGameScreenLayout.figureDrop);
}

TEST(Figures, TheBalanceMeterInCreditsAndInDollars) {
    const struct {
        const char* credit; // in dollars, at 25 cents a credit
        const char* credits;
        const char* dollars;
    } cases[] = {
        {"100", "400", "$100"},
        {"99.99", "400", "$99.99"},
        {"-0.75", "-3", "$-0.75"},
        {"1234567890.12", "4938271560", "$1.23 billion"},
        {"-98765432109.87", "-395061728439", "$-98.76B"},
        {"1e300", "4e300", "$1e300"},
        {"-1e300", "-4e300", "$-1e300"},
        // Four credits to the dollar: more credits than a double holds.
        {"1.797e308", "over 1.79e308", "$1.79e308"},
        {"-1.797e308", "<-1.79e308", "$-1.79e308"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.credit);
        testing_support::TempFolder folder;
        writeSave(folder, {{SaveKey::denom, "25"}, {SaveKey::credit, c.credit}});
        GameHost game(Seed{}, folder.string());
        game.start();
        game.enterGameScreen();
        EXPECT_EQ(meterFigure(game, presentation::kGameScreenLayout.credit), c.credits);
        game.press("OpenButtonLong");
        game.step();
        EXPECT_EQ(meterFigure(game, presentation::kGameScreenLayout.credit), c.dollars);
        expectAllFit(game, presentation::kGameScreenLayout.credit.figure);
    }
}

TEST(Figures, TheCountingMetersAndThePaytableAtAnyValue) {
    const struct {
        double value;
        const char* inSix;    // BET and PAID
        const char* inNine;   // MARKED
        const char* inTwelve; // HIT
    } cases[] = {
        {10, "10", "10", "10"},
        {200000, "200000", "200000", "200000"},
        {123456789, "123.4M", "123456789", "123456789"},
        {1e300, "1e300", "1e300", "1e300"},
        {-1.5e300, "-1e300", "-1.50e300", "-1.50e300"},
        {kInfinity, ">1e308", ">1.79e308", ">1.79e308"},
        {-kInfinity, "-OVER", "<-1.7e308", "<-1.79e308"},
        {std::nan(""), "---", "---", "---"},
    };
    GameHost game;
    game.startOnGameScreen();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inTwelve);
        state::GameState& s = game.state();
        s.bet = s.paid = s.numberspicked = s.hit = c.value;
        game.step();
        EXPECT_EQ(meterFigure(game, presentation::kGameScreenLayout.bet), c.inSix);
        EXPECT_EQ(meterFigure(game, presentation::kGameScreenLayout.paid), c.inSix);
        EXPECT_EQ(meterFigure(game, presentation::kGameScreenLayout.marked), c.inNine);
        EXPECT_EQ(meterFigure(game, presentation::kGameScreenLayout.hit), c.inTwelve);
        for (const presentation::Meter* meter :
             {&presentation::kGameScreenLayout.bet, &presentation::kGameScreenLayout.paid,
              &presentation::kGameScreenLayout.marked, &presentation::kGameScreenLayout.hit})
            EXPECT_LE(static_cast<int>(meterFigure(game, *meter).size()), meter->figure.characters);

        // The paytable's WIN column: the bet times every pay of ten spots.
        s.numberspicked = 10;
        game.step();
        expectAllFit(game, presentation::kGameScreenLayout.paytableWin);
    }

    // Ten spots at a bet of 1e300: the rows for 4 to 10 hits. The nearest double to 5000 times
    // 1e300 lies a little above 5e303, and so it reads.
    game.state().bet = 1e300;
    game.state().numberspicked = 10;
    game.step();
    std::vector<std::string> wins;
    for (const platform::DrawCall& call : game.lastFrame())
        if (call.type == platform::DrawCall::Type::Text &&
            call.x == presentation::kGameScreenLayout.paytableWin.x() && call.name != "WIN")
            wins.push_back(call.name);
    EXPECT_EQ(wins, (std::vector<std::string>{"1e300", "2e300", "7e300", "4.50e301", "5e302",
                                              "1.75e303", "5.00e303"}));
}

// The value drawn beside a statistics label: after a left-hand label and the balance's caption,
// before a right-hand label (which starts with a colon).
std::string statsCell(const std::vector<std::string>& texts, std::string_view label) {
    const auto at = std::find(texts.begin(), texts.end(), label);
    if (at == texts.end())
        return "(no " + std::string(label) + ")";
    if (label.starts_with(':'))
        return at == texts.begin() ? "(nothing)" : *(at - 1);
    return at + 1 == texts.end() ? "(nothing)" : *(at + 1);
}

TEST(Figures, TheStatisticsForEveryKindOfFigure) {
    const struct {
        SaveEntries record;
        const char* label;
        const char* shown;
    } cases[] = {
        // The balance, in the large font inside its plaque.
        {{{SaveKey::credit, "187.35"}}, "CURRENT CREDIT", "$187.35"},
        {{{SaveKey::credit, "123456789012.34"}}, "CURRENT CREDIT", "$123.4 billion"},
        {{{SaveKey::credit, "1e300"}}, "CURRENT CREDIT", "$1e300"},
        {{{SaveKey::credit, "-1e300"}}, "CURRENT CREDIT", "$-1e300"},
        {{{SaveKey::credit, "-1.797e308"}}, "CURRENT CREDIT", "$-1.79e308"},
        // Money in the left column and in the right.
        {{{SaveKey::ball2, "-1.5"}}, "2 SPOT W/L: ", "$-1.50"},
        {{{SaveKey::ball2, "1234567890123.45"}}, "2 SPOT W/L: ", "$1.23 trillion"},
        {{{SaveKey::overall, "1e300"}}, "WIN/LOSS:", "$1e300"},
        {{{SaveKey::bestwin, "-1e300"}}, "BEST JACKPOT:", "$-1e300"},
        {{{SaveKey::ball10, "1.797e308"}}, "10 SPOT W/L: ", "$1.79e308"},
        {{{SaveKey::bonuscredits, "36.5"}}, ":BONUS WINNINGS", "$36.50"},
        {{{SaveKey::bonuscredits, "-1.797e308"}}, ":BONUS WINNINGS", "$-1.79e308"},
        // Counts.
        {{{SaveKey::bonuslosses, "38"}}, ":BONUS LOSSES", "38"},
        {{{SaveKey::bonuslosses, "1e15"}}, ":BONUS LOSSES", "1000000000000000"},
        {{{SaveKey::bonus4, "12345678901234567"}}, ":BONUS WINS 4X", "1.23e16"},
        {{{SaveKey::bonus4, "1e300"}}, ":BONUS WINS 4X", "1e300"},
        {{{SaveKey::bonuslosses, "-1e300"}}, ":BONUS LOSSES", "-1e300"},
        // Percentages, also of records whose counts overflow when multiplied or added.
        {{{SaveKey::wins, "1"}, {SaveKey::losses, "2"}}, "WIN PERCENT:", "33.33%"},
        {{{SaveKey::wins, "1e307"}, {SaveKey::losses, "1e307"}}, "WIN PERCENT:", "50%"},
        {{{SaveKey::wins, "1e308"}, {SaveKey::losses, "1e308"}}, "WIN PERCENT:", "50%"},
        {{{SaveKey::wins, "1e300"}, {SaveKey::losses, "0"}}, "WIN PERCENT:", "100%"},
        {{{SaveKey::wins, "1"}, {SaveKey::losses, "-0.5"}}, "WIN PERCENT:", "200%"},
        {{{SaveKey::ball10games, "1e-300"}, {SaveKey::ball10h4, "1"}},
         ":MARK 10 HIT 4",
         "9.99e301%"},
        {{{SaveKey::ball10games, "1e-300"}, {SaveKey::ball10h5, "1e300"}},
         ":MARK 10 HIT 5",
         "over 1.79e308%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " " + c.shown);
        testing_support::TempFolder folder;
        writeSave(folder, c.record);
        GameHost game(Seed{}, folder.string());
        game.start();
        game.runtime().gotoScreen("StatsRoom");
        game.step(2);
        EXPECT_EQ(statsCell(game.textsDrawn(), c.label), c.shown);
        for (const engine::FigureRoom& room :
             {screens::kBalanceRoom, screens::kLeftValueRoom, screens::kRightValueRoom})
            expectAllFit(game, room);
    }
}

} // namespace
} // namespace game_tests
