// What the simulated games measured, set out beside the exact odds.
#pragma once

#include "tools/sim/Simulation.hpp"

#include <cstdint>
#include <ostream>
#include <span>
#include <string>

namespace sim {

// Two-sided 99.9 % point of the normal distribution.
inline constexpr long double kZ999 = 3.2905L;

// The return to player measured over the games of one spot count, per credit bet.
struct MeasuredReturn {
    std::uint64_t games = 0;
    long double mean = 0;
    long double deviation = 0; // sample standard deviation of one game's return
    long double low = 0;       // mean -+ kZ999 x deviation / sqrt(games)
    long double high = 0;
    long double exact = 0;

    bool exactInside() const { return exact >= low && exact <= high; }
};

MeasuredReturn measureReturn(const Tally& tally);

// 1234567 as "1,234,567".
std::string grouped(std::uint64_t value);

// The lines printed before the games are played: what is played, and the seed to repeat it.
void writeHeader(std::ostream& out, const Plan& plan);

// The return-to-player table, then per spot count the hit frequencies and the Surge rates.
void writeResults(std::ostream& out, std::span<const Tally> tallies);

// The games played, the wall time and the speed; then the verdict on the returns.
void writeTotals(std::ostream& out, std::span<const Tally> tallies, double seconds,
                 unsigned threads);

} // namespace sim
