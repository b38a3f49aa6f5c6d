#include "tools/sim/Options.hpp"

#include "play/Paytable.hpp"
#include "state/DrawSeed.hpp"
#include "tools/sim/Simulation.hpp"

#include <cctype>
#include <charconv>
#include <system_error>

namespace sim {
namespace {

static_assert(kChunkGames == 65'536, "the usage names the chunk size");

template <typename Number> std::optional<Number> parseWhole(std::string_view text, int base = 10) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base);
    if (text.empty() || error != std::errc{} || stop != end)
        return std::nullopt;
    return value;
}

std::optional<std::uint64_t> parseSeed(std::string_view text) {
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        return parseWhole<std::uint64_t>(text.substr(2), 16);
    return parseWhole<std::uint64_t>(text);
}

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

} // namespace

std::optional<std::uint64_t> parseGameCount(std::string_view text) {
    std::size_t at = 0;
    std::uint64_t value = 0;
    int digits = 0;
    int shift = 0; // the value is `value` times ten to the power `shift`
    const auto takeDigits = [&](bool fraction) {
        while (at < text.size() && isDigit(text[at])) {
            if (value > kMaxGames) // already out of range; later digits only matter as a shift
                ++shift;
            else
                value = value * 10 + static_cast<std::uint64_t>(text[at] - '0');
            if (fraction)
                --shift;
            ++digits;
            ++at;
        }
    };
    takeDigits(false);
    if (at < text.size() && text[at] == '.') {
        ++at;
        takeDigits(true);
    }
    if (digits == 0)
        return std::nullopt;
    if (at < text.size()) {
        const char unit = text[at++];
        if (unit == 'k' || unit == 'K')
            shift += 3;
        else if (unit == 'm' || unit == 'M')
            shift += 6;
        else if (unit == 'g' || unit == 'G')
            shift += 9;
        else if (unit == 'e' || unit == 'E') {
            if (at < text.size() && text[at] == '+')
                ++at;
            const auto exponent = parseWhole<int>(text.substr(at));
            if (!exponent || *exponent > 30)
                return std::nullopt;
            shift += *exponent;
            at = text.size();
        } else {
            return std::nullopt;
        }
    }
    if (at != text.size())
        return std::nullopt;
    for (; shift < 0; ++shift) {
        if (value % 10 != 0)
            return std::nullopt; // not a whole number of games
        value /= 10;
    }
    for (; shift > 0; --shift) {
        if (value > kMaxGames)
            return std::nullopt;
        value *= 10;
    }
    if (value < 1 || value > kMaxGames)
        return std::nullopt;
    return value;
}

ParsedOptions parseOptions(std::span<const std::string> args) {
    ParsedOptions parsed;
    Options& options = parsed.options;
    bool seenGames = false, seenSpots = false, seenThreads = false, seenReplay = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view name = args[i];
        std::optional<std::string_view> value;
        if (const auto equals = name.find('='); name.starts_with("--") && equals != name.npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        if (name == "--help" || name == "-h") {
            if (value) {
                parsed.error = "--help takes no value";
                return parsed;
            }
            options.help = true;
            continue;
        }
        bool* seen = name == "--games"     ? &seenGames
                     : name == "--spots"   ? &seenSpots
                     : name == "--threads" ? &seenThreads
                     : name == "--replay"  ? &seenReplay
                                           : nullptr;
        if (seen == nullptr && name != "--seed") {
            parsed.error = "unknown option '" + std::string(name) + "'";
            return parsed;
        }
        if (seen != nullptr ? *seen : options.seed.has_value()) {
            parsed.error = std::string(name) + " is given twice";
            return parsed;
        }
        if (!value) {
            if (i + 1 == args.size()) {
                parsed.error = std::string(name) + " needs a value";
                return parsed;
            }
            value = args[++i];
        }
        const auto refuse = [&](std::string_view expected) {
            parsed.error = "bad " + std::string(name) + " value '" + std::string(*value) +
                           "': expected " + std::string(expected);
        };
        if (name == "--games") {
            const auto games = parseGameCount(*value);
            if (!games) {
                refuse("a whole number of games from 1 to 10^12, such as 200000, 10M or 1e7");
                return parsed;
            }
            options.games = *games;
        } else if (name == "--spots") {
            const auto spots = parseWhole<int>(*value);
            if (!spots || *spots < play::kMinSpots || *spots > play::kMaxSpots) {
                refuse("a number of spots from 2 to 10");
                return parsed;
            }
            options.spots = *spots;
        } else if (name == "--replay") {
            options.replay = state::parseSeedText(*value);
            if (!options.replay) {
                refuse("a game's seed as its history shows it: 16 hexadecimal digits");
                return parsed;
            }
        } else if (name == "--threads") {
            const auto threads = parseWhole<unsigned>(*value);
            if (!threads || *threads < 1 || *threads > kMaxThreads) {
                refuse("a number of threads from 1 to 1024");
                return parsed;
            }
            options.threads = *threads;
        } else {
            options.seed = parseSeed(*value);
            if (!options.seed) {
                refuse("a whole number from 0 to 2^64-1, decimal or 0x hexadecimal");
                return parsed;
            }
        }
        if (seen != nullptr)
            *seen = true;
    }
    if (seenReplay && (seenGames || seenSpots || seenThreads || options.seed))
        parsed.error = "--replay takes no other option";
    else if (!options.help && !seenGames && !seenReplay)
        parsed.error = "--games is required";
    return parsed;
}

std::string usage(unsigned cores) {
    return "Usage: surge-keno-sim --games N [--spots K] [--threads T] [--seed S]\n"
           "       surge-keno-sim --replay SEED\n"
           "\n"
           "Plays N games of Surge Keno for each number of spots from 2 to 10, with the game's\n"
           "own ball draw and paytable, and sets what they return beside the exact odds.\n"
           "\n"
           "Options:\n"
           "  --games N    games per spot count, 1 to 10^12: a whole number (10000000), a\n"
           "               multiple of k, M or G (200k, 10M, 1.5G) or in e-notation (1e7, 2.5e6)\n"
           "  --spots K    play only K spots, 2 to 10: the same games K gets in a full run\n"
           "  --threads T  threads to play on, 1 to 1024 (default: one per core, here " +
           std::to_string(cores) +
           ")\n"
           "  --seed S     the run's seed, 0 to 2^64-1, decimal or 0x hexadecimal (default: from\n"
           "               the clock and the system's entropy; printed, so a run can be repeated)\n"
           "  --replay SEED\n"
           "               print the twenty balls of the game drawn with SEED (16 hexadecimal\n"
           "               digits, as the game's history shows it) in draw order, and the\n"
           "               fingerprint the game showed before it: SHA-256 of those digits, as\n"
           "               `printf %s SEED | sha256sum` prints it\n"
           "  -h, --help   print this text\n"
           "\n"
           "The marks are the spots 1 to K. Every set of twenty balls is equally likely, so these\n"
           "marks have the odds of any other K spots. A win whose twentieth ball hits a marked\n"
           "spot pays four times (the Surge), as in the game.\n"
           "\n"
           "The same seed and number of games give the same results on any number of threads:\n"
           "games are played in chunks of 65,536, each with its own generator seeded from S, the\n"
           "spot count and the chunk's place. A progress bar is drawn on standard error while it\n"
           "is a terminal.\n"
           "\n"
           "Exit status: 0 when every exact return to player lies in its 99.9 % interval, 1 when\n"
           "one does not (an honest draw does that in about one run of all nine spot counts in\n"
           "110), 2 for a bad command line.\n";
}

} // namespace sim
