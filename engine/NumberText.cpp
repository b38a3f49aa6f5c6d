#include "engine/NumberText.hpp"

#include "platform/DecimalText.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace engine {
namespace {

// Room for the longest fixed-notation double (309 digits), a sign, the decimals and a prefix.
using TextBuffer = std::array<char, 400>;

// Writes `prefix`, the number and `suffix` into `buffer` and returns the text.
std::string_view formatInto(TextBuffer& buffer, std::string_view prefix, double value,
                            std::string_view suffix) {
    char* out = buffer.data();
    for (char c : prefix)
        *out++ = c;
    // Hundredths are counted as a whole number so that an accumulated binary fraction such as
    // 4.9999999 or 5.0000001 can never show as 4.99 or 5.00.
    const double hundredths = std::isfinite(value) ? std::round(value * 100.0) + 0.0 : 0.0;
    const bool whole = std::fmod(hundredths, 100.0) == 0.0; // + 0.0 above turned -0 into 0
    char* const end = buffer.data() + buffer.size() - suffix.size();
    out = platform::fixedToChars(out, end, hundredths / 100.0, whole ? 0 : 2).ptr;
    for (char c : suffix)
        *out++ = c;
    return {buffer.data(), static_cast<std::size_t>(out - buffer.data())};
}

} // namespace

std::string numberText(double value) {
    TextBuffer buffer;
    return std::string(formatInto(buffer, "", value, ""));
}

std::string dollarText(double dollars) {
    TextBuffer buffer;
    return std::string(formatInto(buffer, "$", dollars, ""));
}

std::string percentText(double percent) {
    TextBuffer buffer;
    return std::string(formatInto(buffer, "", percent, "%"));
}

} // namespace engine
