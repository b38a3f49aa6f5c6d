// Where everything stands on the game screen ClassicRoom, in logical pixels: the one place its
// arrangement is written. The board and the tube follow the game's own geometry; the rest is
// the screen's design.
#pragma once

#include "engine/FigureText.hpp"
#include "platform/Canvas.hpp"

#include <array>

namespace presentation {

struct Point {
    double x = 0;
    double y = 0;
};

inline constexpr int kBoardNumbers = 80;

// The board position of number k (1..80): ten to a row, eight rows, the lower half (41..80)
// 35 pixels further down. Number 1 is at (210, 100), 40 at (795, 250), 41 at (210, 335).
constexpr Point boardPosition(int k) {
    const int column = (k - 1) % 10;
    const int row = (k - 1) / 10;
    return {210.0 + 65.0 * column, 100.0 + 50.0 * row + (k >= 41 ? 35.0 : 0.0)};
}

// The ball tube: falling balls enter at the top of one of two columns, or of the middle for the
// 19th ball, and come to rest on the stack top, which rises one row for every two balls landed.
inline constexpr Point kStackTopRest{760, 540};
inline constexpr double kLeftColumnX = 870;
inline constexpr double kRightColumnX = 915;
inline constexpr double kMiddleX = 892;
inline constexpr double kBallEntryY = 0;
inline constexpr double kFallPerFrame = 8;
inline constexpr double kRowHeight = 40;
inline constexpr Point kBigBall{760, 5};

// The Surge flash at the top of the screen, and the end-of-game marker beside the big ball, on its
// upper left rim and clear of its number.
inline constexpr Point kBonusFlash{430, -3};
inline constexpr Point kCrown{730, 0};

// A win's banner, by its centre: it opens over the board's middle strip (between the tiles of the
// fourth and fifth rows, y 296..335) and settles at the strip's left end, x 212..384, clear of
// the prompt centred at 532.
inline constexpr Point kWinBanner{532, 316};
inline constexpr Point kWinBannerSettled{298, 316};
// A jackpot's coins fall across the board, x 215..850, and are gone past y 560.
inline constexpr double kCoinsLeft = 215;
inline constexpr double kCoinsRight = 850;
inline constexpr double kCoinsGone = 560;

// One labelled meter on its panel: the label left-aligned at `labelLeft`, the figure
// right-aligned in its room, which starts past the label (and past the unit sign of the balance
// button under CREDIT).
struct Meter {
    const char* label;
    double labelLeft;
    double top;
    engine::FigureRoom figure;
};

constexpr engine::FigureRoom meterRoom(double left, double right, int characters) {
    return {platform::FontRole::Meter, platform::Align::Right, left, right, characters};
}

constexpr engine::FigureRoom standardRoom(double left, double right, int characters) {
    return {platform::FontRole::Standard, platform::Align::Right, left, right, characters};
}

// The controls, the meters and the display around the board.
struct GameScreenLayout {
    // Controls and props, at their sprites' origins.
    Point payoutBox{8, 148};
    Point ballDropper{860, 0};
    Point erase{210, 548};
    Point quickPick{338, 548};
    Point betOne{466, 548};
    Point betMax{594, 548};
    Point start{722, 548};
    Point speed{8, 548};
    Point home{8, 596};
    Point creditButton{466, 596}; // the CREDIT meter's panel, which switches the balance's unit
    Point autoControl{861, 556};  // AUTO / SKIP / STOP, in the box under the tube
    Point tubeArea{860, 0};       // the tube, where a press during a draw shows the result
    // The panels over the board, by their centres: autoplay's chooser over its lower right, the
    // odds over its middle.
    Point autoChooser{600, 392};
    Point oddsPanel{532, 318};

    // The meters' panels span 210-330, 338-458 and 466-714 on the bottom line and 8-196 in the
    // left column; labels and figures stand 8 pixels inside them.
    Meter bet{"BET", 218, 607, meterRoom(246, 322, 6)};
    Meter paid{"PAID", 346, 607, meterRoom(374, 450, 6)};
    Meter credit{"CREDIT", 474, 607, meterRoom(546, 706, 13)};
    Meter marked{"MARKED", 16, 478, meterRoom(75, 188, 9)};
    Meter hit{"HIT", 16, 510, meterRoom(40, 188, 12)};
    double figureDrop = -4; // the figures' taller font starts above its small label

    // The left column: the Surge banner's lines, the paytable panel under it, the bonus notice
    // and the denomination, all centred on one axis.
    double leftColumnCentre = 102;
    std::array<double, 4> bannerTops{6, 50, 96, 120};
    double panelLeft = 20;
    double panelRight = 184;
    double panelHeadingTop = 158;
    double panelFirstRowTop = 190;
    double panelRowSpacing = 28;
    engine::FigureRoom paytableWin = standardRoom(46, 184, 11); // right of the hit counts
    double panelHintTop = 368; // TAP FOR ODDS, in an empty row at the panel's foot
    double bonusTop = 392;
    double denominationTop = 418;

    // The prompt, in the wider gap between the board's fourth and fifth rows.
    double promptCentre = 532;
    double promptTop = 306;

    // The HISTORY button on the top of the right-hand column, clear of the tube; the next draw's
    // fingerprint in fine print in the gap between the title and the board's frame, y 80..91.
    Point history{977, 4};
    double fingerprintCentre = 532;
    double fingerprintTop = 77;
};

// The history panel over the board (x 212..852, y 94..536): a list of the games kept on the
// left, one game in full on the right; or the board's numbers shaded by how often they were
// drawn.
struct HistoryPanelLayout {
    double left = 212, top = 94, right = 852, bottom = 536;
    double headingTop = 102;
    double closeLeft = 812, closeTop = 100, closeSize = 34;
    double tabTop = 104, tabHeight = 26, tabWidth = 100;
    std::array<double, 2> tabLefts{596, 702}; // GAMES, NUMBERS
    // The list: rows from listTop, paged, and the page buttons under it.
    double listLeft = 222, listRight = 452, listTop = 144, rowHeight = 28;
    int rowsPerPage = 12;
    double pageButtonTop = 486, pageButtonWidth = 70, pageButtonHeight = 30;
    std::array<double, 2> pageButtonLefts{222, 382}; // NEWER, OLDER
    // The chosen game: its lines from detailTop, its balls in two rows of ten.
    double detailLeft = 468, detailRight = 842, detailTop = 144;
    double ballsTop = 226, ballSpacing = 37, ballRowSpacing = 36, ballScale = 0.8;
    // The numbers: the board in small, its note under it.
    double heatLeft = 222, heatTop = 146, heatCellWidth = 60, heatCellHeight = 36;
    double heatCellGap = 2;
    double noteTop = 458;
};

inline constexpr HistoryPanelLayout kHistoryPanelLayout{};

inline constexpr GameScreenLayout kGameScreenLayout{};
static_assert(kGameScreenLayout.paytableWin.right == kGameScreenLayout.panelRight);

} // namespace presentation
