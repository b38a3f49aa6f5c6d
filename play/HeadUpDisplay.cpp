#include "play/HeadUpDisplay.hpp"

#include "engine/NumberText.hpp"
#include "platform/Canvas.hpp"
#include "play/Money.hpp"
#include "play/Paytable.hpp"
#include "play/Theme.hpp"
#include "state/GameState.hpp"

#include <string>

namespace play {
namespace {

using platform::Align;
using platform::FontRole;

// One labelled meter: the label at its left edge, the figure right-aligned at its right end.
struct Meter {
    const char* label;
    double left;
    double right;
    double top;
};

constexpr Meter kBet{"BET", 210, 330, 604};
constexpr Meter kPaid{"PAID", 338, 458, 604};
constexpr Meter kCredit{"CREDIT", 466, 714, 604};
constexpr Meter kMarked{"MARKED", 8, 196, 478};
constexpr Meter kHit{"HIT", 8, 196, 510};
constexpr double kLabelInset = 8;
constexpr double kFigureInset = 8;
constexpr double kFigureDrop = 1; // the figures' font sits a pixel lower than the labels'

constexpr double kLeftColumnCentre = 102;
constexpr double kDenominationTop = 418;
constexpr double kPromptCentre = 532;
constexpr double kPromptTop = 306;
constexpr double kPanelLeft = 20;
constexpr double kPanelRight = 184;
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
                       const HudColours& colours) {
    canvas.drawText("HITS", FontRole::Standard, colours.label, Align::Left, kPanelLeft,
                    kPanelHeadingTop);
    canvas.drawText("WIN", FontRole::Standard, colours.label, Align::Right, kPanelRight,
                    kPanelHeadingTop);
    const int spots = static_cast<int>(s.numberspicked);
    const int first = leastWinningHits(spots);
    if (first == 0)
        return;
    for (int hits = first; hits <= spots; ++hits) {
        const double top = kPanelFirstRowTop + kPanelRowSpacing * (hits - first);
        canvas.drawText(engine::numberText(hits), FontRole::Standard, colours.panelText,
                        Align::Left, kPanelLeft, top);
        canvas.drawText(engine::numberText(s.bet * pay(spots, hits)), FontRole::Standard,
                        colours.panelText, Align::Right, kPanelRight, top);
    }
}

void drawBanner(platform::Canvas& canvas, const HudColours& colours) {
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
    const HudColours& colours = hudColours(s.theme);

    // The labels, then the denomination, then the figures.
    for (const Meter* meter : {&kBet, &kPaid, &kCredit, &kMarked, &kHit})
        canvas.drawText(meter->label, FontRole::HudLabel, colours.label, Align::Left,
                        meter->left + kLabelInset, meter->top);
    canvas.drawText(std::to_string(playedDenomination(s.denom)) + "\xC2\xA2", FontRole::Large,
                    colours.denomination, Align::Centre, kLeftColumnCentre, kDenominationTop);
    const auto figure = [&](const Meter& meter, const std::string& text) {
        canvas.drawText(text, FontRole::Standard, colours.figure, Align::Right,
                        meter.right - kFigureInset, meter.top + kFigureDrop);
    };
    figure(kBet, engine::numberText(s.bet));
    figure(kPaid, engine::numberText(s.paid));
    figure(kMarked, engine::numberText(s.numberspicked));
    figure(kHit, engine::numberText(s.hit));
    figure(kCredit,
           s.showcredits == 1 ? engine::numberText(s.credits) : engine::dollarText(s.credit));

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
