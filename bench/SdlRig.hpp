// The game's SDL parts put together as the program's entry puts them together, on SDL's dummy
// video and audio drivers with the software renderer, so frames are drawn in full without a
// display. Presses arrive as SDL mouse events, as a player's clicks do.
#pragma once

#include "app/Game.hpp"
#include "app/GameAssets.hpp"

#include <memory>
#include <string>

namespace bench {

class SdlRig {
public:
    // Starts SDL and opens the 1024x640 window, the renderer, the canvas and the audio. Throws
    // std::runtime_error naming the part that failed.
    explicit SdlRig(const std::string& assetDir);
    ~SdlRig();
    SdlRig(const SdlRig&) = delete;
    SdlRig& operator=(const SdlRig&) = delete;

    // The parts for a game; the shell only records addresses.
    app::PlatformParts parts(platform::FileIo& files, const std::string& saveFolder,
                             std::uint64_t seed);
    // A left click at a logical point, pushed onto SDL's event queue.
    void click(double x, double y);
    // The least a frame can be on the canvas's renderer: cleared and presented.
    void emptyFrame();
    // "software renderer, dummy video, 1024x640"
    std::string describe() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace bench
