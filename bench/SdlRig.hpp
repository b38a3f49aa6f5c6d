// The game started by the program's own start-up (app::SdlProgram) on SDL's dummy video and audio
// drivers with the software renderer, so frames are drawn in full without a display. Presses
// arrive as SDL mouse events, as a player's clicks do.
#pragma once

#include "app/Game.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace bench {

class SdlRig {
public:
    // Starts SDL, opens the 1024x640 window, the renderer, the canvas and the audio, and builds
    // the game on them, its save file written through `files` into `saveFolder`; the shell only
    // records addresses and the folder is not locked. Sprites are kept between runs in
    // `spriteCache` (empty: nowhere, each is rasterised from its SVG). The game is not started.
    // Throws std::runtime_error naming the part that failed.
    SdlRig(const std::string& assetDir, const std::string& saveFolder, platform::FileIo& files,
           std::uint64_t seed, const std::string& spriteCache = {});
    ~SdlRig();
    SdlRig(const SdlRig&) = delete;
    SdlRig& operator=(const SdlRig&) = delete;

    app::Game& game();
    // A left click at a logical point, pushed onto SDL's event queue.
    void click(double x, double y);
    // The back key (Escape), pushed onto SDL's event queue.
    void backKey();
    // Ends the process as the program does once its game has ended.
    [[noreturn]] void endAsTheProgramDoes();
    // The least a frame can be on the canvas's renderer: cleared and presented.
    void emptyFrame();
    // Rasterises every sprite now, filling the sprite cache.
    void preloadSprites();
    // "software renderer, dummy video, 1024x640"
    std::string describe() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace bench
