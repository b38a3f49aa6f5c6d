#include "engine/NumberText.hpp"

#include <array>
#include <charconv>
#include <cmath>

namespace engine {

std::string numberText(double value) {
    if (!std::isfinite(value))
        return "0";
    // Hundredths are counted as a whole number so that an accumulated binary fraction such as
    // 4.9999999 or 5.0000001 can never show as 4.99 or 5.00.
    const double hundredths = std::round(value * 100.0) + 0.0; // + 0.0 turns -0 into 0
    const bool whole = std::fmod(hundredths, 100.0) == 0.0;
    std::array<char, 400> text{};
    const auto result = whole ? std::to_chars(text.data(), text.data() + text.size(),
                                              hundredths / 100.0, std::chars_format::fixed, 0)
                              : std::to_chars(text.data(), text.data() + text.size(),
                                              hundredths / 100.0, std::chars_format::fixed, 2);
    return std::string(text.data(), result.ptr);
}

std::string dollarText(double dollars) { return "$" + numberText(dollars); }

std::string percentText(double percent) { return numberText(percent) + "%"; }

} // namespace engine
