// Where everything stands on the game screen ClassicRoom, in logical pixels: the one place its
// arrangements are written, on the landscape canvas and on the upright one (a phone held
// upright). The board and the tube follow the game's own geometry; the rest is the screen's
// design. The same entities stand in both; only their places differ.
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

// The board: ten numbers to a row, eight rows, the lower half (41..80) a strip further down.
struct BoardLayout {
    Point first;        // number 1's tile, its top-left
    double cellWidth;   // one number's cell, gaps included: tile to tile across
    double cellHeight;  // and down
    double halvesApart; // the strip between the upper and the lower half, past cellHeight
};

// Landscape: number 1 at (210, 100), 40 at (795, 250), 41 at (210, 335). Upright the board
// spans the canvas's width, each cell 64x74 (on a 390x844 phone 39x45 points).
inline constexpr BoardLayout kLandscapeBoard{{210, 100}, 65, 50, 35};
inline constexpr BoardLayout kUprightBoard{{2, 520}, 64, 74, 14};

constexpr const BoardLayout& boardLayout(platform::Orientation orientation) {
    return orientation == platform::Orientation::Upright ? kUprightBoard : kLandscapeBoard;
}

// The board position of number k (1..80).
constexpr Point boardPosition(int k, platform::Orientation orientation) {
    const BoardLayout& board = boardLayout(orientation);
    const int column = (k - 1) % 10;
    const int row = (k - 1) / 10;
    return {board.first.x + board.cellWidth * column,
            board.first.y + board.cellHeight * row + (k >= 41 ? board.halvesApart : 0.0)};
}
constexpr Point boardPosition(int k) { return boardPosition(k, platform::Orientation::Landscape); }

// The ball tube: a ball enters at one of two lanes, or the middle one for the 19th ball, moves
// kFallPerFrame along `fall` each frame and comes to rest on the stack top, which moves on one
// row (`rowStep`) for every two balls landed. Landscape it is a tube at the right, the balls
// falling; upright a rail across the top, the balls rolling to the left.
inline constexpr double kFallPerFrame = 8;

struct TubeLayout {
    Point leftLane;   // where a ball of the left lane (leftside 1) enters
    Point rightLane;  // of the other lane
    Point middleLane; // the 19th ball's
    Point fall;       // the way a ball goes, one unit long
    Point stackRest;  // the stack top's place in an empty tube
    Point rowStep;    // how far the stack top moves for a row of two balls landed
};

inline constexpr TubeLayout kLandscapeTube{{870, 0}, {915, 0},   {892, 0},
                                           {0, 1},   {760, 540}, {0, -40}};
inline constexpr TubeLayout kUprightTube{{560, 156}, {560, 198}, {560, 177},
                                         {-1, 0},    {10, 150},  {48, 0}};

constexpr const TubeLayout& tubeLayout(platform::Orientation orientation) {
    return orientation == platform::Orientation::Upright ? kUprightTube : kLandscapeTube;
}

// The places of the draw's show, and of the jackpot's coins.
struct ShowLayout {
    // The big ball (the 20th), and the Surge ball's socket in its place before it comes.
    Point bigBall;
    // The Surge flash, and the end-of-game marker on the big ball's upper left rim, clear of
    // its number.
    Point bonusFlash;
    Point crown;
    // A win's banner, by its centre: it opens over the board's middle strip (between the tiles
    // of the fourth and fifth rows) and settles at the strip's left end, clear of the prompt.
    Point winBanner;
    Point winBannerSettled;
    // A jackpot's coins fall across the board, and are gone past `coinsGone`.
    double coinsLeft;
    double coinsRight;
    double coinsGone;
};

// Landscape: the strip is y 296..335, the settled banner x 212..384 beside the prompt centred at
// 532; the flash bursts round (515, 42), over the logo. Upright: the big ball beside the Surge
// banner, the flash bursting over that banner, the strip y 788..830.
inline constexpr ShowLayout kLandscapeShow{{760, 5},   {430, -3}, {730, 0}, {532, 316},
                                           {298, 316}, 215,       850,      560};
inline constexpr ShowLayout kUprightShow{{226, 44}, {17, 22}, {196, 39}, {320, 809},
                                         {96, 809}, 20,       600,       1110};

