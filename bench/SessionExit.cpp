// A player's session as a process of its own, for timing its end from outside: the game on the
// program's own start-up, one game played, the back key to the title and the back key there,
// then the end the program makes. Its save file goes to disk, where the launcher sees the last
// commit: the game's settlement and its line in the history. From there to the end are the rest
// of that frame, the frames that take the three presses, and the program's own end.
#include "bench/BenchSetup.hpp"
#include "bench/KenoTable.hpp"
#include "bench/SdlRig.hpp"
#include "platform/os/PosixFileIo.hpp"
#include "state/ScreenNames.hpp"

#include <cstdio>
#include <exception>

namespace bench {
namespace {

constexpr std::uint64_t kSessionSeed = 2024;
constexpr int kMostFrames = 60 * 60; // a minute of frames

// Presses the back key every frame, as quick a player as the game allows, until the screen is
// `screen` (a win still counting takes one press to finish first), else until the game ends;
// false when neither comes.
bool backUntil(SdlRig& rig, KenoTable& table, std::string_view screen) {
    const engine::Runtime& runtime = rig.game().runtime();
    for (int frame = 0; frame < kMostFrames; ++frame) {
        if (runtime.ended() || (!screen.empty() && runtime.screenName() == screen))
            return true;
        rig.backKey();
        table.step();
    }
    return false;
}

} // namespace

int runSessionForExit(const BenchSetup& setup, const std::string& saveFolder) {
    try {
        platform::os::PosixFileIo files;
        SdlRig rig(setup.assetDir, saveFolder, files, kSessionSeed, saveFolder + "/sprite-cache");
        KenoTable table(rig.game(), [&rig](double x, double y) { rig.click(x, y); });
        table.seatPlayer();
        table.startGame();
        table.finishGame();
        if (!backUntil(rig, table, state::kTitleScreen) || !backUntil(rig, table, {}))
            throw std::runtime_error("the back key never ended the session");
        rig.endAsTheProgramDoes();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "surge-keno-bench --session-for-exit: %s\n", failure.what());
        return 1;
    }
}

} // namespace bench
