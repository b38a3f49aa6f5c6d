// A figure written to fit the room its place on screen gives it, whatever its value.
#pragma once

#include "platform/Canvas.hpp"

#include <string>

namespace engine {

// The room a place gives its figure, in logical pixels: the layout that owns the place keeps the
// span from `left` to `right` clear of everything else, and draws the figure there in `role`,
// aligned by `align` (at `left`, at the middle or at `right`). `characters` is the longest text
// the room takes: every text of that many characters that the figure rule writes fits the span in
// that font, which the tests measure with the game's fonts.
struct FigureRoom {
    platform::FontRole role;
    platform::Align align;
    double left;
    double right;
    int characters;

    // The x at which the figure is drawn with `align`.
    constexpr double x() const {
        return align == platform::Align::Left    ? left
               : align == platform::Align::Right ? right
                                                 : (left + right) / 2;
    }
};

// The fewest characters a room may have: every figure fits in them ("-1e308", "$-1e308",
// "-1e308%").
inline constexpr int kLeastNumberCharacters = 6;
inline constexpr int kLeastDollarCharacters = 7;
inline constexpr int kLeastPercentCharacters = 7;

// The figure in at most `characters` characters (at least the least above), read as follows.
// - The text of the number-to-text rule when it fits: "3", "2.50", "$-0.75", "33.33%".
// - Otherwise its leading digits with the size in words, else in a letter, from thousands to
//   trillions: "$1.23 million", "$-12.3 billion", "123.45K"; then as a power of ten: "$1.5e300",
//   "-1e300". These keep at least three digits where the magnitude is in words or letters, two
//   decimals at most, and no decimals for a whole mantissa ("$2 million", "1e300").
// - A value past what a double holds (an infinity) is told as a bound: "over 1.79e308",
//   "<$-1.79e308", and in the smallest rooms "OVER" or "$-OVER"; one that is no number reads
//   "---".
// Digits are cut, never rounded, from the shortest text that reads back as the value, so an
// abbreviated figure never shows more than there is. Sign and unit stand where the
// number-to-text rule puts them: "$-1.23 million", "1.5e300%".
std::string numberFigure(double value, int characters);
std::string dollarFigure(double dollars, int characters);
std::string percentFigure(double percent, int characters);

} // namespace engine
