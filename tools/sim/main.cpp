// surge-keno-sim: plays Surge Keno games by the million and compares them with the exact odds.
#include "tools/sim/Simulator.hpp"

#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return sim::runSimulator(args, std::cout, std::cerr, isatty(STDERR_FILENO) == 1);
}
