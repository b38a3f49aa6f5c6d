// The clock-paced frame driver: a fixed number of game frames per second, whatever the display.
#pragma once

#include <cstdint>
#include <functional>

namespace platform::sdl {

// Decides, from a tick counter, when game frames are due. Time is counted in the clock's ticks,
// exactly: the deadlines never drift, however long the program runs.
class FramePacer {
public:
    // `maxFramesPerCall` bounds the frames run back to back when the program fell behind; a
    // larger backlog is forgotten rather than caught up, so a slow spell never spirals.
    FramePacer(std::uint64_t ticksPerSecond, int framesPerSecond, int maxFramesPerCall);

    // Makes the first frame due at `now`.
    void start(std::uint64_t now);

    // The number of frames to run now (0 when the next one is not yet due), at most
    // `maxFramesPerCall`. Counts them as run.
    int framesDue(std::uint64_t now);

    // Ticks from `now` until the next frame is due; 0 when one is due.
    std::uint64_t ticksUntilNext(std::uint64_t now) const;

private:
    void advance();

    std::uint64_t framesPerSecond_;
    std::uint64_t periodWhole_;    // ticks per frame, rounded down
    std::uint64_t periodFraction_; // the rest, in 1/framesPerSecond_ of a tick
    std::uint64_t fractionCarry_ = 0;
    std::uint64_t next_ = 0;
    int maxFramesPerCall_;
};

struct FramePacing {
    int framesPerSecond = 60;
    int maxFramesPerCall = 4;
};

// What a paced frame runs: the game's update, and the drawing of what it shows. Each returns
// false to end the run: `update` when the game has ended, `draw` when enough has been shown.
struct FrameCalls {
    std::function<bool()> update;
    std::function<bool()> draw;
};

// Runs the `due` frames a pacer asked for: their updates back to back, then one drawing of the
// last, which is all a player can see of them. An update that ends the run stops the batch,
// and its frame is still drawn. Returns false when the run has ended.
bool runDueFrames(int due, const FrameCalls& calls);

// Runs frames at the pace, sleeping between them, until an update or a drawing ends the run.
// Needs SDL's timer, which SdlSystem initialises. In a web browser the page's animation frames
// drive it instead: it never returns, everything on the caller's stack stays alive for the
// frames, and when the run ends SDL is shut down and the page is told the game has ended.
void runFrames(FrameCalls calls, FramePacing pacing = {});

} // namespace platform::sdl
