// One frame of the game screen in the middle of a draw at speed 3: the game's own work (a canvas
// that draws nothing), with the recording canvas of the tests, and with the real SDL canvas on
// the software renderer beside an empty SDL frame on the same renderer.
#include "app/GameAssets.hpp"
#include "bench/BenchSetup.hpp"
#include "bench/Guarded.hpp"
#include "bench/HeapCount.hpp"
#include "bench/KenoTable.hpp"
#include "bench/MemoryFiles.hpp"
#include "bench/NullCanvas.hpp"
#include "bench/ScratchFolder.hpp"
#include "bench/SdlRig.hpp"
#include "engine/Runtime.hpp"
#include "platform/headless/HeadlessAudio.hpp"
#include "platform/headless/HeadlessCanvas.hpp"
#include "platform/headless/HeadlessInput.hpp"
#include "platform/headless/HeadlessShell.hpp"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <stdexcept>

#ifdef SURGE_KENO_HAVE_CALLGRIND_H
#include <valgrind/callgrind.h>
#endif

namespace bench {
namespace {

constexpr std::uint64_t kSeed = 7;
// Fixed counts, so each benchmark sets its game up once: a few seconds each.
constexpr benchmark::IterationCount kHeadlessFrames = 30000;
constexpr benchmark::IterationCount kSdlFrames = 3000;

app::LoadedAssets loadAssets(const std::string& folder) {
    std::string problem;
    std::optional<app::LoadedAssets> assets =
        app::loadAssets(folder, app::fileAssetReader(), problem);
    if (!assets)
        throw std::runtime_error(problem);
    return std::move(*assets);
}

// A whole game first, so every sprite and string a draw shows has been met once (the SDL
// canvas rasterises them on first use), then the middle of the next draw.
void warmUp(KenoTable& table) {
    table.seatPlayer();
    table.startGame();
    table.finishGame();
    table.reachMiddleOfDraw();
}

// Times frames in the middle of draws; between draws, outside the timing, `betweenDraws` runs
// and the next game is started and drawn to its middle.
void timeMiddleFrames(benchmark::State& state, KenoTable& table,
                      const std::function<void()>& betweenDraws) {
    HeapTally heap;
    std::uint64_t framesAllocating = 0;
    std::uint64_t mostInAFrame = 0;
    // Steady frames make and end no entity and draw no ball: all that changes is what moves
    // and animates. They are the frames that must not allocate.
    std::uint64_t steadyFrames = 0;
    std::uint64_t steadyAllocations = 0;
    engine::Runtime& runtime = table.game().runtime();
    for (auto _ : state) {
        if (!table.inMiddleOfDraw()) {
            heap.pause();
            state.PauseTiming();
            betweenDraws();
            table.reachMiddleOfDraw();
            state.ResumeTiming();
            heap.resume();
        }
        const std::size_t entities = runtime.entityCount();
        const int balls = table.ballsDrawn();
        const std::uint64_t before = heap.counted();
        table.step();
        const std::uint64_t made = heap.counted() - before;
        framesAllocating += made > 0 ? 1 : 0;
        mostInAFrame = std::max(mostInAFrame, made);
        if (runtime.entityCount() == entities && table.ballsDrawn() == balls) {
            ++steadyFrames;
            steadyAllocations += made;
        }
    }
    heap.pause();
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(heap.counted()) / frames;
    state.counters["frames_allocating_pct"] =
        100.0 * static_cast<double>(framesAllocating) / frames;
    state.counters["most_allocs_in_a_frame"] = static_cast<double>(mostInAFrame);
    state.counters["steady_allocs_per_frame"] =
        static_cast<double>(steadyAllocations) /
        static_cast<double>(std::max<std::uint64_t>(1, steadyFrames));
    state.counters["steady_frames_pct"] = 100.0 * static_cast<double>(steadyFrames) / frames;
    state.counters["frames_per_s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
}

template <typename CanvasType>
void headlessFrame(benchmark::State& state, const BenchSetup& setup, const char* label) {
    const app::LoadedAssets assets = loadAssets(setup.assetDir);
    const ScratchFolder saves(setup.workDir, "frame-");
    CanvasType canvas;
    platform::HeadlessAudio audio;
    platform::HeadlessInput input;
    platform::HeadlessShell shell;
    MemoryFiles files;
    KenoTable table(app::PlatformParts{canvas, audio, input, shell, files, assets.sprites,
                                       saves.path(), kSeed, assets.links},
                    [&input](double x, double y) { input.pressAt(x, y); });
    warmUp(table);
    audio.clearLog();
    timeMiddleFrames(state, table, [&audio] { audio.clearLog(); });
    state.SetLabel(label);
}

// The SDL benchmarks and the callgrind mode share this: the rig, a game warmed up and drawing.
struct SdlTable {
    ScratchFolder saves;
    MemoryFiles files;
    SdlRig rig;
    KenoTable table;

    SdlTable(const BenchSetup& setup, const std::string& spriteCache)
        : saves(setup.workDir, "sdl-frame-"),
          rig(setup.assetDir, saves.path(), files, kSeed, spriteCache),
          table(rig.game(), [this](double x, double y) { rig.click(x, y); }) {
        warmUp(table);
    }
};

// Warm: the sprites read back from the sprite cache, as on every start after the first; cold:
// rasterised from their SVGs, as on the first.
void sdlGameFrame(benchmark::State& state, const BenchSetup& setup, bool warm) {
    const ScratchFolder cache(setup.workDir, "sprite-cache-");
    if (warm) {
        const ScratchFolder saves(setup.workDir, "sdl-primer-");
        MemoryFiles files;
        SdlRig(setup.assetDir, saves.path(), files, kSeed, cache.path()).preloadSprites();
    }
    SdlTable sdl(setup, warm ? cache.path() : std::string());
    timeMiddleFrames(state, sdl.table, [] {});
    state.SetLabel("floor: SdlFrame/Empty; " + sdl.rig.describe());
}

void sdlEmptyFrame(benchmark::State& state, const BenchSetup& setup) {
    // The renderer as the game leaves it: its textures made, a frame of the draw shown.
    SdlTable sdl(setup, std::string());
    HeapTally heap;
    for (auto _ : state)
        sdl.rig.emptyFrame();
    heap.pause();
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(heap.counted()), benchmark::Counter::kAvgIterations);
    state.counters["frames_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.SetLabel("the floor of SdlFrame/Game; " + sdl.rig.describe());
}

} // namespace

void registerFrameBenchmarks(const BenchSetup& setup) {
    benchmark::RegisterBenchmark("GameFrame/UpdateOnly", guarded([&setup](benchmark::State& s) {
                                     headlessFrame<NullCanvas>(
                                         s, setup, "the floor of GameFrame/HeadlessCanvas");
                                 }))
        ->Iterations(kHeadlessFrames)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("GameFrame/HeadlessCanvas", guarded([&setup](benchmark::State& s) {
                                     headlessFrame<platform::HeadlessCanvas>(
                                         s, setup, "floor: GameFrame/UpdateOnly");
                                 }))
        ->Iterations(kHeadlessFrames)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(
        "SdlFrame/Game", guarded([&setup](benchmark::State& s) { sdlGameFrame(s, setup, true); }))
        ->Iterations(kSdlFrames)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("SdlFrame/GameColdCache", guarded([&setup](benchmark::State& s) {
                                     sdlGameFrame(s, setup, false);
                                 }))
        ->Iterations(kSdlFrames)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(
        "SdlFrame/Empty", guarded([&setup](benchmark::State& s) { sdlEmptyFrame(s, setup); }))
        ->Iterations(kSdlFrames)
        ->Unit(benchmark::kMicrosecond);
}

int runDrawsForCallgrind(const BenchSetup& setup, std::string_view kind) {
#ifndef SURGE_KENO_HAVE_CALLGRIND_H
    (void)setup;
    (void)kind;
    std::fprintf(stderr, "built without valgrind/callgrind.h: install valgrind and rebuild\n");
    return 1;
#else
    if (kind != "warm" && kind != "cold" && kind != "empty") {
        std::fprintf(stderr, "--draws-for-callgrind warm|cold|empty\n");
        return 2;
    }
    // Frames of the middle left out before each count, so it starts on a frame like any other.
    constexpr int kSettleFrames = 12;
    try {
        const ScratchFolder cache(setup.workDir, "sprite-cache-");
        const bool warm = kind == "warm";
        if (warm) { // a previous run of the game left every sprite in the cache
            const ScratchFolder saves(setup.workDir, "sdl-primer-");
            MemoryFiles files;
            SdlRig primer(setup.assetDir, saves.path(), files, kSeed, cache.path());
            primer.preloadSprites();
        }
        SdlTable sdl(setup, warm ? cache.path() : std::string());
        for (int draw = 1; draw <= kCallgrindDraws; ++draw) {
            if (draw > 1) {
                sdl.table.finishGame();
                sdl.table.reachMiddleOfDraw();
            }
            for (int i = 0; i < kSettleFrames; ++i)
                sdl.table.step();
            const int first = sdl.table.ballsDrawn();
            CALLGRIND_START_INSTRUMENTATION;
            for (int i = 0; i < kCallgrindFrames; ++i) {
                if (kind == "empty")
                    sdl.rig.emptyFrame();
                else
                    sdl.table.step();
            }
            CALLGRIND_STOP_INSTRUMENTATION;
            const std::string label = "draw " + std::to_string(draw);
            CALLGRIND_DUMP_STATS_AT(label.c_str());
            std::printf("%s: %d %s frames, balls %d to %d\n", label.c_str(), kCallgrindFrames,
                        std::string(kind).c_str(), first, sdl.table.ballsDrawn());
            if (kind != "empty" && !sdl.table.drawing())
                throw std::runtime_error(label + " ended within the frames counted");
        }
        std::printf("%s\n", sdl.rig.describe().c_str());
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
#endif
}

} // namespace bench