constexpr const ShowLayout& showLayout(platform::Orientation orientation) {
    return orientation == platform::Orientation::Upright ? kUprightShow : kLandscapeShow;
}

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

    // The Surge banner's lines, the paytable panel, the bonus notice and the denomination; the
    // banner centred on the left column's axis.
    double leftColumnCentre = 102;
    std::array<double, 4> bannerTops{6, 50, 96, 120};
    double panelLeft = 20;
    double panelRight = 184;
    double panelHeadingTop = 158;
    double panelFirstRowTop = 190;
    double panelRowSpacing = 28;
    engine::FigureRoom paytableWin = standardRoom(46, 184, 11); // right of the hit counts
    double panelHintTop = 368; // TAP FOR ODDS, in an empty row at the panel's foot
    double bonusCentre = 102;
    double bonusTop = 392;
    double denominationCentre = 102;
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

// Upright, the same panel over the board, the canvas's full width: every place moved alike.
constexpr HistoryPanelLayout movedBy(HistoryPanelLayout at, double dx, double dy) {
    at.left += dx, at.right += dx, at.top += dy, at.bottom += dy;
    at.headingTop += dy;
    at.closeLeft += dx, at.closeTop += dy, at.tabTop += dy;
    for (double& left : at.tabLefts)
        left += dx;
    at.listLeft += dx, at.listRight += dx, at.listTop += dy;
    at.pageButtonTop += dy;
    for (double& left : at.pageButtonLefts)
        left += dx;
    at.detailLeft += dx, at.detailRight += dx, at.detailTop += dy, at.ballsTop += dy;
    at.heatLeft += dx, at.heatTop += dy, at.noteTop += dy;
    return at;
}
inline constexpr HistoryPanelLayout kUprightHistoryPanelLayout =
    movedBy(kHistoryPanelLayout, -212, 444);

constexpr const HistoryPanelLayout& historyPanelLayout(platform::Orientation orientation) {
    return orientation == platform::Orientation::Upright ? kUprightHistoryPanelLayout
                                                         : kHistoryPanelLayout;
}

inline constexpr GameScreenLayout kGameScreenLayout{};

// Upright: the Surge banner and the big ball at the top, the rail under them, the paytable at
// the left over the board with the meters and AUTO beside it; under the board, within a thumb's
// reach, the bet row and START, the BET, PAID and CREDIT meters, then SPEED and HOME.
inline constexpr GameScreenLayout kUprightGameScreenLayout{
    .payoutBox = {8, 258},
    .ballDropper = {530, 148},
    .erase = {6, 1124},
    .quickPick = {130, 1124},
    .betOne = {254, 1124},
    .betMax = {378, 1124},
    .start = {506, 1124},
    .speed = {6, 1228},
    .home = {446, 1230},
    .creditButton = {254, 1176},
    .autoControl = {520, 262},
    .tubeArea = {0, 148},
    .autoChooser = {320, 930},
    .oddsPanel = {320, 790},
    .bet = {"BET", 14, 1187, meterRoom(42, 118, 6)},
    .paid = {"PAID", 138, 1187, meterRoom(166, 242, 6)},
    .credit = {"CREDIT", 262, 1187, meterRoom(334, 494, 13)},
    .marked = {"MARKED", 214, 276, meterRoom(273, 386, 9)},
    .hit = {"HIT", 214, 308, meterRoom(238, 386, 12)},
    .figureDrop = -4,
    .leftColumnCentre = 102,
    .bannerTops = {6, 50, 96, 120},
    .panelLeft = 20,
    .panelRight = 184,
    .panelHeadingTop = 268,
    .panelFirstRowTop = 300,
    .panelRowSpacing = 28,
    .paytableWin = standardRoom(46, 184, 11),
    .panelHintTop = 478,
    .bonusCentre = 300,
    .bonusTop = 430,
    .denominationCentre = 300,
    .denominationTop = 376,
    .promptCentre = 412,
    .promptTop = 798,
    .history = {592, 4},
    .fingerprintCentre = 430,
    .fingerprintTop = 16,
};

constexpr const GameScreenLayout& gameScreenLayout(platform::Orientation orientation) {
    return orientation == platform::Orientation::Upright ? kUprightGameScreenLayout
                                                         : kGameScreenLayout;
}

static_assert(kGameScreenLayout.paytableWin.right == kGameScreenLayout.panelRight);
static_assert(kUprightGameScreenLayout.paytableWin.right == kUprightGameScreenLayout.panelRight);

} // namespace presentation
