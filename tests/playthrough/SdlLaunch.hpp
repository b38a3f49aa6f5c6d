// One run of the game on the real SDL platform, started by the program's own start-up
// (app::SdlProgram) on SDL's dummy video and audio drivers; the player's hands are SDL events
// pushed onto SDL's queue.
#pragma once

#include "app/Game.hpp"
#include "platform/Shell.hpp"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace platform {
class HeadlessShell;
namespace sdl {
class SdlAudio;
}
} // namespace platform

namespace playthrough {

struct LaunchSetup {
    std::string assetDir;
    std::string saveFolder; // must exist
    std::uint64_t seed = 0;
    // The window is resized to this after it opens, as a player dragging its edge would; 0
    // keeps the size the program opens it at.
    int windowWidth = 0;
    int windowHeight = 0;
    platform::PlatformKind platform = platform::PlatformKind::Linux; // what the shell reports
    // Where rasterised sprites are kept between starts, as the program keeps them beside the
    // save file; empty: nowhere, every start rasterises them anew.
    std::string rasterCacheFolder = {};
    // The audio driver the game's sound goes to. "disk" records it to the file named by the
    // environment's SDL_DISKAUDIOFILE, in real time.
    std::string audioDriver = "dummy";
};

// A point in logical canvas pixels, as SDL reported it after mapping a window point back.
struct LogicalPoint {
    int x = 0;
    int y = 0;
};

enum class BackKey { Escape, Backspace };

// Another game holds the save folder: this one does not start.
struct FolderInUse : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The differences from the program: the shell only records the addresses it is asked to open,
// the seed is fixed and frames are stepped back to back without pacing. The dummy video driver
// and the setup's audio driver are forced over anything the environment asks for.
class SdlLaunch {
public:
    // Starts SDL and the game's parts as the program does, the save folder's lock among them, and
    // runs the game's start-up onto the title screen. Throws FolderInUse when another game holds
    // the folder, and std::runtime_error naming the part that failed to start.
    explicit SdlLaunch(const LaunchSetup& setup);
    ~SdlLaunch();
    SdlLaunch(const SdlLaunch&) = delete;
    SdlLaunch& operator=(const SdlLaunch&) = delete;

    app::Game& game();
    platform::HeadlessShell& shell();
    platform::sdl::SdlAudio& audio();
    const screens::Links& links() const;
    std::string videoDriver() const;
    std::string audioDriver() const;

    // One frame of the game.
    void step();
    // A left click at logical (x, y): the window point the renderer shows that logical point
    // at, pushed as a button press and release. Returns where SDL's own logical-size mapping
    // put the press, which is what the game receives on its next frame.
    LogicalPoint click(double x, double y);
    // The back key, pushed as a key press and release.
    void pressBackKey(BackKey key);

    // The window's size in window units.
    std::pair<int, int> windowSize() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace playthrough
