// Doubles to and from decimal text the same way with every C++ library the game is built with.
#pragma once

#include <charconv>

namespace platform {

// std::from_chars(first, last, value, std::chars_format::general): a decimal number such as
// "-12.5" or "3e-2" (also "inf" and "nan"), no leading blanks or plus sign, correctly rounded.
// Reports result_out_of_range for values too large or too small for a double, leaving `value`.
std::from_chars_result decimalFromChars(const char* first, const char* last, double& value);

// std::to_chars(first, last, value): the shortest text that reads back as exactly `value`.
std::to_chars_result shortestToChars(char* first, char* last, double value);

// std::to_chars(first, last, value, std::chars_format::fixed, decimals).
std::to_chars_result fixedToChars(char* first, char* last, double value, int decimals);

// The C library's stand-ins for the three, used where the C++ library has no floating-point
// <charconv> (LLVM's before version 17, which Emscripten ships). Declared for their tests; they
// expect the "C" locale's decimal point, which the game never changes.
namespace viaCLibrary {
std::from_chars_result decimalFromChars(const char* first, const char* last, double& value);
std::to_chars_result shortestToChars(char* first, char* last, double value);
std::to_chars_result fixedToChars(char* first, char* last, double value, int decimals);
} // namespace viaCLibrary

} // namespace platform
