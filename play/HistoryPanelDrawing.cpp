/*
 * Paints the history panel from the state it is given and keeps none of its own. The frame has to
 * be drawn first, since its shade and backing cover the whole panel; one of the two views then
 * goes on top. The Games view lists a page of games and passes the chosen one to drawGame for the
 * full account, while the Numbers view colours a grid of 80 cells by how often each number came.
 * Places come from the layout for the canvas's orientation, which the panel's press handling reads
 * as well, so what is drawn and what answers stay together.
 */
#include "play/HistoryPanelDrawing.hpp"

#include "assets/AssetNames.hpp"
#include "engine/NumberText.hpp"
#include "platform/Canvas.hpp"
#include "presentation/GameScreenLayout.hpp"
#include "state/DrawSeed.hpp"
#include "state/History.hpp"
#include "theme/Theme.hpp"

#include <algorithm>
#include <string>

namespace play {
namespace {

using platform::Align;
using platform::Canvas;
using platform::Color;
using platform::FontRole;

// The panel's places on the canvas in use.
const presentation::HistoryPanelLayout& layoutOn(const Canvas& canvas) {
    return presentation::historyPanelLayout(canvas.orientation());
}

constexpr Color kBallNumber{0x1B, 0x15, 0x30, 0xFF}; // as on the tube's balls
constexpr double kBallWidth = 44, kBallHeight = 40;  // sBall's frame

// The colour is taken by value, so the palette's own entry is not changed.
Color withAlpha(Color colour, std::uint8_t alpha) {
    colour.a = alpha;
    return colour;
}

// A rectangle's outline, `width` pixels inside its edge.
void outline(Canvas& canvas, double left, double top, double w, double h, double width,
             Color colour) {
    // The top and bottom bars take the full width and the side bars fit between them. No corner is
    // painted twice, which would show as a darker spot in a translucent colour. For a height of 40
    // and a width of 2, the sides are 36 tall.
    canvas.fillRect(left, top, w, width, colour);
    canvas.fillRect(left, top + h - width, w, width, colour);
    canvas.fillRect(left, top + width, width, h - 2 * width, colour);
    canvas.fillRect(left + w - width, top + width, width, h - 2 * width, colour);
}

// A small text button: outlined, or filled when `lit`.
void textButton(Canvas& canvas, const theme::Palette& palette, const char* text, double left,
                double top, double w, double h, bool lit, bool enabled = true) {
    // A disabled button is only dimmed here; the press handler makes its own test before acting.
    const Color edge = enabled ? palette.hud.label : withAlpha(palette.hud.label, 0x60);
    if (lit)
        canvas.fillRect(left, top, w, h, edge);
    else
        outline(canvas, left, top, w, h, 2, edge);
    canvas.drawText(text, FontRole::HudLabel, lit ? palette.hud.shadow : edge, Align::Centre,
                    left + w / 2, top + (h - 24) / 2);
}

// Texts are built by appending: GCC 12 warns wrongly of overlapping copies where a literal is
// put in front of a temporary string.
std::string prefixed(const char* prefix, const std::string& text) {
    std::string joined(prefix);
    joined += text;
    return joined;
}

std::string money(double dollars) { return prefixed("$", engine::numberText(dollars)); }

std::string numbersText(const std::vector<int>& numbers) {
    std::string text;
    for (const int number : numbers) {
        // The space goes before every number but the first, so none trails and an empty list gives
        // empty text.
        if (!text.empty())
            text += ' ';
        text += std::to_string(number);
    }
    return text;
}

// One line of the chosen game: a label in the label colour, its value after it.
void detailLine(Canvas& canvas, const theme::Palette& palette, double top, const char* label,
                const std::string& value, Color valueColour) {
    const presentation::HistoryPanelLayout& at = layoutOn(canvas);
    canvas.drawText(label, FontRole::HudLabel, palette.hud.label, Align::Left, at.detailLeft, top);
    canvas.drawText(value, FontRole::Standard, valueColour, Align::Left, at.detailLeft + 78,
                    top + 1);
}

// Lays out the chosen game from top to bottom: heading, seed and fingerprint, balls, legend, then
// the detail lines. The balls have their own top in the layout, and everything under them is
// placed from the legend, so moving the balls moves the rest along.
void drawGame(Canvas& canvas, const theme::Palette& palette, const state::PlayedGame& game) {
    const presentation::HistoryPanelLayout& at = layoutOn(canvas);
    const Color text = palette.hud.figure;
    canvas.drawText(prefixed("GAME ", std::to_string(game.number)), FontRole::SmallBanner,
                    palette.dialog.heading, Align::Left, at.detailLeft, at.detailTop);
    if (game.surge)
        canvas.drawText("SURGE x4", FontRole::SmallBanner, palette.hud.bonus, Align::Right,
                        at.detailRight, at.detailTop);
    const std::string fingerprint = state::fingerprintOf(game.seed);
    // The seed, and its fingerprint as the screen showed it before the game, in two halves.
    constexpr double kFineLine = 15, kAfterLabel = 62;
    const double seedTop = at.detailTop + 30;
    canvas.drawText("SEED", FontRole::Fine, palette.hud.label, Align::Left, at.detailLeft, seedTop);
    canvas.drawText(state::seedText(game.seed), FontRole::Fine, text, Align::Left,
                    at.detailLeft + kAfterLabel, seedTop);
    canvas.drawText("SHA-256", FontRole::Fine, palette.hud.label, Align::Left, at.detailLeft,
                    seedTop + kFineLine);
    canvas.drawText(fingerprint.substr(0, 32), FontRole::Fine, text, Align::Left,
                    at.detailLeft + kAfterLabel, seedTop + kFineLine);
    // A SHA-256 fingerprint is 64 hexadecimal digits, so this second half has 32, like the first,
    // and starts at the same left edge one fine line lower.
    canvas.drawText(fingerprint.substr(32), FontRole::Fine, text, Align::Left,
                    at.detailLeft + kAfterLabel, seedTop + 2 * kFineLine);

    // The twenty balls in draw order, ten a row: a hit underlined, the last ball framed.
    for (std::size_t i = 0; i < game.balls.size(); ++i) {
        const int ball = game.balls[i];
        // The remainder gives the column and the quotient the row: the ball at index 13 goes to
        // column 3 of the second row.
        const double x = at.detailLeft + static_cast<double>(i % 10) * at.ballSpacing;
        const double y = at.ballsTop + static_cast<double>(i / 10) * at.ballRowSpacing;
        const double w = kBallWidth * at.ballScale, h = kBallHeight * at.ballScale;
        // The frame reaches 3 pixels beyond the ball on each side and is drawn before it, so the
        // ball stays on top.
        if (i + 1 == game.balls.size())
            outline(canvas, x - 3, y - 3, w + 6, h + 6, 2, palette.hud.bonus);
        // Each ten numbers share a frame of the sprite: 1 to 10 use frame 0, 37 uses frame 3 and
        // 80 uses frame 7.
        canvas.drawSprite(assets::sprite::sBall, (ball - 1) / 10, x, y, {.scale = at.ballScale});
        canvas.drawText(std::to_string(ball), FontRole::HudLabel, kBallNumber, Align::Centre,
                        x + w / 2, y + 5);
        if (game.hit(ball))
            canvas.fillRect(x + 4, y + h + 1, w - 8, 3, palette.hud.label);
    }
    // The legend clears both rows of balls by 6 pixels. Its two samples repeat the colours of the
    // underline and the frame above, so a change to either mark belongs here too.
    const double legendTop = at.ballsTop + 2 * at.ballRowSpacing + 6;
    canvas.fillRect(at.detailLeft, legendTop + 6, 20, 3, palette.hud.label);
    canvas.drawText("A HIT", FontRole::Fine, text, Align::Left, at.detailLeft + 26, legendTop);
    outline(canvas, at.detailLeft + 90, legendTop, 18, 16, 2, palette.hud.bonus);
    canvas.drawText("THE LAST BALL (THE SURGE BALL)", FontRole::Fine, text, Align::Left,
                    at.detailLeft + 114, legendTop);

    // From here each line sits 28 pixels under the last. A line put in between needs its own step,
    // or it would overprint the next.
    double top = legendTop + 28;
    detailLine(canvas, palette, top, "MARKS", numbersText(game.marks), text);
    top += 28;
    detailLine(canvas, palette, top, "HITS",
               std::to_string(game.hits()) + " of " + std::to_string(game.spots()) + " spots",
               text);
    top += 28;
    // The denomination is in cents, and dividing by 100.0 keeps the fraction: 25 gives 0.25, so a
    // bet of 4 reads as 4 x 25¢ = $1. Whole-number division would make it 0.
    const double credit = game.denomination / 100.0;
    detailLine(canvas, palette, top, "BET",
               std::to_string(game.bet) + " x " + std::to_string(game.denomination) +
                   "\xC2\xA2 = " + money(game.bet * credit),
               text);
    top += 28;
    // The pay is kept in credits and turned into dollars by the game's own denomination, so old
    // games keep their worth after the player changes it: 20 credits at 25¢ are $5.
    detailLine(canvas, palette, top, "PAID",
               game.paid > 0
                   ? engine::numberText(game.paid) + " credits = " + money(game.paid * credit)
                   : std::string("nothing"),
               game.paid > 0 ? palette.hud.bonus : text);
    top += 28;
    // The Surge is tested first, which leaves the second text for a last ball that hit without
    // one.
    detailLine(canvas, palette, top, "SURGE",
               game.surge           ? std::string("the last ball hit: paid four times")
               : game.lastBallHit() ? std::string("the last ball hit, on no win")
                                    : std::string("the last ball missed"),
               text);
    if (game.granted)
        canvas.drawText("The $100 low-credit grant came before this game.", FontRole::Fine,
                        palette.hud.bonus, Align::Left, at.detailLeft, top + 28);
}

} // namespace

std::size_t historyPages(std::size_t games) {
    const auto rows = static_cast<std::size_t>(presentation::kHistoryPanelLayout.rowsPerPage);
    // Rounds up, so a part-filled page counts: with 8 rows, 17 games give (17 + 7) / 8 = 3 pages.
    // No games still give one page. The rows come from one fixed layout, so the arrangements need
    // the same number of rows a page for this count to match the list.
    return std::max<std::size_t>(1, (games + rows - 1) / rows);
}

void drawPanelFrame(Canvas& canvas, const theme::Palette& palette, bool numbersView) {
    const presentation::HistoryPanelLayout& at = layoutOn(canvas);
    canvas.fillRect(0, 0, 1024, 640, palette.dialog.messageShade);
    const double w = at.right - at.left, h = at.bottom - at.top;
    // The backing is nearly opaque, 242 of 255, and lets a trace of the board through. It comes
    // before the outline, which would otherwise be covered.
    canvas.fillRect(at.left, at.top, w, h, withAlpha(palette.hud.shadow, 0xF2));
    outline(canvas, at.left, at.top, w, h, 3, palette.hud.label);
    canvas.drawText("DRAW HISTORY", FontRole::SmallBanner, palette.dialog.heading, Align::Left,
                    at.listLeft, at.headingTop);
    textButton(canvas, palette, "GAMES", at.tabLefts[0], at.tabTop, at.tabWidth, at.tabHeight,
               !numbersView);
    textButton(canvas, palette, "NUMBERS", at.tabLefts[1], at.tabTop, at.tabWidth, at.tabHeight,
               numbersView);
    textButton(canvas, palette, "X", at.closeLeft, at.closeTop, at.closeSize, at.closeSize, false);
}

void drawGamesView(Canvas& canvas, const theme::Palette& palette, const state::History& history,
                   std::size_t page, std::size_t chosen) {
    const presentation::HistoryPanelLayout& at = layoutOn(canvas);
    const auto& games = history.games();
    // The empty case must leave here, because the code below subtracts 1 from the unsigned number
    // of games.
    if (games.empty()) {
        canvas.drawText("No game played yet.#Every game you play is kept here: its balls, your "
                        "marks,#the pay and the seed its draw was fixed by.",
                        FontRole::Standard, palette.hud.figure, Align::Centre,
                        (at.left + at.right) / 2, 260);
        return;
    }
    const auto rows = static_cast<std::size_t>(at.rowsPerPage);
    for (std::size_t row = 0; row < rows; ++row) {
        const std::size_t index = page * rows + row;
        if (index >= games.size())
            break;
        // Games are stored oldest first but listed newest first, so the index counts back from the
        // end. With 12 games and 5 rows a page, the top row of page 1 has index 5 and shows
        // games[6].
        const state::PlayedGame& game = games[games.size() - 1 - index];
        const double top = at.listTop + static_cast<double>(row) * at.rowHeight;
        // The highlight is drawn before the row's text, and stops 2 pixels short of the next row.
        if (index == chosen)
            canvas.fillRect(at.listLeft, top, at.listRight - at.listLeft, at.rowHeight - 2,
                            withAlpha(palette.hud.label, 0x50));
        const Color text = palette.hud.figure;
        // ('#' would break the line: the game's number stands alone in the label colour.)
        canvas.drawText(std::to_string(game.number), FontRole::HudLabel, palette.hud.label,
                        Align::Right, at.listLeft + 40, top + 2);
        canvas.drawText(std::to_string(game.spots()) + " SPOTS  " + std::to_string(game.hits()) +
                            " HITS",
                        FontRole::HudLabel, text, Align::Left, at.listLeft + 54, top + 2);
        canvas.drawText(game.paid > 0 ? prefixed("+", engine::numberText(game.paid))
                                      : std::string("-"),
                        FontRole::HudLabel, game.surge ? palette.hud.bonus : text, Align::Right,
                        at.listRight - 6, top + 2);
        // A Surge win: its pay in the bonus colour, and a stripe of it at the row's start.
        if (game.surge)
            canvas.fillRect(at.listLeft, top, 4, at.rowHeight - 2, palette.hud.bonus);
    }
    // The two buttons are enabled by the same page limits that the press handler checks, so a
    // dimmed button is one that does nothing.
    const std::size_t pages = historyPages(games.size());
    textButton(canvas, palette, "NEWER", at.pageButtonLefts[0], at.pageButtonTop,
               at.pageButtonWidth, at.pageButtonHeight, false, page > 0);
    textButton(canvas, palette, "OLDER", at.pageButtonLefts[1], at.pageButtonTop,
               at.pageButtonWidth, at.pageButtonHeight, false, page + 1 < pages);
    canvas.drawText(std::to_string(page + 1) + " / " + std::to_string(pages), FontRole::HudLabel,
                    palette.hud.figure, Align::Centre, (at.listLeft + at.listRight) / 2,
                    at.pageButtonTop + 3);
    // The choice is held to the oldest game, so an index past the end cannot read outside the
    // list.
    drawGame(canvas, palette, games[games.size() - 1 - std::min(chosen, games.size() - 1)]);
}

void drawNumbersView(Canvas& canvas, const theme::Palette& palette, const state::History& history) {
    const presentation::HistoryPanelLayout& at = layoutOn(canvas);
    // The counts are indexed by the number itself, so there are 81 entries and entry 0 is passed
    // over when looking for the largest.
    const std::array<int, 81> counts = history.drawCounts();
    // The floor of 1 prevents a division by zero while nothing has been drawn.
    const int most = std::max(1, *std::max_element(counts.begin() + 1, counts.end()));
    for (int k = 1; k <= 80; ++k) {
        // Ten numbers a row, counted from 0: 37 goes to column 6 of row 3.
        const double x = at.heatLeft + ((k - 1) % 10) * (at.heatCellWidth + at.heatCellGap);
        const double y = at.heatTop + ((k - 1) / 10) * (at.heatCellHeight + at.heatCellGap);
        const int count = counts[static_cast<std::size_t>(k)];
        // A faint cell lies under the heat, so a number that was never drawn still has a visible
        // place.
        canvas.fillRect(x, y, at.heatCellWidth, at.heatCellHeight,
                        withAlpha(palette.hud.figure, 0x18));
        // The alpha grows with the count in proportion to the most drawn number, which gets 230.
        // Multiplying before dividing keeps the whole-number result useful: 6 of at most 12 gives
        // 115, where 6 / 12 alone would give 0.
        canvas.fillRect(
            x, y, at.heatCellWidth, at.heatCellHeight,
            withAlpha(palette.hud.bonus, static_cast<std::uint8_t>(230 * count / most)));
        // Above half of the largest count the fill is strong enough to need dark text. With a
        // largest count of 12, 7 turns dark and 6 does not.
        const bool hot = count * 2 > most;
        canvas.drawText(std::to_string(k), FontRole::HudLabel,
                        hot ? palette.hud.shadow : palette.hud.figure, Align::Left, x + 6, y + 6);
        canvas.drawText(std::to_string(count), FontRole::Fine,
                        hot ? palette.hud.shadow : palette.hud.figure, Align::Right,
                        x + at.heatCellWidth - 5, y + 19);
    }
    const std::size_t games = history.games().size();
    // One game needs its own wording; every other count, 0 included, takes the plural.
    const std::string over =
        games == 1 ? "the last game" : prefixed("the last ", std::to_string(games)) + " games";
    canvas.drawText(
        "How often each number was drawn in " + over + " (each game draws 20 of the 80).",
        FontRole::Fine, palette.hud.figure, Align::Centre, (at.left + at.right) / 2, at.noteTop);
    canvas.drawText("Past draws do not predict future ones: every draw is new, and each#"
                    "number is as likely as any other in every game.",
                    FontRole::Standard, palette.dialog.heading, Align::Centre,
                    (at.left + at.right) / 2, at.noteTop + 22);
}

} // namespace play
