// The one rule for writing numbers: no decimals when whole, exactly two otherwise. A figure drawn
// on screen goes through FigureText, which keeps this text wherever it fits its place.
#pragma once

#include <string>

namespace engine {

// 2.5 reads "2.50", 3 reads "3", 33.3333 reads "33.33". Only a value that is whole as it stands
// reads without decimals: 99.999 reads "100.00".
std::string numberText(double value);

// "$" and the amount rounded to the cent: "$5", "$-0.75", "$99.95".
std::string dollarText(double dollars);

// The number followed by "%": "33.33%".
std::string percentText(double percent);

} // namespace engine
