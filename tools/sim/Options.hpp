// The simulator's command line: the options it reads and the usage it prints.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace sim {

inline constexpr std::uint64_t kMaxGames = 1'000'000'000'000ULL;
inline constexpr unsigned kMaxThreads = 1024;

struct Options {
    std::uint64_t games = 0;             // per spot count
    int spots = 0;                       // 0: every spot count, 2 to 10
    unsigned threads = 0;                // 0: one per core
    std::optional<std::uint64_t> seed;   // none: from the clock and the system's entropy
    std::optional<std::uint64_t> replay; // a game's draw seed: print its balls and play nothing
    bool help = false;
};

// The options, or the one-line reason why the command line is refused.
struct ParsedOptions {
    Options options;
    std::string error; // empty when the command line is good
};

// Reads the arguments after the program's name. Each option takes its value as the next
// argument or after '=' (--games=10M); an option given twice is refused. --replay stands alone.
ParsedOptions parseOptions(std::span<const std::string> args);

// A count of games, 1 to kMaxGames: digits ("10000000"), a multiple of k, M or G ("200k",
// "10M", "1.5G") or in e-notation ("1e7", "2.5e6"); none when the text is not such a whole
// number.
std::optional<std::uint64_t> parseGameCount(std::string_view text);

// The usage text; `cores` is the number of threads used by default.
std::string usage(unsigned cores);

} // namespace sim
