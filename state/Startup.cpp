#include "state/Startup.hpp"

#include "platform/Random.hpp"
#include "state/IniDocument.hpp"
#include "theme/Theme.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace state {

namespace {

// A preference the game cannot use (missing, 0, or hand-edited to anything but one of its
// values) becomes 1 and is written back on its own commit. Only a hand-edited value is worth a
// line in the log: 0 is how every new player's file starts.
void settlePreference(GameState& state, SaveFile& save, SaveKey key,
                      const std::vector<double>& allowed, const char* consequence,
                      const platform::Log& log) {
    double& value = valueOf(state, key);
    if (std::find(allowed.begin(), allowed.end(), value) != allowed.end())
        return;
    if (value != 0 && log)
        log(std::string(kSaveFileName) + ": " + std::string(nameOf(key)) + " " +
            formatNumber(value) + consequence);
    value = 1;
    save.write(state, {key});
}

// How play treats a saved figure, and so what it can never be.
enum class Figure {
    Balance, // credit: dollars, never below zero
    Net,     // dollars, either sign
    Sum,     // dollars, never below zero
    Count,   // whole games, never below zero
};

Figure figureOf(SaveKey key) {
    switch (key) {
    case SaveKey::credit:
        return Figure::Balance;
    case SaveKey::overall:
        return Figure::Net;
    case SaveKey::bonuscredits:
    case SaveKey::bestwin:
        return Figure::Sum;
    default:
        return key >= SaveKey::ball2 && key <= SaveKey::ball10 ? Figure::Net : Figure::Count;
    }
}

// Past 2^52 cents a double no longer holds every cent, and the game stops rounding to them.
constexpr double kLargestCentExact = 0x1p52 / 100;

// What is wrong with `value` as a figure of that kind, or nothing.
const char* problemWith(Figure figure, double value) {
    if (figure == Figure::Count) {
        if (value + 1 == value)
            return " is too large to count on; it is kept, and games no longer change it";
        if (value < 0 || value != std::floor(value))
            return " is not a count of games; it is kept and counting goes on from it";
        return nullptr;
    }
    if (std::abs(value) >= kLargestCentExact)
        return " is too large to keep to the cent; it is kept, and play may no longer change it";
    if (figure == Figure::Balance && value < 0)
        return " is below zero; the next START grants $100, as for any balance under $6";
    if (figure == Figure::Sum && value < 0)
        return " is below zero, which play never makes it; it is kept as it is";
    return nullptr;
}

void reportImpossibleFigures(const GameState& state, const platform::Log& log) {
    for (int i = static_cast<int>(SaveKey::credit); i < kSaveKeyCount; ++i) {
        const auto key = static_cast<SaveKey>(i);
        const double value = valueOf(state, key);
        if (const char* problem = problemWith(figureOf(key), value))
            log(std::string(kSaveFileName) + ": " + std::string(nameOf(key)) + " " +
                formatNumber(value) + problem);
    }
}

} // namespace

StartupOutcome runStartup(GameState& state, SaveFile& save, platform::Random& random,
                          std::uint64_t seed, const platform::Log& log) {
    save.loadAll(state);

    settlePreference(state, save, SaveKey::denom, {1, 5, 10, 25, 50},
                     " is not a denomination; playing at 1 cent", log);
    settlePreference(state, save, SaveKey::music, {1, 2}, " is not a music setting; music is on",
                     log);
    settlePreference(state, save, SaveKey::theme, theme::storedValues(),
                     " is not a theme; playing the Classic theme", log);
    settlePreference(state, save, SaveKey::speedpick, {1, 2, 3},
                     " is not a draw speed; balls are drawn at the slowest speed", log);
    if (log)
        reportImpossibleFigures(state, log);

    state.bet = 0;
    state.paid = 0;
    state.hit = 0;
    state.gameover = 0;
    state.tempsound = 0;
    state.marked = 0;
    state.last = 0;

    random.seed(seed);

    StartupOutcome outcome;
    // Only a hand edit makes the count negative. It is left as it stands: a launch is counted
    // only above 0 and the welcome grant comes only at 0, so such a record is neither counted
    // nor granted over.
    if (state.firstlaunch < 0 && log)
        log(std::string(kSaveFileName) + ": firstlaunch " + formatNumber(state.firstlaunch) +
            " is below zero; it is kept, launches are not counted and no welcome grant is made");
    if (state.firstlaunch > 0) {
        state.firstlaunch += 1;
        save.write(state, {SaveKey::firstlaunch});
        outcome.ratingPromptDue = state.firstlaunch == 5;
    }
    return outcome;
}

} // namespace state
