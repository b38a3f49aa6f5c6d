#include "play/HeadUpDisplay.hpp"

#include "engine/FigureText.hpp"
#include "engine/NumberText.hpp"
#include "platform/Canvas.hpp"
#include "play/Money.hpp"
#include "play/Paytable.hpp"
#include "state/GameState.hpp"
#include "theme/Theme.hpp"

#include <string>

namespace play {
namespace {

using platform::Align;
using platform::FontRole;

constexpr double kLeftColumnCentre = 102;
constexpr double kDenominationTop = 418;
constexpr double kPromptCentre = 532;
constexpr double kPromptTop = 306;
constexpr double kPanelLeft = 20;
constexpr double kPanelRight = 184;
static_assert(kPaytableWin.right == kPanelRight);
constexpr double kPanelHeadingTop = 158;
constexpr double kPanelFirstRowTop = 190;
constexpr double kPanelRowSpacing = 28;
constexpr double kBonusTop = 392;

struct BannerLine {
    const char* text;
    FontRole role;
    double top;
};
constexpr BannerLine kBanner[] = {
    {"SURGE WINS", FontRole::Banner, 6},
    {"PAY 4X!", FontRole::Banner, 50},
    {"WHEN LAST BALL DRAWN", FontRole::SmallBanner, 96},
    {"HITS A MARKED SPOT.", FontRole::SmallBanner, 120},
};

void drawPaytablePanel(platform::Canvas& canvas, const state::GameState& s,
                       const theme::HudPalette& colours) {
    canvas.drawText("HITS", FontRole::Standard, colours.label, Align::Left, kPanelLeft,
                    kPanelHeadingTop);
    canvas.drawText("WIN", FontRole::Standard, colours.label, Align::Right, kPanelRight,
                    kPanelHeadingTop);
    // Only the game sets the marks, to 0..10; any other count has no paytable rows.
    const double marked = s.numberspicked;
    const int spots = marked >= 0 && marked <= kMaxSpots ? static_cast<int>(marked) : 0;
    const int first = leastWinningHits(spots);
    if (first == 0)
        return;
    for (int hits = first; hits <= spots; ++hits) {
        const double top = kPanelFirstRowTop + kPanelRowSpacing * (hits - first);
        canvas.drawText(engine::numberText(hits), FontRole::Standard, colours.panelText,
                        Align::Left, kPanelLeft, top);
        canvas.drawText(engine::numberFigure(s.bet * pay(spots, hits), kPaytableWin.characters),
                        kPaytableWin.role, colours.panelText, kPaytableWin.align, kPaytableWin.x(),
                        top);
    }
}

void drawBanner(platform::Canvas& canvas, const theme::HudPalette& colours) {
    for (const bool shadow : {true, false}) {
        const double offset = shadow ? 1 : 0;
        for (const BannerLine& line : kBanner) {
            const platform::Color colour = shadow                          ? colours.shadow
                                           : line.role == FontRole::Banner ? colours.banner
                                                                           : colours.bannerSmall;
            canvas.drawText(line.text, line.role, colour, Align::Centre, kLeftColumnCentre + offset,
                            line.top + offset);
        }
    }
}

} // namespace

void drawHeadUpDisplay(platform::Canvas& canvas, const state::GameState& s) {
    const theme::HudPalette& colours = theme::byStoredValue(s.theme).palette.hud;

    // The labels, then the denomination, then the figures.
    for (const Meter* meter : {&kBetMeter, &kPaidMeter, &kCreditMeter, &kMarkedMeter, &kHitMeter})
        canvas.drawText(meter->label, FontRole::HudLabel, colours.label, Align::Left,
                        meter->labelLeft, meter->top);
    canvas.drawText(std::to_string(playedDenomination(s.denom)) + "\xC2\xA2", FontRole::Large,
                    colours.denomination, Align::Centre, kLeftColumnCentre, kDenominationTop);
    const auto figure = [&](const Meter& meter, const std::string& text) {
        canvas.drawText(text, meter.figure.role, colours.figure, meter.figure.align,
                        meter.figure.x(), meter.top + kFigureDrop);
    };
    const auto number = [](const Meter& meter, double value) {
        return engine::numberFigure(value, meter.figure.characters);
    };
    figure(kBetMeter, number(kBetMeter, s.bet));
    figure(kPaidMeter, number(kPaidMeter, s.paid));
    figure(kMarkedMeter, number(kMarkedMeter, s.numberspicked));
    figure(kHitMeter, number(kHitMeter, s.hit));
    figure(kCreditMeter, s.showcredits == 1
                             ? number(kCreditMeter, s.credits)
                             : engine::dollarFigure(s.credit, kCreditMeter.figure.characters));

    if (s.ispicking == 0)
        canvas.drawText(s.session == 0 ? kFirstPrompt : kLaterPrompt, FontRole::Standard,
                        colours.prompt, Align::Centre, kPromptCentre, kPromptTop);

    drawPaytablePanel(canvas, s, colours);

    if (s.egg1 == 4)
        canvas.drawText("BONUS x" + engine::numberText(s.egg1), FontRole::Standard, colours.bonus,
                        Align::Centre, kLeftColumnCentre, kBonusTop);

    drawBanner(canvas, colours);
}

} // namespace play
