// The C library's stand-ins for <charconv> (the browser build's) give the same text and the same
// numbers as the C++ library, so a save file reads and writes alike on every platform.
#include "platform/DecimalText.hpp"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <string_view>

namespace {

using platform::viaCLibrary::decimalFromChars;
using platform::viaCLibrary::fixedToChars;
using platform::viaCLibrary::shortestToChars;

std::string shortestOfLibrary(double value) {
    std::array<char, 64> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    return {text.data(), result.ptr};
}

std::string shortestOfCLibrary(double value) {
    std::array<char, 64> text{};
    const auto result = shortestToChars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(result.ec, std::errc{});
    return {text.data(), result.ptr};
}

TEST(DecimalText, ReadsWhatTheLibraryReadsAndTurnsAwayTheSame) {
    const std::string_view cases[] = {
        "12.5", "-0", "0",   "99.8", "3e-2", "1E5", "1e309", "-1e309", "1e-400",
        "+1",   " 1", "\t1", "0x10", "-0x1", "",    "-",     "abc",    "1.5x",
        ".5",   "5.", "1e",  "inf",  "-inf", "nan", "00012", "1e+3",   "4.9406564584124654e-324"};
    for (std::string_view text : cases) {
        SCOPED_TRACE(std::string(text));
        double expected = -7;
        double actual = -7;
        const auto want = std::from_chars(text.data(), text.data() + text.size(), expected,
                                          std::chars_format::general);
        const auto got = decimalFromChars(text.data(), text.data() + text.size(), actual);
        EXPECT_EQ(got.ec, want.ec);
        EXPECT_EQ(got.ptr - text.data(), want.ptr - text.data());
        if (want.ec == std::errc{} && !std::isnan(expected)) {
            EXPECT_EQ(std::bit_cast<std::uint64_t>(actual), std::bit_cast<std::uint64_t>(expected));
        }
    }
}

TEST(DecimalText, WritesTheShortestTextOfTheLibrary) {
    const double cases[] = {0.0,
                            -0.0,
                            1.0,
                            100.0,
                            99.8,
                            0.1,
                            1e20,
                            1.2e8,
                            123456789.0,
                            1e-4,
                            0.001,
                            1234567.5,
                            -250.25,
                            5e-324,
                            1.7976931348623157e308,
                            107.79999999999977,
                            99.80000000000001,
                            1e15,
                            1e16,
                            1e21,
                            1e22,
                            1e23};
    for (double value : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(shortestOfCLibrary(value), shortestOfLibrary(value));
    }
    // Arbitrary doubles, and amounts of money in cents as the game keeps them.
    std::mt19937_64 random(20261223);
    for (int i = 0; i < 20000; ++i) {
        double value = std::bit_cast<double>(random());
        if (!std::isfinite(value))
            continue;
        if (i % 2 == 0)
            value = static_cast<double>(random() % 100000000) / 100.0;
        SCOPED_TRACE(shortestOfLibrary(value));
        ASSERT_EQ(shortestOfCLibrary(value), shortestOfLibrary(value));
    }
}

TEST(DecimalText, WritesFixedDecimalsAsTheLibraryDoes) {
    const double cases[] = {0.0, 5.0, 4.995, 97.05, 123456789.25, 1e20, 0.125, 2.675};
    for (double value : cases) {
        for (int decimals : {0, 2}) {
            SCOPED_TRACE(std::to_string(value) + " with " + std::to_string(decimals));
            std::array<char, 400> want{};
            std::array<char, 400> got{};
            const auto wanted = std::to_chars(want.data(), want.data() + want.size(), value,
                                              std::chars_format::fixed, decimals);
            const auto made = fixedToChars(got.data(), got.data() + got.size(), value, decimals);
            EXPECT_EQ(std::string(got.data(), made.ptr), std::string(want.data(), wanted.ptr));
        }
    }
    std::array<char, 3> small{};
    EXPECT_EQ(fixedToChars(small.data(), small.data() + small.size(), 1234.0, 0).ec,
              std::errc::value_too_large);
}

} // namespace
