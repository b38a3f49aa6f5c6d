// surge-keno-bench: the benchmarks of the game, each beside its floor, with a summary table.
//   surge-keno-bench [benchmark options] [--startup-video dummy|display]
//   surge-keno-bench --draws-for-callgrind warm|cold|empty
//   surge-keno-bench --session-for-exit SAVE-FOLDER
// --startup-video display starts the start-up benchmarks' programs on the display in DISPLAY
// (scripts/bench --display runs them under Xvfb); otherwise on SDL's dummy video driver.
#include "bench/BenchSetup.hpp"
#include "bench/Summary.hpp"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

int main(int argc, char* argv[]) {
    bench::BenchSetup setup{SURGE_KENO_ASSET_DIR, SURGE_KENO_BENCH_WORK_DIR, SURGE_KENO_PROGRAM,
                            SURGE_KENO_BARE_SDL,  SURGE_KENO_LAUNCH,         SURGE_KENO_BENCH};
    std::vector<char*> rest = {argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--draws-for-callgrind" && i + 1 < argc) {
            return bench::runDrawsForCallgrind(setup, argv[i + 1]);
        } else if (option == "--session-for-exit" && i + 1 < argc) {
            return bench::runSessionForExit(setup, argv[i + 1]);
        } else if (option == "--startup-video" && i + 1 < argc) {
            setup.startupVideo = argv[++i];
            if (setup.startupVideo != "dummy" && setup.startupVideo != "display") {
                std::fprintf(stderr, "--startup-video dummy|display\n");
                return 2;
            }
        } else {
            rest.push_back(argv[i]);
        }
    }
    int restCount = static_cast<int>(rest.size());
    benchmark::Initialize(&restCount, rest.data());
    if (benchmark::ReportUnrecognizedArguments(restCount, rest.data()))
        return 2;
    bench::registerFrameBenchmarks(setup);
    bench::registerGameBenchmarks(setup);
    bench::registerStartupBenchmarks(setup);
    bench::registerSaveBenchmarks(setup);
    bench::SummaryReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Color
                                                          : benchmark::ConsoleReporter::OO_None);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
