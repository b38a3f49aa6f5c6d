// The paytable and its odds as the game's page shows them: the game's own figures and their
// wording (play/OddsFigures), which the game screen's odds panel shows too.
#pragma once

#include "play/OddsFigures.hpp"

#include <vector>

namespace page {

using play::grouped;
using play::oneIn;
using play::percent;
using play::SpotFigures;
using play::WinningRow;

// Every spot count the game takes, fewest first.
std::vector<SpotFigures> paytableFigures();

} // namespace page
