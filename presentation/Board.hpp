// Where the board and the tube stand on the game screen, in logical pixels.
#pragma once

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

} // namespace presentation
