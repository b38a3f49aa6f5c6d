// A whole game at draw speed 3 on the headless parts, through the real runtime: START pressed,
// twenty balls drawn and shown, the game evaluated and settled. Beside it the floor: the same
// game's keno alone (the charge, twenty balls, the settlement) on a bare GameState.
#include "app/GameAssets.hpp"
#include "bench/BenchSetup.hpp"
#include "bench/Guarded.hpp"
#include "bench/KenoTable.hpp"
#include "bench/MemoryFiles.hpp"
#include "bench/ScratchFolder.hpp"
#include "platform/Random.hpp"
#include "platform/headless/HeadlessAudio.hpp"
#include "platform/headless/HeadlessCanvas.hpp"
#include "platform/headless/HeadlessInput.hpp"
#include "platform/headless/HeadlessShell.hpp"
#include "platform/os/PosixFileIo.hpp"
#include "play/Draw.hpp"
#include "play/GameRules.hpp"
#include "play/Money.hpp"
#include "play/Settlement.hpp"
#include "state/GameState.hpp"

#include <benchmark/benchmark.h>
#include <memory>
#include <stdexcept>

namespace bench {
namespace {

// Two of the three benchmarks here share one body, wholeGames, and differ only in the file access
// handed to it, so the gap between their times is the cost of saving to disk. The third,
// kenoMaths, calls the play functions directly on a GameState. registerGameBenchmarks ties each
// body to a name, and the library runs them later.
constexpr std::uint64_t kSeed = 7;

void wholeGames(benchmark::State& state, const BenchSetup& setup, platform::FileIo& files,
                const char* label) {
    std::string problem;
    const std::optional<app::LoadedAssets> assets =
        app::loadAssets(setup.assetDir, app::fileAssetReader(), problem);
    // Returning here leaves the timing loop unentered, so the run shows the loader's problem as
    // its result.
    if (!assets) {
        state.SkipWithError(problem.c_str());
        return;
    }
    const ScratchFolder saves(setup.workDir, "game-");
    platform::HeadlessCanvas canvas;
    platform::HeadlessAudio audio;
    platform::HeadlessInput input;
    platform::HeadlessShell shell;
    // Declared after the parts it is given, so it is destroyed before them; the click callback
    // also holds `input` by reference.
    KenoTable table(app::PlatformParts{canvas, audio, input, shell, files, assets->sprites,
                                       saves.path(), kSeed, assets->links},
                    [&input](double x, double y) { input.pressAt(x, y); });
    // One full game runs before the loop, which keeps first-use costs out of the timing.
    table.seatPlayer();
    table.startGame();
    table.finishGame();
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        audio.clearLog();
        state.ResumeTiming();
        table.startGame();
        // The count grows by one more than finishGame returns: 300 adds 301.
        frames += 1 + table.finishGame();
    }
    state.counters["games_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["frames_per_game"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.SetLabel(label);
}

// What StartRoll, the draw ticks and the evaluation do to the GameState, without the runtime:
// the previous game's marks reset, the stake charged, twenty distinct balls, the settlement.
void kenoMaths(benchmark::State& state) {
    state::GameState s;
    s.denom = 1;
    s.denom2 = 0.01;
    s.speedpick = 3;
    s.bet = 5;
    s.numberspicked = 10;
    // Ten spots, to agree with numberspicked above. The ball number is the index itself, so 80 is
    // n[80].
    for (const int number : {3, 12, 21, 30, 39, 44, 53, 62, 71, 80})
        s.n[static_cast<std::size_t>(number)] = static_cast<double>(state::SpotState::Marked);
    platform::Random random(kSeed);
    double hits = 0;
    for (auto _ : state) {
        // Each game costs 0.05, so a long run would drain the credit; 99.95 becomes 10000 before
        // the next charge.
        if (s.credit < 100)
            s.credit = 10000;
        play::clearLastResult(s);
        s.gameover = 0;
        s.ispicking = 1;
        // The stake is 5 x 0.01 = 0.05. Stake and remainder each pass through wholeCents, because
        // 0.01 has no exact binary form and errors would add up over many games.
        s.credit = play::wholeCents(s.credit - play::wholeCents(s.bet * s.denom2));
        for (int ball = 1; ball <= 20; ++ball) {
            s.marked = ball;
            s.same = 0;
            // A zero from pickBalls means no ball was taken: `same` is cleared and the same ball
            // is tried again, so `marked` moves on only after a success.
            while (play::pickBalls(s, random) == 0)
                s.same = 0;
        }
        s.marked = 0;
        s.gameover = 1;
        hits += s.hit;
        const play::Settlement settled = play::settleGame(s);
        // Keeps the compiler from dropping the settlement as unused work.
        benchmark::DoNotOptimize(settled.keys.data());
        play::releaseGame(s);
    }
    // Twenty balls from eighty against ten marks average 20 x 10 / 80 = 2.5 hits, so a mean under
    // 1.5 marks the timing as invalid.
    if (hits / static_cast<double>(state.iterations()) < 1.5)
        state.SkipWithError("the draw found too few hits: not the game's draw");
    state.counters["games_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["hits_per_game"] = benchmark::Counter(hits, benchmark::Counter::kAvgIterations);
    state.SetLabel("the floor of WholeGame/*");
}

} // namespace

// The lambdas keep a reference to `setup` and run after this returns, so the caller must keep it
// alive until the benchmarks have run.
void registerGameBenchmarks(const BenchSetup& setup) {
    benchmark::RegisterBenchmark("WholeGame/MemoryFiles",
                                 guarded([&setup](benchmark::State& state) {
                                     MemoryFiles files;
                                     wholeGames(state, setup, files,
                                                "floor: WholeGame/KenoMaths; save commits kept "
                                                "in memory");
                                 }))
        ->MinTime(1.0)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("WholeGame/DiskFiles", guarded([&setup](benchmark::State& state) {
                                     platform::os::PosixFileIo files;
                                     wholeGames(state, setup, files,
                                                "floor: WholeGame/KenoMaths; two save commits a "
                                                "game, to the build folder");
                                 }))
        ->MinTime(1.0)
        ->Unit(benchmark::kMillisecond);
    // Reported in microseconds, the two above in milliseconds: 20 here is 0.02 there.
    benchmark::RegisterBenchmark("WholeGame/KenoMaths", kenoMaths)
        ->MinTime(0.5)
        ->Unit(benchmark::kMicrosecond);
}

} // namespace bench
