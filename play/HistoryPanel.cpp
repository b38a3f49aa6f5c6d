/*
 * Keeps what the history panel is showing (view, page and chosen game) and turns presses into
 * changes of it. onCreate takes hold of the screen, onHeldPress updates the three fields or closes
 * the panel, and onDraw passes them to the drawing functions. The games are read through the round
 * at each use, so no copy can go stale.
 */
#include "play/HistoryPanel.hpp"

#include "assets/AssetNames.hpp"
#include "engine/Runtime.hpp"
#include "platform/Audio.hpp"
#include "play/HistoryPanelDrawing.hpp"
#include "play/Round.hpp"
#include "presentation/GameScreenLayout.hpp"
#include "state/GameState.hpp"
#include "state/History.hpp"
#include "theme/Theme.hpp"

namespace play {
namespace {

// The right and bottom edges are outside, so a press on a shared edge belongs to one area only.
bool inside(double x, double y, double left, double top, double width, double height) {
    return x >= left && x < left + width && y >= top && y < top + height;
}

// The panel is drawn in front of everything on the screen but the message box.
constexpr int kFrontDepth = -1000;

} // namespace

HistoryPanel::HistoryPanel(Round& round)
    : engine::Entity(engine::Kind(kind::kHistoryPanel)), round_(round) {}

void HistoryPanel::onCreate() {
    setDepth(kFrontDepth);
    runtime().hold(*this);
}

const state::History& HistoryPanel::history() const { return round_.history(); }

std::size_t HistoryPanel::gameCount() const { return history().games().size(); }

std::size_t HistoryPanel::pageCount() const { return historyPages(gameCount()); }

void HistoryPanel::clicked() { audio().play(assets::sound::MenuSelect); }

void HistoryPanel::close() {
    clicked();
    destroy();
}

void HistoryPanel::onBack() { close(); }

// The areas are tried in order and a press has at most one effect. Closing comes first, then the
// tabs; the page buttons and the list answer only in the Games view with at least one game.
void HistoryPanel::onHeldPress(double x, double y) {
    const presentation::HistoryPanelLayout& at =
        presentation::historyPanelLayout(runtime().orientation());
    if (!inside(x, y, at.left, at.top, at.right - at.left, at.bottom - at.top) ||
        inside(x, y, at.closeLeft, at.closeTop, at.closeSize, at.closeSize)) {
        close();
        return;
    }
    for (const View tab : {View::Games, View::Numbers}) {
        const double left = at.tabLefts[tab == View::Games ? 0 : 1];
        if (inside(x, y, left, at.tabTop, at.tabWidth, at.tabHeight) && view_ != tab) {
            clicked();
            view_ = tab;
            return;
        }
    }
    if (view_ != View::Games || gameCount() == 0)
        return;
    const auto rows = static_cast<std::size_t>(at.rowsPerPage);
    const auto turnTo = [&](std::size_t page) {
        clicked();
        page_ = page;
        // A turn of the page chooses its first game, so the game in full is one of those listed:
        // page 2 of 8 rows gives 16.
        chosen_ = page_ * rows;
    };
    if (inside(x, y, at.pageButtonLefts[0], at.pageButtonTop, at.pageButtonWidth,
               at.pageButtonHeight) &&
        page_ > 0) {
        // The page is unsigned, so the test for a page above 0 must come before this subtraction.
        turnTo(page_ - 1);
        return;
    }
    if (inside(x, y, at.pageButtonLefts[1], at.pageButtonTop, at.pageButtonWidth,
               at.pageButtonHeight) &&
        page_ + 1 < pageCount()) {
        turnTo(page_ + 1);
        return;
    }
    if (!inside(x, y, at.listLeft, at.listTop, at.listRight - at.listLeft,
                at.rowHeight * at.rowsPerPage))
        return;
    // The list test above keeps the quotient within the page's rows. With rows 30 high and 8 a
    // page, a press 75 below the list's top on page 1 gives 8 + 2 = 10.
    const std::size_t index =
        page_ * rows + static_cast<std::size_t>((y - at.listTop) / at.rowHeight);
    // The last page may be partly empty; a press below its final game does nothing.
    if (index < gameCount() && index != chosen_) {
        clicked();
        chosen_ = index;
    }
}

void HistoryPanel::onDraw(platform::Canvas& canvas) {
    const theme::Palette& palette = theme::byStoredValue(state().theme).palette;
    drawPanelFrame(canvas, palette, view_ == View::Numbers);
    if (view_ == View::Games)
        drawGamesView(canvas, palette, history(), page_, chosen_);
    else
        drawNumbersView(canvas, palette, history());
}

} // namespace play
