/*
 * Paints the game screen's meters, prompt, paytable and banner from the GameState, and writes to
 * nothing but the text cache handed in. Each frame, drawHeadUpDisplay chooses the theme's colours
 * and the arrangement for the canvas's orientation, then paints labels, figures, prompt, paytable
 * panel, bonus notice and banner in that order, so later items lie over earlier ones. Figures pass
 * through HudTexts, where a slot belongs to one figure and its formatter runs only when the number
 * differs from the one kept. While a win counts up, PAID and CREDIT are worked out from the
 * WinShow instead of taken straight from the state.
 */
#include "play/HeadUpDisplay.hpp"

#include "engine/FigureText.hpp"
#include "engine/NumberText.hpp"
#include "platform/Canvas.hpp"
#include "play/Money.hpp"
#include "play/Paytable.hpp"
#include "play/Round.hpp"
#include "presentation/GameScreenLayout.hpp"
#include "presentation/WinShow.hpp"
#include "state/GameState.hpp"
#include "theme/Theme.hpp"

#include <cstdint>
#include <iterator>
#include <string>

namespace play {
namespace {

using platform::Align;
using platform::FontRole;

using presentation::Meter;

// The role sets more than the font: drawBanner also picks the line's colour by it.
struct BannerLine {
    const char* text;
    FontRole role;
};
constexpr BannerLine kBanner[] = {
    {"SURGE WINS", FontRole::Banner},
    {"PAY 4X!", FontRole::Banner},
    {"WHEN LAST BALL DRAWN", FontRole::SmallBanner},
    {"HITS A MARKED SPOT.", FontRole::SmallBanner},
};
// drawBanner uses one index for both the line and its top, so a line added without a top must fail
// to compile.
static_assert(std::size(kBanner) == presentation::kGameScreenLayout.bannerTops.size());

// The light behind a paytable row: the row of the hits so far while the balls come, the row that
// paid once a game has won.
constexpr std::uint8_t kReachedRowAlpha = 0x30;
constexpr std::uint8_t kWonRowAlpha = 0x70;

// The arrangement of the canvas in use.
const presentation::GameScreenLayout& layoutOf(const platform::Canvas& canvas) {
    return presentation::gameScreenLayout(canvas.orientation());
}

// Call this before the row's text is drawn, or the light would tint the text. The bar starts 8
// pixels left of the panel and ends 6 past its right edge (14 - 8). It is 2 pixels shorter than
// the row spacing, which keeps neighbouring rows apart.
void lightRow(platform::Canvas& canvas, const theme::HudPalette& colours, double top, bool won) {
    const presentation::GameScreenLayout& at = layoutOf(canvas);
    platform::Color light = colours.banner;
    light.a = won ? kWonRowAlpha : kReachedRowAlpha;
    canvas.fillRect(at.panelLeft - 8, top - 3, at.panelRight - at.panelLeft + 14,
                    at.panelRowSpacing - 2, light);
}

void drawPaytablePanel(platform::Canvas& canvas, HudTexts& texts, const state::GameState& s,
                       const theme::HudPalette& colours, Phase phase) {
    const presentation::GameScreenLayout& at = layoutOf(canvas);
    canvas.drawText("HITS", FontRole::Standard, colours.label, Align::Left, at.panelLeft,
                    at.panelHeadingTop);
    canvas.drawText("WIN", FontRole::Standard, colours.label, Align::Right, at.panelRight,
                    at.panelHeadingTop);
    // Only the game sets the marks, to 0..10; any other count has no paytable rows.
    const double marked = s.numberspicked;
    // The range is tested while the count is still a double, so the cast only sees values that fit
    // an int.
    const int spots = marked >= 0 && marked <= kMaxSpots ? static_cast<int>(marked) : 0;
    const int first = leastWinningHits(spots);
    // A zero means there are no rows to list; the HITS and WIN headings stay.
    if (first == 0)
        return;
    const bool won = phase == Phase::Result && s.paid > 0;
    for (int hits = first; hits <= spots; ++hits) {
        // Rows run downward from the least winning hits: if that is 3, the row for 5 hits sits two
        // spacings below the first.
        const double top = at.panelFirstRowTop + at.panelRowSpacing * (hits - first);
        if (s.hit == hits && (won || phase == Phase::Drawing))
            lightRow(canvas, colours, top, won);
        // Slots are offset by the hits and not by the row's place. Hits of 0 to 10 fit the 11
        // slots kept for each column.
        const auto row = static_cast<std::size_t>(hits);
        canvas.drawText(texts.text(HudTexts::kFirstRowHits + row, hits, engine::numberText),
                        FontRole::Standard, colours.panelText, Align::Left, at.panelLeft, top);
        canvas.drawText(texts.text(HudTexts::kFirstRowWin + row, s.bet * pay(spots, hits),
                                   [&at](double win) {
                                       return engine::numberFigure(win, at.paytableWin.characters);
                                   }),
                        at.paytableWin.role, colours.panelText, at.paytableWin.align,
                        at.paytableWin.x(), top);
    }
}

void drawBanner(platform::Canvas& canvas, const theme::HudPalette& colours) {
    const presentation::GameScreenLayout& at = layoutOf(canvas);
    // The shadow pass covers all the lines before the coloured pass begins, so no shadow falls on
    // a neighbouring line's face.
    for (const bool shadow : {true, false}) {
        const double offset = shadow ? 1 : 0;
        for (std::size_t i = 0; i < std::size(kBanner); ++i) {
            const BannerLine& line = kBanner[i];
            const platform::Color colour = shadow                          ? colours.shadow
                                           : line.role == FontRole::Banner ? colours.banner
                                                                           : colours.bannerSmall;
            canvas.drawText(line.text, line.role, colour, Align::Centre,
                            at.leftColumnCentre + offset, at.bannerTops[i] + offset);
        }
    }
}

} // namespace

void drawHeadUpDisplay(platform::Canvas& canvas, HudTexts& texts, const state::GameState& s,
                       Phase phase, const presentation::WinShow* win) {
    const theme::HudPalette& colours = theme::byStoredValue(s.theme).palette.hud;
    const presentation::GameScreenLayout& at = layoutOf(canvas);

    // The labels, then the denomination, then the figures.
    for (const Meter* meter : {&at.bet, &at.paid, &at.credit, &at.marked, &at.hit})
        canvas.drawText(meter->label, FontRole::HudLabel, colours.label, Align::Left,
                        meter->labelLeft, meter->top);
    // The slot compares the stored denomination, while the text shows what playedDenomination
    // makes of it. The two escaped bytes are the cent sign in UTF-8.
    canvas.drawText(texts.text(HudTexts::kDenomination, s.denom,
                               [](double denom) {
                                   return std::to_string(playedDenomination(denom)) + "\xC2\xA2";
                               }),
                    FontRole::Large, colours.denomination, Align::Centre, at.denominationCentre,
                    at.denominationTop);
    const auto figure = [&](const Meter& meter, const std::string& text) {
        canvas.drawText(text, meter.figure.role, colours.figure, meter.figure.align,
                        meter.figure.x(), meter.top + at.figureDrop);
    };
    // The reference points into the slot and its text changes at that slot's next rewrite, so it
    // is used at once and not kept.
    const auto number = [&](HudTexts::Slot slot, const Meter& meter,
                            double value) -> const std::string& {
        return texts.text(slot, value, [&](double shown) {
            return engine::numberFigure(shown, meter.figure.characters);
        });
    };
    figure(at.bet, number(HudTexts::kBet, at.bet, s.bet));
    // While a win counts up, the meters show the part of it counted so far.
    const bool counting = win != nullptr && win->counting() && win->paid() == s.paid;
    // Matching the show's pay with the state's keeps a show of some other amount from altering the
    // meters.
    const double paidShown = counting ? win->shownPaid() : s.paid;
    // The state's credit already holds the whole win, so the part not yet counted is taken off.
    // With 20 credits paid, 5 counted and 0.25 a credit, 15 * 0.25 = 3.75 is held back, and a
    // credit of 103.75 shows as 100.00.
    const double creditShown =
        counting ? wholeCents(s.credit - wholeCents((s.paid - paidShown) * s.denom2)) : s.credit;
    figure(at.paid, number(HudTexts::kPaid, at.paid, paidShown));
    figure(at.marked, number(HudTexts::kMarked, at.marked, s.numberspicked));
    figure(at.hit, number(HudTexts::kHit, at.hit, s.hit));
    // Credits and dollars have separate slots, because an equal number in the other unit would
    // otherwise bring back text in the wrong format. Credits are converted from the reduced
    // balance only during a count; at other times the stored figure is shown.
    figure(at.credit, s.showcredits == 1
                          ? number(HudTexts::kCredits, at.credit,
                                   counting ? creditsFor(creditShown, s.denom2) : s.credits)
                          : texts.text(HudTexts::kDollars, creditShown, [&](double dollars) {
                                return engine::dollarFigure(dollars, at.credit.figure.characters);
                            }));

    if (phase != Phase::Drawing)
        canvas.drawText(s.session == 0 ? kFirstPrompt : kLaterPrompt, FontRole::Standard,
                        colours.prompt, Align::Centre, at.promptCentre, at.promptTop);

    drawPaytablePanel(canvas, texts, s, colours, phase);

    // Only the value 4 brings up the notice, which then reads BONUS x4.
    if (s.egg1 == 4)
        canvas.drawText(texts.text(HudTexts::kBonus, s.egg1,
                                   [](double egg) { return "BONUS x" + engine::numberText(egg); }),
                        FontRole::Standard, colours.bonus, Align::Centre, at.bonusCentre,
                        at.bonusTop);

    drawBanner(canvas, colours);
}

} // namespace play
