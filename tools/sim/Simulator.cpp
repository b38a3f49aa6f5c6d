/*
 * Carries one run of the simulator from arguments to exit status. A refused command line, the help
 * text and a replay each return early; otherwise the options become a Plan, runPlan plays it, and
 * the tallies go to the report writers. The progress bar is written to the error stream, so
 * redirected report output stays free of it.
 */
#include "tools/sim/Simulator.hpp"

#include "platform/Random.hpp"
#include "state/DrawSeed.hpp"
#include "tools/sim/Options.hpp"
#include "tools/sim/Report.hpp"
#include "tools/sim/Simulation.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iomanip>
#include <sstream>
#include <thread>

namespace sim {
namespace {

using Clock = std::chrono::steady_clock;

// 18,900,000 as "18.9M".
std::string shortCount(std::uint64_t value) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(1);
    if (value >= 1'000'000'000)
        text << static_cast<double>(value) / 1e9 << 'G';
    else if (value >= 1'000'000)
        text << static_cast<double>(value) / 1e6 << 'M';
    else if (value >= 1'000)
        text << static_cast<double>(value) / 1e3 << 'k';
    else
        text << value;
    return text.str();
}

// A one-line bar redrawn in place on a terminal, erased when the run ends.
class ProgressBar {
public:
    // total must be above zero, since draw divides by it. The stream is held by reference and has
    // to outlive the bar.
    ProgressBar(std::ostream& out, std::uint64_t total) : out_(out), total_(total) {}

    void draw(std::uint64_t played) {
        constexpr int kWidth = 40;
        const double share = static_cast<double>(played) / static_cast<double>(total_);
        // The clamp keeps both string lengths below from going negative.
        const int filled = std::clamp(static_cast<int>(share * kWidth), 0, kWidth);
        std::ostringstream line;
        line << '[' << std::string(static_cast<std::size_t>(filled), '#')
             << std::string(static_cast<std::size_t>(kWidth - filled), ' ') << "] " << std::setw(3)
             << static_cast<int>(share * 100) << "%  " << shortCount(played) << " of "
             << shortCount(total_) << " games";
        const double seconds = std::chrono::duration<double>(Clock::now() - start_).count();
        // Assumes the pace so far holds: a quarter done after 10 s gives 10 x 0.75 / 0.25 = 30 s
        // left. Nothing is estimated before the first games are counted, as share would be zero,
        // nor in the first half second, when the pace is still unsteady.
        if (played > 0 && seconds > 0.5)
            line << ", " << static_cast<long>(std::ceil(seconds * (1 - share) / share))
                 << " s left";
        const std::string text = line.str();
        // Returning to the line's start does not clear it, so a shorter text is padded to cover
        // the tail of the previous one.
        out_ << '\r' << text << std::string(text.size() < shown_ ? shown_ - text.size() : 0, ' ')
             << std::flush;
        shown_ = text.size();
    }

    void erase() {
        // A bar that was never drawn writes nothing, so runSimulator can call this with progress
        // switched off.
        if (shown_ > 0)
            out_ << '\r' << std::string(shown_, ' ') << '\r' << std::flush;
        shown_ = 0;
    }

private:
    std::ostream& out_;
    std::uint64_t total_;
    // Set when the bar is constructed, so the bar has to be made just before the games start.
    Clock::time_point start_ = Clock::now();
    std::size_t shown_ = 0;
};

// The game drawn with `seed`: the same generator the game screen seeds at START, the same draw.
void writeReplay(std::ostream& out, std::uint64_t seed) {
    platform::Random random(seed);
    GameDraw game;
    drawGame(random, game);
    out << "seed " << state::seedText(seed) << "\n"
        << "fingerprint " << state::fingerprintOf(seed) << "\n"
        << "balls";
    for (const int ball : game.balls)
        out << ' ' << ball;
    out << "\nlast ball " << game.last() << "\n";
}

} // namespace

int runSimulator(std::span<const std::string> args, std::ostream& out, std::ostream& err,
                 bool showProgress) {
    // hardware_concurrency may return 0 when the count is unknown.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const ParsedOptions parsed = parseOptions(args);
    if (!parsed.error.empty()) {
        err << "surge-keno-sim: " << parsed.error << "\n\n" << usage(cores);
        return 2;
    }
    const Options& options = parsed.options;
    if (options.help) {
        out << usage(cores);
        return 0;
    }
    if (options.replay) {
        writeReplay(out, *options.replay);
        return 0;
    }

    Plan plan;
    plan.gamesPerSpotCount = options.games;
    // With spots at 0 the Plan keeps its default range, the full kMinSpots to kMaxSpots.
    if (options.spots != 0)
        plan.firstSpots = plan.lastSpots = options.spots;
    plan.seed = options.seed ? *options.seed : platform::seedFromClockAndEntropy();
    plan.threads = options.threads != 0 ? options.threads : cores;
    // Clamped before the header is written, so that the header, the run and the per-thread speed
    // use one number. For example, 100,000 games with one spot count make two chunks of 65,536, so
    // at most two threads run.
    plan.threads = threadsUsed(plan);
    writeHeader(out, plan);
    // Shows the header, with the seed needed to repeat the run, before the long wait begins.
    out << std::flush;

    const std::uint64_t total =
        plan.gamesPerSpotCount * static_cast<std::uint64_t>(plan.lastSpots - plan.firstSpots + 1);
    ProgressBar bar(err, total);
    const auto start = Clock::now();
    // runPlan calls progress on this thread, not on its workers, so the bar needs no lock.
    const std::vector<Tally> tallies =
        showProgress ? runPlan(plan, [&](std::uint64_t played) { bar.draw(played); })
                     : runPlan(plan);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    bar.erase();

    writeResults(out, tallies);
    writeTotals(out, tallies, seconds, plan.threads);
    // The same test that writeTotals counts with, so the exit status matches the printed verdict.
    const bool allInside = std::all_of(tallies.begin(), tallies.end(), [](const Tally& tally) {
        return measureReturn(tally).exactInside();
    });
    return allInside ? 0 : 1;
}

} // namespace sim
