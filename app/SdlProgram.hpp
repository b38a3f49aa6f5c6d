// The game started on SDL2, in the order it needs its parts: SDL, the assets, the save folder and
// its lock, the window with its canvas, the sound, the input, the shell, the files, and the game
// itself. The program's entry, the benchmarks and the tests that drive the real SDL build all
// start it here and differ only in the setup.
#pragma once

#include "app/Game.hpp"
#include "app/GameAssets.hpp"
#include "platform/Log.hpp"
#include "state/Settings.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace platform {
class FileIo;
class Shell;
namespace sdl {
class SdlAudio;
class SdlCanvas;
} // namespace sdl
} // namespace platform

namespace app {

struct SdlProgramSetup {
    // Sets what SDL must know before it starts, such as its drivers (a screenshot asks for the
    // dummy ones unless the environment names others; the tests force them); empty: SDL goes by
    // the environment.
    std::function<void()> chooseDrivers = {};
    // Stops the start when SDL found no display a person could see (noDisplayFound), instead of
    // running a window nobody sees.
    bool needsDisplay = false;
    // Empty: the folder beside the program, else the one an install put beside it.
    std::string assetDir = {};
    // The folder of savedata.ini, made when missing unless `readOnly`; empty: the player's data
    // folder the system offers.
    std::string saveDir = {};
    // The save folder is only read: it is not made, and every commit stays in memory.
    bool readOnly = false;
    // One game per save folder: without the folder's lock the game does not start.
    bool lockSaveFolder = true;
    // Where rasterised sprites are kept between starts. None: sprite-cache/ in the save folder,
    // except in a browser, where the save folder is copied to the browser's storage at every
    // commit, which must stay quick. Empty: nowhere, every start rasterises them anew.
    std::optional<std::string> rasterCacheFolder = std::nullopt;
    // The window opens where settings.ini remembers it (place, size, full screen), else at the
    // largest 16:10 size that fits the display well, and keepWindowSettings remembers it there.
    // Off: a 1024x640 window centred, as the tests and the benchmarks measure it. A browser's
    // window is its page, with nothing to remember.
    bool rememberWindow = false;
    // The window's size in the system's units, over the one remembered; none: as above.
    std::optional<std::pair<int, int>> windowSize = std::nullopt;
    // The audio driver tried first, over the environment; empty: the system's choice.
    std::string audioDriver = {};
    // The files the save file is written through; null: the system's.
    platform::FileIo* files = nullptr;
    // What opens web addresses and names the platform; null: the system's browser, through SDL.
    platform::Shell* shell = nullptr;
    // For the draw and Quick Pick; none: from the clock and the system's entropy.
    std::optional<std::uint64_t> seed = std::nullopt;
    // Where start-up and the save file report problems with the file; empty: nowhere.
    platform::Log log = {};
};

class SdlProgram {
public:
    enum class Failure {
        None,
        NoDisplay,    // needsDisplay, and there is none
        Sdl,          // SDL did not start
        Assets,       // a file the game needs is missing from the asset folder
        NoSaveFolder, // the system offers no folder for the save file
        FolderInUse,  // another copy of the game holds the save folder
        Canvas,       // the window, the renderer or the fonts could not be opened
    };

    // Starts every part in order, up to the first that fails. Whatever started stays up until
    // the object ends, so a failure can still be reported through SDL (reportFatal). The game is
    // built but not started: Game::start opens its first screen.
    explicit SdlProgram(const SdlProgramSetup& setup);
    ~SdlProgram();
    SdlProgram(const SdlProgram&) = delete;
    SdlProgram& operator=(const SdlProgram&) = delete;

    Failure failure() const { return failure_; }
    bool started() const { return failure_ == Failure::None; }
    // The failure in one line, as the program reports it ("surge-keno: cannot start SDL: ...").
    const std::string& failureMessage() const { return failureMessage_; }

    // Only once started.
    Game& game();
    platform::sdl::SdlCanvas& canvas();
    const platform::sdl::SdlCanvas& canvas() const;
    platform::sdl::SdlAudio& audio();
    const LoadedAssets& assets() const;
    const std::string& assetDir() const { return assetDir_; }
    const std::string& saveDir() const { return saveDir_; }
    // The video driver SDL runs on ("x11", "dummy", ...).
    std::string videoDriver() const;

    // Called once a frame: with rememberWindow, writes the window's place, size and full screen
    // to settings.ini once they have stood unchanged for half a second (a drag is one write).
    // The last change is also written when the program ends.
    void keepWindowSettings();
    // Writes the window's last change now, as the program's end does: for an exit that does not
    // wait for the destructors.
    void rememberWindowNow();
#ifndef __EMSCRIPTEN__
    // The program's end once its game has ended: the window's last change written, the output
    // flushed, and the process gone at once (see the definition for why).
    [[noreturn]] void endProcess();
#endif

private:
    void start(const SdlProgramSetup& setup);
    void fail(Failure failure, std::string message);
    void saveWindowSettings();

    struct Parts;
    std::unique_ptr<Parts> parts_;
    Failure failure_ = Failure::None;
    std::string failureMessage_;
    std::string assetDir_;
    std::string saveDir_;
    bool rememberWindow_ = false;
    // The window as last seen, while it differs from settings.ini, and for how many frames it
    // has stood so.
    std::optional<state::Settings> windowSeen_;
    int framesSettled_ = 0;
};

} // namespace app
