#include "engine/FigureText.hpp"

#include "engine/NumberText.hpp"
#include "platform/DecimalText.hpp"

#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace engine {
namespace {

struct Unit {
    std::string_view prefix;
    std::string_view suffix;
    int leastCharacters;
    std::string (*exactText)(double);
};

constexpr Unit kNumber{"", "", kLeastNumberCharacters, numberText};
constexpr Unit kDollars{"$", "", kLeastDollarCharacters, dollarText};
constexpr Unit kPercent{"", "%", kLeastPercentCharacters, percentText};

struct Magnitude {
    int exponent;
    std::string_view word;
    std::string_view letter;
};

// Largest first. Past trillions a player reads a power of ten more surely than a word.
constexpr Magnitude kMagnitudes[] = {
    {12, " trillion", "T"},
    {9, " billion", "B"},
    {6, " million", "M"},
    {3, " thousand", "K"},
};
constexpr int kWordsEnd = 15; // from 10^15 on only the power of ten is written

// Where a magnitude is in words or letters, fewer digits than this would say too little.
constexpr int kLeastDigitsBesideAWord = 3;
constexpr int kMostDecimals = 2;

// The significant digits of a positive finite magnitude, taken from the shortest text that reads
// back as it (so 1e300 is "1", not the 301 digits of the nearest double), and the power of ten
// of the first: 1234.5 is "12345" and 3, 0.05 is "5" and -2.
struct Digits {
    std::array<char, 40> digits{};
    int count = 0;
    int exponent = 0;

    char at(int i) const { return i < count ? digits[static_cast<std::size_t>(i)] : '0'; }
};

Digits digitsOf(double magnitude) {
    std::array<char, 64> text{};
    const char* const end =
        platform::shortestToChars(text.data(), text.data() + text.size(), magnitude).ptr;
    Digits d;
    int integerDigits = -1; // digits before the point; all of them when there is none
    int powerOfTen = 0;
    for (const char* p = text.data(); p != end; ++p) {
        if (*p == '.') {
            integerDigits = d.count;
        } else if (*p == 'e') {
            const char* from = p + 1;
            if (from != end && *from == '+')
                ++from;
            std::from_chars(from, end, powerOfTen);
            break;
        } else if (d.count < static_cast<int>(d.digits.size())) {
            d.digits[static_cast<std::size_t>(d.count++)] = *p;
        }
    }
    if (integerDigits < 0)
        integerDigits = d.count;
    int leadingZeros = 0;
    while (leadingZeros < d.count && d.at(leadingZeros) == '0')
        ++leadingZeros;
    for (int i = leadingZeros; i < d.count; ++i)
        d.digits[static_cast<std::size_t>(i - leadingZeros)] = d.at(i);
    d.count -= leadingZeros;
    integerDigits -= leadingZeros;
    while (d.count > 0 && d.at(d.count - 1) == '0')
        --d.count;
    d.exponent = integerDigits - 1 + powerOfTen;
    return d;
}

// One text being tried, no longer than any room.
class Candidate {
public:
    Candidate& operator<<(std::string_view text) {
        for (const char c : text)
            *this << c;
        return *this;
    }
    Candidate& operator<<(char c) {
        if (size_ < text_.size())
            text_[size_++] = c;
        return *this;
    }
    Candidate& operator<<(int number) {
        std::array<char, 12> digits{};
        const char* const end =
            std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
        return *this << std::string_view(digits.data(),
                                         static_cast<std::size_t>(end - digits.data()));
    }
    // The first `integerDigits` digits of `d`, then `decimals` more after a point, cut; with no
    // point when nothing of the value lies past the integer part.
    Candidate& mantissa(const Digits& d, int integerDigits, int decimals) {
        for (int i = 0; i < integerDigits; ++i)
            *this << d.at(i);
        if (d.count > integerDigits && decimals > 0) {
            *this << '.';
            for (int i = 0; i < decimals; ++i)
                *this << d.at(integerDigits + i);
        }
        return *this;
    }

    std::string_view text() const { return {text_.data(), size_}; }
    bool fits(int characters) const { return static_cast<int>(size_) <= characters; }

private:
    std::array<char, 48> text_{};
    std::size_t size_ = 0;
};

// The magnitude a value of 10^`exponent` or more is told in, if any.
const Magnitude* magnitudeFor(int exponent) {
    if (exponent >= kWordsEnd)
        return nullptr;
    for (const Magnitude& m : kMagnitudes)
        if (exponent >= m.exponent)
            return &m;
    return nullptr;
}

// The shorter forms of a finite value whose exact text is too long, most readable first; the
// last one tried is the shortest there is.
std::string abbreviated(double value, const Unit& unit, int characters) {
    const Digits d = digitsOf(std::abs(value));
    const std::string_view sign = value < 0 ? "-" : "";
    Candidate tried;
    if (const Magnitude* m = magnitudeFor(d.exponent)) {
        const int integerDigits = d.exponent - m->exponent + 1;
        const bool whole = d.count <= integerDigits;
        for (const std::string_view size : {m->word, m->letter}) {
            for (int decimals = kMostDecimals; decimals >= 0; --decimals) {
                if (!whole && integerDigits + decimals < kLeastDigitsBesideAWord)
                    break;
                tried = {};
                tried << unit.prefix << sign;
                tried.mantissa(d, integerDigits, decimals) << size << unit.suffix;
                if (tried.fits(characters))
                    return std::string(tried.text());
                if (whole)
                    break;
            }
        }
    }
    for (int decimals = kMostDecimals; decimals >= 0; --decimals) {
        tried = {};
        tried << unit.prefix << sign;
        tried.mantissa(d, 1, decimals) << 'e' << d.exponent << unit.suffix;
        if (tried.fits(characters))
            break;
    }
    assert(tried.fits(characters));
    return std::string(tried.text());
}

// An infinity stands for a value past the largest a double holds: it is told as that bound.
std::string pastTheLargest(bool negative, const Unit& unit, int characters) {
    const Digits bound = digitsOf(std::numeric_limits<double>::max());
    const std::string_view sign = negative ? "-" : "";
    Candidate tried;
    tried << (negative ? "under " : "over ") << unit.prefix << sign;
    tried.mantissa(bound, 1, kMostDecimals) << 'e' << bound.exponent << unit.suffix;
    if (tried.fits(characters))
        return std::string(tried.text());
    for (int decimals = kMostDecimals; decimals >= 0; --decimals) {
        tried = {};
        tried << (negative ? '<' : '>') << unit.prefix << sign;
        tried.mantissa(bound, 1, decimals) << 'e' << bound.exponent << unit.suffix;
        if (tried.fits(characters))
            return std::string(tried.text());
    }
    tried = {};
    tried << unit.prefix << sign << "OVER" << unit.suffix;
    assert(tried.fits(characters));
    return std::string(tried.text());
}

std::string figure(double value, const Unit& unit, int characters) {
    assert(characters >= unit.leastCharacters);
    if (std::isnan(value)) {
        Candidate none;
        none << unit.prefix << "---" << unit.suffix;
        return std::string(none.text());
    }
    if (std::isinf(value))
        return pastTheLargest(value < 0, unit, characters);
    std::string exact = unit.exactText(value);
    if (static_cast<int>(exact.size()) <= characters)
        return exact;
    return abbreviated(value, unit, characters);
}

} // namespace

std::string numberFigure(double value, int characters) {
    return figure(value, kNumber, characters);
}

std::string dollarFigure(double dollars, int characters) {
    return figure(dollars, kDollars, characters);
}

std::string percentFigure(double percent, int characters) {
    return figure(percent, kPercent, characters);
}

} // namespace engine
