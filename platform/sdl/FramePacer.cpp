#include "platform/sdl/FramePacer.hpp"

#include <SDL.h>
#include <cassert>
#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace platform::sdl {

FramePacer::FramePacer(std::uint64_t ticksPerSecond, int framesPerSecond, int maxFramesPerCall)
    : framesPerSecond_(static_cast<std::uint64_t>(framesPerSecond)),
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

bool runDueFrames(int due, const FrameCalls& calls) {
    if (due <= 0)
        return true;
    bool running = true;
    for (int i = 0; i < due && running; ++i)
        running = calls.update();
    return calls.draw() && running;
}

#ifdef __EMSCRIPTEN__

namespace {

// What the browser's animation frames drive; it lives as long as the page.
struct BrowserLoop {
    FrameCalls calls;
    FramePacer pacer;
    std::uint64_t lead; // animation frames arrive a little early or late: half a frame of slack
};

void runBrowserFrame(void* argument) {
    auto* loop = static_cast<BrowserLoop*>(argument);
    const int due = loop->pacer.framesDue(SDL_GetPerformanceCounter() + loop->lead);
    if (runDueFrames(due, loop->calls))
        return;
    // The game is over. Its saves are already on their way to the browser's storage; the page is
    // told so it can offer a new start.
    emscripten_cancel_main_loop();
    SDL_Quit();
    EM_ASM({
        if (Module.surgeKenoEnded)
            Module.surgeKenoEnded();
    });
    delete loop;
}

} // namespace

void runFrames(FrameCalls calls, FramePacing pacing) {
    const std::uint64_t ticksPerSecond = SDL_GetPerformanceFrequency();
    auto* loop =
        new BrowserLoop{std::move(calls),
                        FramePacer(ticksPerSecond, pacing.framesPerSecond, pacing.maxFramesPerCall),
                        ticksPerSecond / static_cast<std::uint64_t>(2 * pacing.framesPerSecond)};
    loop->pacer.start(SDL_GetPerformanceCounter());
    // The browser calls back at each of the display's frames; this call never returns, and what
    // the caller holds on its stack stays in place for the frames.
    emscripten_set_main_loop_arg(&runBrowserFrame, loop, 0, 1);
}

#else

void runFrames(FrameCalls calls, FramePacing pacing) {
    const std::uint64_t ticksPerSecond = SDL_GetPerformanceFrequency();
    FramePacer pacer(ticksPerSecond, pacing.framesPerSecond, pacing.maxFramesPerCall);
    pacer.start(SDL_GetPerformanceCounter());
    for (;;) {
        if (!runDueFrames(pacer.framesDue(SDL_GetPerformanceCounter()), calls))
            return;
        const std::uint64_t wait = pacer.ticksUntilNext(SDL_GetPerformanceCounter());
        // Rounded up: a frame a fraction of a millisecond late is invisible, a busy wait for that
        // fraction would cost a phone's battery every frame.
        const std::uint64_t waitMs = (wait * 1000 + ticksPerSecond - 1) / ticksPerSecond;
        if (waitMs >= 1)
            SDL_Delay(static_cast<Uint32>(waitMs));
    }
}

#endif

} // namespace platform::sdl
