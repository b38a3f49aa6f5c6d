#include "play/OddsPanel.hpp"

#include "assets/AssetNames.hpp"
#include "engine/NumberText.hpp"
#include "engine/Runtime.hpp"
#include "platform/Audio.hpp"
#include "platform/Canvas.hpp"
#include "platform/PressWord.hpp"
#include "play/Kinds.hpp"
#include "play/OddsFigures.hpp"
#include "play/Paytable.hpp"
#include "play/Round.hpp"
#include "presentation/GameScreenLayout.hpp"
#include "state/GameState.hpp"
#include "theme/Theme.hpp"

#include <string>
#include <utility>

namespace play {
namespace {

using platform::Align;
using platform::FontRole;

// Places from the panel's centre.
constexpr double kHalfWidth = 230;
constexpr double kHalfHeight = 220;
constexpr double kHeadingTop = -198;
constexpr double kBetLineTop = -166;
constexpr double kColumnsTop = -138;
constexpr double kFirstRowTop = -112;
constexpr double kRowSpacing = 26;
constexpr double kHitsLeft = -190;
constexpr double kPaysRight = -70;
constexpr double kSurgePaysRight = 45;
constexpr double kChanceRight = 195;
constexpr double kSummaryTop = 88; // under the rule at +80
constexpr double kSummarySpacing = 22;
constexpr double kMarkMoreTop = -60;
constexpr double kCloseY = 176;
constexpr double kCloseHalfWidth = 80;
constexpr double kCloseHalfHeight = 28;
constexpr double kCloseCaptionDrop = -13;

} // namespace

PaytablePanel::PaytablePanel(Round& round)
    : engine::Entity(engine::Kind(kind::kPayoutBox)), round_(round) {
    setSprite(assets::sprite::sPayoutBox);
    setAnimationSpeed(0);
}

bool PaytablePanel::opensOdds() const {
    const Phase phase = round_.phase();
    // Not behind a panel that holds the screen (this one, the chooser, the history).
    return phase != Phase::Drawing && phase != Phase::QuickPicking && runtime().holder() == nullptr;
}

void PaytablePanel::onPress() {
    if (!opensOdds())
        return;
    audio().play(assets::sound::MenuSelect);
    const presentation::Point at =
        presentation::gameScreenLayout(runtime().orientation()).oddsPanel;
    runtime().create(kind::kOddsPanel, at.x, at.y);
}

std::string PaytablePanel::hint() const {
    return std::string(platform::pressWord(runtime().services().input)) + " FOR ODDS";
}

void PaytablePanel::onDraw(platform::Canvas& canvas) {
    engine::Entity::onDraw(canvas);
    const presentation::GameScreenLayout& at = presentation::gameScreenLayout(canvas.orientation());
    const state::GameState& s = state();
    const double marked = s.numberspicked;
    const int spots = marked >= 0 && marked <= kMaxSpots ? static_cast<int>(marked) : 0;
    const int first = leastWinningHits(spots);
    const int rows = first == 0 ? 0 : spots - first + 1;
    const double rowsEnd = at.panelFirstRowTop + at.panelRowSpacing * rows;
    if (rowsEnd > at.panelHintTop || !opensOdds())
        return;
    canvas.drawText(hint(), FontRole::HudLabel, theme::byStoredValue(s.theme).palette.hud.label,
                    Align::Centre, at.leftColumnCentre, at.panelHintTop);
}

OddsPanel::OddsPanel() : engine::Entity(engine::Kind(kind::kOddsPanel)) {
    setAnimationSpeed(0);
    setDepth(kDepth);
}

void OddsPanel::onReorient() {
    const presentation::Point at =
        presentation::gameScreenLayout(runtime().orientation()).oddsPanel;
    setPosition(at.x, at.y);
}

void OddsPanel::onCreate() {
    runtime().hold(*this);
    setSprite(theme::byStoredValue(state().theme).panels.odds);
}

engine::Box OddsPanel::closeBox() const {
    return {x() - kCloseHalfWidth, y() + kCloseY - kCloseHalfHeight, x() + kCloseHalfWidth,
            y() + kCloseY + kCloseHalfHeight};
}

void OddsPanel::onHeldPress(double pressX, double pressY) {
    const engine::Box panel{x() - kHalfWidth, y() - kHalfHeight, x() + kHalfWidth,
                            y() + kHalfHeight};
    const bool onClose = closeBox().contains(pressX, pressY);
    if (panel.contains(pressX, pressY) && !onClose)
        return;
    if (onClose)
        audio().play(assets::sound::MenuSelect);
    destroy();
}

void OddsPanel::onDraw(platform::Canvas& canvas) {
    engine::Entity::onDraw(canvas);
    const state::GameState& s = state();
    const theme::Theme& look = theme::byStoredValue(s.theme);
    const theme::DialogPalette& ink = look.palette.dialog;
    const auto text = [&](const std::string& line, FontRole role, platform::Color colour,
                          Align align, double dx, double dy) {
        canvas.drawText(line, role, colour, align, x() + dx, y() + dy);
    };
    const double marked = s.numberspicked;
    const int spots = marked >= 2 && marked <= 10 ? static_cast<int>(marked) : 0;
    if (spots == 0) {
        text("THE ODDS", FontRole::Dialog, ink.heading, Align::Centre, 0, kHeadingTop);
        text(kMarkMore, FontRole::Dialog, ink.text, Align::Centre, 0, kMarkMoreTop);
    } else {
        const SpotFigures figures = spotFigures(spots);
        const double bet = s.bet >= 1 ? s.bet : 1;
        text("THE ODDS WITH " + std::to_string(spots) + " SPOTS MARKED", FontRole::Dialog,
             ink.heading, Align::Centre, 0, kHeadingTop);
        text("pays in credits at a bet of " + engine::numberText(bet) +
                 (bet == 1 ? " credit" : " credits"),
             FontRole::Standard, ink.text, Align::Centre, 0, kBetLineTop);
        const platform::Color label = look.palette.hud.label;
        text("HITS", FontRole::Standard, label, Align::Left, kHitsLeft, kColumnsTop);
        text("PAYS", FontRole::Standard, label, Align::Right, kPaysRight, kColumnsTop);
        text("SURGE", FontRole::Standard, label, Align::Right, kSurgePaysRight, kColumnsTop);
        text("CHANCE", FontRole::Standard, label, Align::Right, kChanceRight, kColumnsTop);
        double top = kFirstRowTop;
        for (const WinningRow& row : figures.wins) {
            text(std::to_string(row.hits), FontRole::Standard, ink.text, Align::Left, kHitsLeft,
                 top);
            text(engine::numberText(bet * gamePay(spots, row.hits, false)), FontRole::Standard,
                 ink.text, Align::Right, kPaysRight, top);
            text(engine::numberText(bet * gamePay(spots, row.hits, true)), FontRole::Standard,
                 ink.text, Align::Right, kSurgePaysRight, top);
            text(oneIn(row.chance), FontRole::Standard, ink.text, Align::Right, kChanceRight, top);
            top += kRowSpacing;
        }
        const std::pair<const char*, std::string> returns[] = {
            {"Return to player with the Surge", percent(figures.odds.returnToPlayer)},
            {"Return to player, the paytable alone", percent(figures.odds.returnWithoutSurge)},
        };
        top = kSummaryTop;
        for (const auto& [line, figure] : returns) {
            text(line, FontRole::Standard, ink.text, Align::Left, kHitsLeft, top);
            text(figure, FontRole::Standard, ink.heading, Align::Right, kChanceRight, top);
            top += kSummarySpacing;
        }
        text("Any win " + oneIn(figures.odds.winChance) + ", a Surge win " +
                 oneIn(figures.odds.surgeWinChance),
             FontRole::Standard, ink.text, Align::Centre, 0, top);
    }
    const engine::Box close = closeBox();
    canvas.drawSprite(assets::sprite::sDialogButton, 0, x(), (close.top + close.bottom) / 2);
    canvas.drawText("CLOSE", FontRole::Dialog, ink.caption, Align::Centre, x(),
                    y() + kCloseY + kCloseCaptionDrop);
}

} // namespace play
