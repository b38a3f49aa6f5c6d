// The game's published odds, one row per spot count: what the paytable and the Surge rule
// return, counted exactly over every draw. The exact ratios are checked by counting draws, the
// odds module and the simulator are held to them.
#pragma once

#include <cstdint>

namespace testing_support {

struct PublishedOdds {
    int spots;
    std::uint64_t plainNum, plainDen; // return to player of the paytable alone, exact
    std::uint64_t surgeNum, surgeDen; // return to player with the Surge rule, exact
    int plainThousandths;             // the same in percent, 3 decimals (66.139 % is 66139)
    int surgeThousandths;             // percent, 3 decimals
    int winHundredths;                // the chance of any win, percent, 2 decimals
    int surgeWinThousandths;          // the chance of a win paid four times, percent, 3 decimals
    int deviationThousandths;         // one game's return with the Surge rule, 3 decimals
};

// 86.0 % to 89.3 % returned with the Surge rule.
inline constexpr PublishedOdds kPublishedOdds[] = {
    {2, 209, 316, 2717, 3160, 66139, 85981, 601, 601, 4177},
    {3, 1311, 2054, 2793, 3160, 63827, 88386, 1526, 1596, 5576},
    {4, 194769, 316316, 702981, 790790, 61574, 88896, 2589, 2836, 6989},
    {5, 44130, 79079, 40215, 45188, 55805, 88995, 967, 1517, 13480},
    {6, 2211, 4108, 704757, 790790, 53822, 89121, 1616, 2599, 15555},
    {7, 4458339, 8359780, 2704491, 3039920, 53331, 88966, 2366, 3907, 18052},
    {8, 75565629, 152565985, 27176472, 30513197, 49530, 89065, 1023, 2164, 24037},
    {9, 29473461, 61026394, 2710026729, 3051319700, 48296, 88815, 1531, 3291, 20125},
    {10, 803270417, 1666489990, 19336449893, 21664369870, 48201, 89255, 2120, 4639, 20745},
};

} // namespace testing_support
