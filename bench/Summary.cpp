/*
 * Keeps the console report as the library prints it and adds a Markdown table that sets measured
 * figures beside their floors and targets. Each batch of results passes through ReportRuns, which
 * stores one figure per benchmark name. Finalize then walks the fixed list of rows and looks each
 * one up by name. The table can therefore be written only after the runs are in, and its order is
 * that of the rows, not of the runs. Times are held in seconds throughout and get a unit only when
 * printed.
 */
#include "bench/Summary.hpp"

#include <cmath>
#include <cstdio>
#include <ostream>

namespace bench {
namespace {

// Decides how a row's limit is read and whether the last column gives a verdict or a dash.
enum class Target {
    None,        // shown for what it tells, held to nothing
    RatioAtMost, // measured / floor
    AtMost,      // the measured value itself
};

// One line of the table. The benchmark and counter names are lookup keys, so they must match the
// registered names and the counters set there letter for letter. A benchmark may serve several
// rows, as SaveCommit does with two different floors.
struct Row {
    const char* what;
    const char* measured;        // a benchmark
    const char* measuredCounter; // empty: its real time per iteration
    const char* floor;           // empty: the figure alone (always so for Target::AtMost)
    const char* floorCounter;
    const char* floorWhat; // the floor as the table names it
    Target target;
    // A multiple of the floor for RatioAtMost; for AtMost, in the measured counter's own unit, so
    // 0.010 on a counter of seconds means 10 ms. Not read for None.
    double limit;
};

// clang-format off
const Row kRows[] = {
    {"frame in a draw, recording canvas", "GameFrame/HeadlessCanvas", "", "GameFrame/UpdateOnly", "", "update only (canvas draws nothing)", Target::None, 0},
    {"frame in a draw, SDL software canvas", "SdlFrame/Game", "", "SdlFrame/Empty", "", "empty SDL frame, same renderer", Target::RatioAtMost, 1.5},
    {"frame in a draw, SDL software canvas, cold sprite cache", "SdlFrame/GameColdCache", "", "SdlFrame/Empty", "", "empty SDL frame, same renderer", Target::RatioAtMost, 1.5},
    {"heap allocations per steady frame, SDL canvas", "SdlFrame/Game", "steady_allocs_per_frame", "", "", "", Target::AtMost, 0},
    {"heap allocations per frame of a draw, SDL canvas", "SdlFrame/Game", "allocs_per_frame", "", "", "", Target::None, 0},
    {"heap allocations per steady frame, update only", "GameFrame/UpdateOnly", "steady_allocs_per_frame", "", "", "", Target::AtMost, 0},
    {"whole game, commits in memory", "WholeGame/MemoryFiles", "", "WholeGame/KenoMaths", "", "the game's keno alone", Target::None, 0},
    {"whole game, commits to disk", "WholeGame/DiskFiles", "", "WholeGame/KenoMaths", "", "the game's keno alone", Target::None, 0},
    {"start-up to first frame presented, dummy video", "Startup/dummy", "game_s", "Startup/dummy", "bare_s", "bare SDL program", Target::RatioAtMost, 2},
    {"peak memory, dummy video", "Startup/dummy", "game_peak_MiB", "Startup/dummy", "bare_peak_MiB", "bare SDL program", Target::RatioAtMost, 1.5},
    {"last save to the end of a session (a game, back on the title), dummy video", "Startup/dummy", "session_save_to_end_s", "", "", "", Target::AtMost, 0.010},
    {"start-up backup to the end of a --quit-after 1 run, dummy video", "Startup/dummy", "game_save_to_end_s", "", "", "", Target::None, 0},
    {"first frame handed over to the end of the process", "Startup/dummy", "game_frame_to_end_s", "Startup/dummy", "bare_frame_to_end_s", "bare SDL program", Target::None, 0},
    {"start-up to first frame, Xvfb", "Startup/display", "game_s", "Startup/display", "bare_s", "bare SDL program", Target::RatioAtMost, 2},
    {"peak memory, Xvfb", "Startup/display", "game_peak_MiB", "Startup/display", "bare_peak_MiB", "bare SDL program", Target::RatioAtMost, 2},
    {"save commit", "SaveCommit", "save_file_s", "SaveCommit", "bare_s", "write, fsync, close, rename", Target::RatioAtMost, 1.2},
    {"save commit", "SaveCommit", "save_file_s", "SaveCommit", "bare_folder_fsync_s", "the same and the folder's fsync", Target::RatioAtMost, 1.2},
};
// clang-format on

std::string formatTime(double seconds) {
    char text[32];
    // The largest unit that leaves at least 1 before the point is taken: 0.0025 fails the first
    // test, passes the second and prints as "2.50 ms". NaN fails every comparison and ends in the
    // nanosecond branch.
    if (seconds >= 1)
        std::snprintf(text, sizeof text, "%.2f s", seconds);
    else if (seconds >= 1e-3)
        std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
    else if (seconds >= 1e-6)
        std::snprintf(text, sizeof text, "%.2f us", seconds * 1e6);
    else
        std::snprintf(text, sizeof text, "%.1f ns", seconds * 1e9);
    return text;
}

// Times (the real time, or a counter in seconds) with a unit, memory in MiB, counts as they are.
std::string format(const std::string& counter, double value) {
    // The counter's suffix is what chooses the unit, so a new counter holding seconds has to end
    // in "_s" and one holding memory in "_MiB". A name such as steady_allocs_per_frame matches
    // neither and prints as a bare number with three decimals.
    if (counter.empty() || counter.ends_with("_s"))
        return formatTime(value);
    char text[32];
    if (counter.ends_with("_MiB"))
        std::snprintf(text, sizeof text, "%.1f MiB", value);
    else
        std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

} // namespace

double SummaryReporter::Figure::value(const std::string& counter) const {
    if (counter.empty())
        return seconds;
    // Looked up without inserting. The NaN for an absent counter carries on into the ratio, and as
    // no comparison with NaN holds, a row with a target then reads "NO" instead of passing by
    // accident.
    const auto found = counters.find(counter);
    return found == counters.end() ? NAN : found->second;
}

void SummaryReporter::ReportRuns(const std::vector<Run>& runs) {
    // Shown by the names in the table, without the run settings the library appends.
    std::vector<Run> named = runs;
    // Without this, a benchmark registered with a fixed iteration count and manual time, as
    // Startup/dummy is, would carry both settings in its name and match no row. The runs come in
    // const, hence the copy.
    for (Run& run : named) {
        run.run_name.min_time.clear();
        run.run_name.iterations.clear();
        run.run_name.time_type.clear();
    }
    benchmark::ConsoleReporter::ReportRuns(named);
    for (const Run& run : named) {
        // With repetitions the library also reports aggregates such as the mean; these are not
        // runs and must not be stored as figures.
        if (run.run_type != Run::RT_Iteration)
            continue;
        Figure figure;
        // A failed run keeps only its message. Its time stays 0 and its counters empty, so the
        // error has to be checked before any value is read.
        if (run.error_occurred) {
            figure.error = run.error_message;
        } else {
            // The adjusted time is per iteration in the benchmark's own unit. Dividing by that
            // unit's count per second gives seconds: 2.5 in milliseconds becomes 2.5 / 1000 =
            // 0.0025.
            figure.seconds =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            for (const auto& [name, counter] : run.counters)
                figure.counters[name] = counter.value;
        }
        // A later run of the same name replaces the earlier one, so repetitions leave the last in
        // the table.
        figures_[run.benchmark_name()] = figure;
    }
}

void SummaryReporter::Finalize() {
    benchmark::ConsoleReporter::Finalize();
    // The report above goes through a C++ stream and the table through stdio. Flushing the stream
    // first keeps the table below the report.
    GetOutputStream().flush();
    std::FILE* out = stdout;
    std::fprintf(out, "\n| measurement | value | floor | floor value | ratio | target | met |\n");
    std::fprintf(out, "| --- | --- | --- | --- | --- | --- | --- |\n");
    for (const Row& row : kRows) {
        const auto measured = figures_.find(row.measured);
        // A benchmark that did not run, for instance one filtered out, gets no row at all, while
        // one that failed gets a row marked as not met.
        if (measured == figures_.end())
            continue;
        if (!measured->second.error.empty()) {
            std::fprintf(out, "| %s | failed: %s | | | | | no |\n", row.what,
                         measured->second.error.c_str());
            continue;
        }
        const double value = measured->second.value(row.measuredCounter);
        const std::string shown = format(row.measuredCounter, value);
        if (*row.floor == '\0') { // a figure of its own, held to an upper bound or to nothing
            const bool bounded = row.target == Target::AtMost;
            std::fprintf(out, "| %s | %s | | | | %s | %s |\n", row.what, shown.c_str(),
                         bounded ? ("<= " + format(row.measuredCounter, row.limit)).c_str() : "-",
                         bounded ? (value <= row.limit ? "yes" : "NO") : "-");
            continue;
        }
        const std::string floorName = row.floorWhat;
        const auto floor = figures_.find(row.floor);
        // The measured value is still worth showing without its floor, but no ratio can be formed,
        // so the verdict stays blank even for a row with a target.
        if (floor == figures_.end() || !floor->second.error.empty()) {
            std::fprintf(out, "| %s | %s | %s | missing | | | |\n", row.what, shown.c_str(),
                         floorName.c_str());
            continue;
        }
        const double floorValue = floor->second.value(row.floorCounter);
        // With 0.3 s measured over a floor of 0.2 s this is 1.5, shown as "1.50x" and within a
        // limit of 2.
        const double ratio = value / floorValue;
        std::string target = "-";
        std::string met = "-";
        // AtMost does not come up here, since the rows that use it name no floor and were printed
        // above.
        if (row.target == Target::RatioAtMost) {
            char text[32];
            std::snprintf(text, sizeof text, "<= %gx", row.limit);
            target = text;
            met = ratio <= row.limit ? "yes" : "NO";
        }
        std::fprintf(out, "| %s | %s | %s | %s | %.2fx | %s | %s |\n", row.what, shown.c_str(),
                     floorName.c_str(), format(row.floorCounter, floorValue).c_str(), ratio,
                     target.c_str(), met.c_str());
    }
    std::fflush(out);
}

} // namespace bench
