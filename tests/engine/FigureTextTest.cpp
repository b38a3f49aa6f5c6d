#include "engine/FigureText.hpp"

#include "engine/NumberText.hpp"
#include "support/FigureValues.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace engine_tests {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kLargest = std::numeric_limits<double>::max();

using testing_support::figureText;
using Unit = testing_support::FigureUnit;

std::string exact(Unit unit, double value) {
    switch (unit) {
    case Unit::Number:
        return engine::numberText(value);
    case Unit::Dollars:
        return engine::dollarText(value);
    case Unit::Percent:
        return engine::percentText(value);
    }
    return {};
}

int leastCharacters(Unit unit) {
    return unit == Unit::Number    ? engine::kLeastNumberCharacters
           : unit == Unit::Dollars ? engine::kLeastDollarCharacters
                                   : engine::kLeastPercentCharacters;
}

TEST(FigureText, EachFormInTheRoomsTheGameHas) {
    const struct {
        Unit unit;
        int characters;
        double value;
        const char* shown;
    } cases[] = {
        // Ordinary values read as the number-to-text rule writes them.
        {Unit::Number, 6, 3, "3"},
        {Unit::Number, 6, 2.5, "2.50"},
        {Unit::Number, 6, -0.75, "-0.75"},
        {Unit::Number, 6, 200000, "200000"}, // the largest payout of one game
        {Unit::Dollars, 13, 99.99, "$99.99"},
        {Unit::Dollars, 13, -0.75, "$-0.75"},
        {Unit::Dollars, 13, 123456789.12, "$123456789.12"},
        {Unit::Percent, 16, 100.0 / 3, "33.33%"},
        {Unit::Number, 16, 1e15, "1000000000000000"},
        // Too long for the room: the size in words, else in a letter, digits cut.
        {Unit::Dollars, 13, 1234567890.12, "$1.23 billion"},
        {Unit::Dollars, 13, -1234567890.12, "$-1.23B"},
        {Unit::Dollars, 13, 987654321098.76, "$987 billion"},
        {Unit::Dollars, 13, 2e12, "$2 trillion"},
        {Unit::Dollars, 16, 1234567890123.45, "$1.23 trillion"},
        {Unit::Percent, 16, 12345678901234.5, "12.34 trillion%"},
        {Unit::Number, 6, 1234567, "1.23M"},
        {Unit::Number, 6, 123456.5, "123.4K"},
        {Unit::Number, 6, -999999, "-999K"},
        {Unit::Number, 9, 999999.999, "999.99K"}, // its exact text would round up to 1000000.00
        // Past trillions, a power of ten of the digits the value was written with.
        {Unit::Number, 9, 1e15, "1e15"},
        {Unit::Number, 12, 12345678901234567.0, "1.23e16"},
        {Unit::Dollars, 13, 1e300, "$1e300"},
        {Unit::Dollars, 13, -1e300, "$-1e300"},
        {Unit::Dollars, 7, -1e300, "$-1e300"},
        {Unit::Dollars, 13, 1.5e300, "$1.50e300"},
        {Unit::Number, 6, 1.5e300, "1e300"},
        {Unit::Dollars, 13, kLargest, "$1.79e308"},
        {Unit::Dollars, 13, -kLargest, "$-1.79e308"},
        {Unit::Number, 6, -kLargest, "-1e308"},
        {Unit::Percent, 16, 1e302, "1e302%"},
        // Past what a double holds: the bound it lies beyond.
        {Unit::Number, 13, kInfinity, "over 1.79e308"},
        {Unit::Number, 13, -kInfinity, "<-1.79e308"},
        {Unit::Number, 15, -kInfinity, "under -1.79e308"},
        {Unit::Dollars, 13, kInfinity, ">$1.79e308"},
        {Unit::Dollars, 16, kInfinity, "over $1.79e308"},
        {Unit::Percent, 16, kInfinity, "over 1.79e308%"},
        {Unit::Number, 6, kInfinity, ">1e308"},
        {Unit::Number, 6, -kInfinity, "-OVER"},
        {Unit::Dollars, 7, -kInfinity, "$-OVER"},
        // No number at all.
        {Unit::Number, 6, std::nan(""), "---"},
        {Unit::Dollars, 13, std::nan(""), "$---"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.shown) + " in " + std::to_string(c.characters));
        EXPECT_EQ(figureText(c.unit, c.value, c.characters), c.shown);
    }
}

// A shown figure read back as a number, and the size of one step of its last digit: "$-1.23B"
// is -1.23e9 in steps of 1e7. Nothing for a bound, "OVER" or "---".
struct ReadBack {
    long double value = 0;
    long double step = 1;
};

bool readBack(std::string_view shown, ReadBack& read) {
    if (shown.starts_with('$'))
        shown.remove_prefix(1);
    if (shown.ends_with('%'))
        shown.remove_suffix(1);
    const bool negative = shown.starts_with('-');
    if (negative)
        shown.remove_prefix(1);
    long double mantissa = 0;
    int decimals = -1;
    std::size_t i = 0;
    for (; i < shown.size(); ++i) {
        const char c = shown[i];
        if (c == '.') {
            decimals = 0;
        } else if (c >= '0' && c <= '9') {
            mantissa = mantissa * 10 + (c - '0');
            if (decimals >= 0)
                ++decimals;
        } else {
            break;
        }
    }
    if (i == 0)
        return false;
    const std::string_view size = shown.substr(i);
    int powerOfTen = 0;
    if (size == " thousand" || size == "K")
        powerOfTen = 3;
    else if (size == " million" || size == "M")
        powerOfTen = 6;
    else if (size == " billion" || size == "B")
        powerOfTen = 9;
    else if (size == " trillion" || size == "T")
        powerOfTen = 12;
    else if (size.starts_with('e'))
        powerOfTen = std::stoi(std::string(size.substr(1)));
    else if (!size.empty())
        return false;
    const int unitPower = powerOfTen - std::max(decimals, 0);
    read.step = std::pow(10.0L, unitPower);
    read.value = (negative ? -mantissa : mantissa) * read.step;
    return true;
}

TEST(FigureText, EveryValueFitsEveryRoomAndIsNeverShownLarger) {
    const std::vector<double> values = testing_support::figureValues();
    for (const Unit unit : {Unit::Number, Unit::Dollars, Unit::Percent})
        for (int characters = leastCharacters(unit); characters <= 20; ++characters)
            for (const double value : values) {
                const std::string shown = figureText(unit, value, characters);
                const auto where = [&] {
                    return shown + " for " + std::to_string(value) + " in " +
                           std::to_string(characters);
                };
                ASSERT_LE(static_cast<int>(shown.size()), characters) << where();
                const std::string exactText = exact(unit, value);
                if (std::isfinite(value) && static_cast<int>(exactText.size()) <= characters) {
                    ASSERT_EQ(shown, exactText) << where();
                    continue;
                }
                ReadBack read;
                if (!std::isfinite(value) || !readBack(shown, read))
                    continue;
                // Cut, not rounded: the value lies within one step of the last digit shown, on
                // the side away from zero.
                const long double magnitude = std::abs(static_cast<long double>(value));
                const long double slack = magnitude * 1e-15L;
                ASSERT_LE(std::abs(read.value), magnitude + slack) << where();
                ASSERT_LT(magnitude, std::abs(read.value) + read.step + slack) << where();
                ASSERT_EQ(read.value < 0, value < 0) << where();
            }
}

} // namespace
} // namespace engine_tests
