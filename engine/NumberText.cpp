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
    // A value is whole only when it is whole as it stands: 99.999 reads "100.00", not "100".
    // The game keeps money in whole cents and works shares out so that a whole percentage is
    // exact, so only a hand-edited value comes near a whole number without being one.
    const double finite = std::isfinite(value) ? value : 0.0;
    const bool whole = finite == std::trunc(finite);
    const double shown = (whole ? finite : std::round(finite * 100.0) / 100.0) + 0.0; // no -0
    char* const end = buffer.data() + buffer.size() - suffix.size();
    out = platform::fixedToChars(out, end, shown, whole ? 0 : 2).ptr;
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
