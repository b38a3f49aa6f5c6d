// What every benchmark needs to know about this build, and the registration of each group.
#pragma once

#include <string>
#include <string_view>

namespace bench {

struct BenchSetup {
    std::string assetDir; // the built asset folder
    std::string workDir;  // scratch folders go here: under the build folder, on a real disk
    std::string program;  // the game's executable
    std::string bareSdl;  // the bare SDL program
    std::string launcher; // surge-keno-launch, which times a program and reads its peak memory
    // How the start-up benchmarks' children reach video: "dummy" (SDL's dummy driver) or
    // "display" (the display in DISPLAY, with the renderer SDL picks there).
    std::string startupVideo = "dummy";
};

// Benchmark names are "<group>/<measurement>"; each group holds its floor. The labels name it.
void registerFrameBenchmarks(const BenchSetup& setup);
void registerGameBenchmarks(const BenchSetup& setup);
void registerStartupBenchmarks(const BenchSetup& setup);
void registerSaveBenchmarks(const BenchSetup& setup);

// Runs `frames` frames of `kind` ("game": the game screen in the middle of a draw on the SDL
// canvas; "empty": cleared and presented) with callgrind's instrumentation on only around them.
// Returns the program's exit status.
int runFramesForCallgrind(const BenchSetup& setup, int frames, std::string_view kind);

} // namespace bench
