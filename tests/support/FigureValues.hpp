// Values for the figures' tests: mantissas of wide and narrow digits, whole and with cents, at
// every power of ten a double reaches, both signs, and the values that are past a double's range
// or no number at all.
#pragma once

#include "engine/FigureText.hpp"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace testing_support {

enum class FigureUnit { Number, Dollars, Percent };

inline std::string figureText(FigureUnit unit, double value, int characters) {
    switch (unit) {
    case FigureUnit::Number:
        return engine::numberFigure(value, characters);
    case FigureUnit::Dollars:
        return engine::dollarFigure(value, characters);
    case FigureUnit::Percent:
        return engine::percentFigure(value, characters);
    }
    return {};
}

inline std::vector<double> figureValues() {
    const double largest = std::numeric_limits<double>::max();
    const double infinity = std::numeric_limits<double>::infinity();
    std::vector<double> values = {0,       -0.0,     0.004,    -0.75,     99.999,      200000,
                                  largest, -largest, infinity, -infinity, std::nan("")};
    for (int power = -3; power <= 308; ++power)
        for (const double mantissa : {1.0, 1.5, 8.88888888888, 9.99999999999, 4.4449})
            for (const double sign : {1.0, -1.0}) {
                const double value = sign * mantissa * std::pow(10.0, power);
                if (std::isfinite(value))
                    values.insert(values.end(), {value, std::round(value)});
            }
    return values;
}

} // namespace testing_support
