#include "platform/DecimalText.hpp"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform {

namespace viaCLibrary {

std::from_chars_result decimalFromChars(const char* first, const char* last, double& value) {
    // strtod also takes leading blanks, a plus sign and hexadecimal, which are not decimal: text
    // that starts so is turned away, and "0x1" is read as its decimal start, "0".
    const std::from_chars_result invalid{first, std::errc::invalid_argument};
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    if (digits == last || *digits == '+' || *digits == ' ' || *digits == '\t' || *digits == '\n' ||
        *digits == '\r' || *digits == '\v' || *digits == '\f')
        return invalid;
    if (*digits == '0' && digits + 1 != last && (digits[1] == 'x' || digits[1] == 'X'))
        last = digits + 1;
    const std::string text(first, last); // strtod needs the end marked
    char* stop = nullptr;
    errno = 0;
    const double parsed = std::strtod(text.c_str(), &stop);
    if (stop == text.c_str())
        return invalid;
    const char* const end = first + (stop - text.c_str());
    // ERANGE also comes with a subnormal result, which is a value; overflow and underflow to zero
    // are not.
    if (errno == ERANGE && (parsed == 0 || std::isinf(parsed)))
        return {end, std::errc::result_out_of_range};
    value = parsed;
    return {end, std::errc{}};
}

namespace {

// Copies a printf result of `length` characters into [first, last).
std::to_chars_result place(const char* text, int length, char* first, char* last) {
    if (length < 0 || length > last - first)
        return {last, std::errc::value_too_large};
    for (int i = 0; i < length; ++i)
        first[i] = text[i];
    return {first + length, std::errc{}};
}

} // namespace

std::to_chars_result shortestToChars(char* first, char* last, double value) {
    // The fewest significant digits that read back exactly, in whichever of plain and scientific
    // notation is shorter, as std::to_chars chooses.
    std::array<char, 64> best{};
    int bestLength = -1;
    for (int digits = 1; digits <= 17; ++digits) {
        std::array<char, 64> text{};
        const int length = std::snprintf(text.data(), text.size(), "%.*e", digits - 1, value);
        if (std::strtod(text.data(), nullptr) != value)
            continue;
        best = text;
        bestLength = length;
        // The same digits without the exponent, when that is no longer.
        const char* const e = std::char_traits<char>::find(text.data(), std::size_t(length), 'e');
        const int exponent = e != nullptr ? std::atoi(e + 1) : 0;
        const int decimals = digits - 1 - exponent > 0 ? digits - 1 - exponent : 0;
        std::array<char, 400> plain{};
        const int plainLength = std::snprintf(plain.data(), plain.size(), "%.*f", decimals, value);
        if (plainLength > 0 && plainLength <= length && std::strtod(plain.data(), nullptr) == value)
            return place(plain.data(), plainLength, first, last);
        break;
    }
    if (bestLength < 0) // not finite
        bestLength = std::snprintf(best.data(), best.size(), "%g", value);
    return place(best.data(), bestLength, first, last);
}

std::to_chars_result fixedToChars(char* first, char* last, double value, int decimals) {
    std::array<char, 400> text{}; // the longest fixed-notation double has 309 digits
    const int length = std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    return place(text.data(), length, first, last);
}

} // namespace viaCLibrary

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L

std::from_chars_result decimalFromChars(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value, std::chars_format::general);
}

std::to_chars_result shortestToChars(char* first, char* last, double value) {
    return std::to_chars(first, last, value);
}

std::to_chars_result fixedToChars(char* first, char* last, double value, int decimals) {
    return std::to_chars(first, last, value, std::chars_format::fixed, decimals);
}

#else

std::from_chars_result decimalFromChars(const char* first, const char* last, double& value) {
    return viaCLibrary::decimalFromChars(first, last, value);
}

std::to_chars_result shortestToChars(char* first, char* last, double value) {
    return viaCLibrary::shortestToChars(first, last, value);
}

std::to_chars_result fixedToChars(char* first, char* last, double value, int decimals) {
    return viaCLibrary::fixedToChars(first, last, value, decimals);
}

#endif

} // namespace platform
