// The one rule for showing numbers: no decimals when whole, exactly two otherwise.
#pragma once

#include <string>

namespace engine {

// 2.5 reads "2.50", 3 reads "3", 33.3333 reads "33.33". The value is rounded to hundredths
// first, so 4.999999 reads "5".
std::string numberText(double value);

// "$" and the amount rounded to the cent: "$5", "$-0.75", "$99.95".
std::string dollarText(double dollars);

// The number followed by "%": "33.33%".
std::string percentText(double percent);

} // namespace engine
