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
    std::string self;     // this program, started again for a player's session
    // How the start-up benchmarks' children reach video: "dummy" (SDL's dummy driver) or
    // "display" (the display in DISPLAY, with the renderer SDL picks there).
    std::string startupVideo = "dummy";
};

// Benchmark names are "<group>/<measurement>"; each group holds its floor. The labels name it.
void registerFrameBenchmarks(const BenchSetup& setup);
void registerGameBenchmarks(const BenchSetup& setup);
void registerStartupBenchmarks(const BenchSetup& setup);
void registerSaveBenchmarks(const BenchSetup& setup);

// For callgrind: plays kCallgrindDraws games in a row from one seed and, in the middle of each
// draw, runs kCallgrindFrames frames of `kind` with the instrumentation on only around them,
// dumping the counts once a draw ("draw N"). Kinds: "warm" and "cold", the game screen on the
// SDL canvas with its sprites read from the sprite cache or rasterised from their SVGs; "empty",
// frames only cleared and presented. Returns the program's exit status.
inline constexpr int kCallgrindDraws = 17;
inline constexpr int kCallgrindFrames = 120;
int runDrawsForCallgrind(const BenchSetup& setup, std::string_view kind);
// A player's session on the SDL program's start-up, saving into `saveFolder`: one game, the back
// key to the title and there, and the program's own end. Returns only on failure.
int runSessionForExit(const BenchSetup& setup, const std::string& saveFolder);

} // namespace bench
