#include "platform/sdl/FramePacer.hpp"

#include <SDL.h>
#include <cassert>

namespace platform::sdl {

FramePacer::FramePacer(std::uint64_t ticksPerSecond, int framesPerSecond, int maxFramesPerCall)
    : ticksPerSecond_(ticksPerSecond),
      framesPerSecond_(static_cast<std::uint64_t>(framesPerSecond)),
      periodWhole_(ticksPerSecond / framesPerSecond_),
      periodFraction_(ticksPerSecond % framesPerSecond_), maxFramesPerCall_(maxFramesPerCall) {
    assert(framesPerSecond > 0 && maxFramesPerCall > 0 && ticksPerSecond > 0);
}

void FramePacer::start(std::uint64_t now) {
    next_ = now;
    fractionCarry_ = 0;
}

void FramePacer::advance() {
    next_ += periodWhole_;
    fractionCarry_ += periodFraction_;
    if (fractionCarry_ >= framesPerSecond_) {
        fractionCarry_ -= framesPerSecond_;
        ++next_;
    }
}

int FramePacer::framesDue(std::uint64_t now) {
    int due = 0;
    while (now >= next_ && due < maxFramesPerCall_) {
        advance();
        ++due;
    }
    // Still behind after a full batch: give up the backlog and start the schedule afresh, so the
    // game slows down instead of running ever longer batches.
    if (now >= next_) {
        next_ = now;
        fractionCarry_ = 0;
        advance();
    }
    return due;
}

std::uint64_t FramePacer::ticksUntilNext(std::uint64_t now) const {
    return now >= next_ ? 0 : next_ - now;
}

void runFrames(const std::function<bool()>& frame, FramePacing pacing) {
    const std::uint64_t ticksPerSecond = SDL_GetPerformanceFrequency();
    FramePacer pacer(ticksPerSecond, pacing.framesPerSecond, pacing.maxFramesPerCall);
    pacer.start(SDL_GetPerformanceCounter());
    for (;;) {
        const int due = pacer.framesDue(SDL_GetPerformanceCounter());
        for (int i = 0; i < due; ++i) {
            if (!frame())
                return;
        }
        const std::uint64_t wait = pacer.ticksUntilNext(SDL_GetPerformanceCounter());
        // Rounded up: a frame a fraction of a millisecond late is invisible, a busy wait for that
        // fraction would cost a phone's battery every frame.
        const std::uint64_t waitMs = (wait * 1000 + ticksPerSecond - 1) / ticksPerSecond;
        if (waitMs >= 1)
            SDL_Delay(static_cast<Uint32>(waitMs));
    }
}

} // namespace platform::sdl
