/*
 * Turns the tallies of a simulation into the printed report and sets each measured rate beside the
 * exact odds. measureReturn is the core: it reduces one Tally to a mean and an interval, and both
 * the results table and the closing verdict call it, so the two agree. writeHeader runs before the
 * games, writeResults and writeTotals after them. Numbers with decimals are formatted in local
 * string streams, so the caller's stream keeps its own precision and flags.
 */
#include "tools/sim/Report.hpp"

#include "play/Odds.hpp"
#include "play/Paytable.hpp"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

namespace sim {
namespace {

std::string fixed(long double value, int decimals) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << value;
    return text.str();
}

// `text` right-aligned in `width` columns.
std::string right(const std::string& text, std::size_t width) {
    // Text that is too long is kept whole and pushes the columns out; the test also keeps the
    // unsigned subtraction from wrapping round.
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string left(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

long double percent(long double share) { return 100 * share; }

// An empty whole gives 0 rather than a division by zero, which happens for the Surge share when a
// tally holds no wins.
long double fraction(std::uint64_t part, std::uint64_t whole) {
    return whole == 0 ? 0 : static_cast<long double>(part) / static_cast<long double>(whole);
}

// How many standard errors a measured share of `trials` lies from the exact chance.
std::string zScore(std::uint64_t part, std::uint64_t trials, long double chance) {
    // A chance of 0 or 1 has no spread, so the error below would be zero and the quotient
    // meaningless.
    if (trials == 0 || chance <= 0 || chance >= 1)
        return "-";
    // Standard error of a binomial share. With a chance of 0.25 and 10,000 trials it is about
    // 0.00433, so a measured share of 0.26 prints as +2.31.
    const long double error = std::sqrt(chance * (1 - chance) / static_cast<long double>(trials));
    std::ostringstream text;
    text << std::showpos << std::fixed << std::setprecision(2)
         << (fraction(part, trials) - chance) / error;
    return text.str();
}

struct SurgeCounts {
    std::uint64_t wins = 0;
    std::uint64_t lastOnMark = 0;
    std::uint64_t surgeWins = 0;
};

// Sums the buckets of one tally into the three counts that do not depend on a single number of
// hits. surgeWins is a subset of both other counts.
SurgeCounts surgeCounts(const Tally& tally) {
    SurgeCounts counts;
    for (int hits = 0; hits <= tally.spots; ++hits) {
        const auto& byLast = tally.games[static_cast<std::size_t>(hits)];
        // Counted before the win test, because the twentieth ball can hit a mark in a game that
        // pays nothing.
        counts.lastOnMark += byLast[1];
        if (play::wins(tally.spots, hits)) {
            counts.wins += byLast[0] + byLast[1];
            counts.surgeWins += byLast[1];
        }
    }
    return counts;
}

constexpr std::size_t kEventWidth = 22;

void writeEvent(std::ostream& out, const std::string& event, std::uint64_t count,
                std::uint64_t trials, long double exact) {
    // These widths must match the heading row that writeResults prints above the events: 18, 13,
    // 13 and 8 after the name.
    out << "  " << left(event, kEventWidth) << right(grouped(count), 18)
        << right(fixed(percent(fraction(count, trials)), 6), 13)
        << right(fixed(percent(exact), 6), 13) << right(zScore(count, trials, exact), 8) << '\n';
}

} // namespace

// Works from the counts instead of single games: all games in one bucket pay the same, so each
// bucket adds its pay and squared pay, weighted by its count. With no games, only the exact return
// is filled in and the rest stays zero.
MeasuredReturn measureReturn(const Tally& tally) {
    MeasuredReturn measured;
    measured.games = tally.total();
    measured.exact = play::spotOdds(tally.spots).returnToPlayer;
    if (measured.games == 0)
        return measured;
    long double sum = 0;
    long double squares = 0;
    for (int hits = 0; hits <= tally.spots; ++hits) {
        for (const bool lastHit : {false, true}) {
            const auto games = static_cast<long double>(
                tally.games[static_cast<std::size_t>(hits)][lastHit ? 1 : 0]);
            const auto pay = static_cast<long double>(play::gamePay(tally.spots, hits, lastHit));
            sum += games * pay;
            squares += games * pay * pay;
        }
    }
    const auto n = static_cast<long double>(measured.games);
    measured.mean = sum / n;
    // Sample variance from the sums, with n - 1 as divisor, so it needs two games; a single game
    // keeps deviation 0 and an interval of zero width. Pays of 0, 0, 0 and 4 give sum 4, squares
    // 16 and mean 1, hence (16 - 4) / 3 = 4 and a deviation of 2. The clamp at zero stops a tiny
    // negative rounding result from becoming NaN under the root.
    if (measured.games > 1)
        measured.deviation =
            std::sqrt(std::max(0.0L, (squares - n * measured.mean * measured.mean) / (n - 1)));
    const long double halfWidth = kZ999 * measured.deviation / std::sqrt(n);
    measured.low = measured.mean - halfWidth;
    measured.high = measured.mean + halfWidth;
    return measured;
}

std::string grouped(std::uint64_t value) {
    const std::string digits = std::to_string(value);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes where a multiple of three digits remains: in 1234567 before indexes 1 and
        // 4, with 6 and 3 left. The test on i prevents a leading comma in 123456.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += ',';
        text += digits[i];
    }
    return text;
}

void writeHeader(std::ostream& out, const Plan& plan) {
    out << "Surge Keno simulator: " << grouped(plan.gamesPerSpotCount) << " games";
    if (plan.firstSpots == plan.lastSpots)
        out << " with " << plan.firstSpots << " spots";
    else
        out << " for each spot count " << plan.firstSpots << " to " << plan.lastSpots;
    out << ", " << plan.threads << (plan.threads == 1 ? " thread" : " threads") << ", seed "
        << plan.seed << '\n'
        << "Spots 1 to K are marked; wins pay by the game's paytable, four times when the 20th\n"
           "ball hits a marked spot (the Surge).\n";
}

void writeResults(std::ostream& out, std::span<const Tally> tallies) {
    out << "\nReturn to player per credit bet; 99.9 % interval: measured +- " << fixed(kZ999, 4)
        << " x sd / sqrt(games)\n\n"
        << "spots" << right("games", 18) << right("measured %", 12) << right("99.9 % interval", 19)
        << right("exact %", 10) << "  exact inside\n";
    for (const Tally& tally : tallies) {
        const MeasuredReturn measured = measureReturn(tally);
        // The bounds are rounded to three decimals for print, but exactInside compares the full
        // values, so a close case may not be decidable from the printed row.
        out << right(std::to_string(tally.spots), 5) << right(grouped(measured.games), 18)
            << right(fixed(percent(measured.mean), 3), 12)
            << right(fixed(percent(measured.low), 3) + ".." + fixed(percent(measured.high), 3), 19)
            << right(fixed(percent(measured.exact), 3), 10)
            << (measured.exactInside() ? "  yes" : "  NO") << '\n';
    }

    out << "\nHits and Surge rates: share of games measured and exact, and z = (measured - exact)"
           " / standard error\n";
    for (const Tally& tally : tallies) {
        const std::uint64_t games = tally.total();
        const play::SpotOdds odds = play::spotOdds(tally.spots);
        // Two columns wider than an event name, to make up for the indent that writeEvent puts in
        // front.
        out << '\n'
            << left(std::to_string(tally.spots) + " spots", kEventWidth + 2) << right("games", 18)
            << right("measured %", 13) << right("exact %", 13) << right("z", 8) << '\n';
        for (int hits = 0; hits <= tally.spots; ++hits) {
            const auto& byLast = tally.games[static_cast<std::size_t>(hits)];
            writeEvent(out, std::to_string(hits) + (hits == 1 ? " hit" : " hits"),
                       byLast[0] + byLast[1], games, play::hitChance(tally.spots, hits));
        }
        const SurgeCounts counts = surgeCounts(tally);
        writeEvent(out, "any win", counts.wins, games, odds.winChance);
        writeEvent(out, "20th ball on a mark", counts.lastOnMark, games, odds.lastBallOnMarkChance);
        writeEvent(out, "Surge win (x4)", counts.surgeWins, games, odds.surgeWinChance);
        // The trials here are the wins, not the games: both the share and its z describe the Surge
        // among winning games only.
        writeEvent(out, "Surge share of wins", counts.surgeWins, counts.wins,
                   odds.surgeShareOfWins);
    }
}

void writeTotals(std::ostream& out, std::span<const Tally> tallies, double seconds,
                 unsigned threads) {
    std::uint64_t games = 0;
    int outside = 0;
    for (const Tally& tally : tallies) {
        games += tally.total();
        if (!measureReturn(tally).exactInside())
            ++outside;
    }
    // A run too short for the clock to measure reports a speed of 0 instead of dividing by zero.
    const double perSecond = seconds > 0 ? static_cast<double>(games) / seconds : 0;
    out << "\nTotal: " << grouped(games) << " games in " << fixed(seconds, 3)
        << " s: " << grouped(static_cast<std::uint64_t>(perSecond)) << " games/s, "
        << grouped(static_cast<std::uint64_t>(perSecond / threads)) << " per thread (" << threads
        << (threads == 1 ? " thread" : " threads") << ")\n";
    // A correct game can still fall outside by chance, about once in a thousand intervals; over
    // nine spot counts that is close to 0.9 % of runs.
    if (outside == 0)
        out << "Every exact return to player lies inside its 99.9 % interval.\n";
    else
        out << outside << " of " << tallies.size()
            << " exact returns to player lie OUTSIDE their 99.9 % interval.\n";
}

} // namespace sim
