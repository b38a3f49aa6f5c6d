// The simulator program: reads its command line, plays the games and reports them.
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace sim {

// Runs surge-keno-sim with the arguments after the program's name. The report goes to `out`;
// errors, and the progress bar when `showProgress` is set, go to `err`. Returns the exit status:
// 0 when every exact return lies in its interval, 1 when one does not, 2 for a bad command line.
int runSimulator(std::span<const std::string> args, std::ostream& out, std::ostream& err,
                 bool showProgress);

} // namespace sim
