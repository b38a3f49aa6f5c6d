/*
 * Drives the pacer with made-up tick values, so its schedule, catching up and batch limit are
 * checked exactly and without waiting. The batch runner is then checked through the order of its
 * callbacks, and the full loop through bounds on its counts.
 */
#include "platform/sdl/FramePacer.hpp"

#include <gtest/gtest.h>
#include <string>

namespace {

using platform::sdl::FramePacer;

// A clock of 1000 ticks a second, so a 60 fps frame lasts 16 2/3 ticks.
constexpr std::uint64_t kTicks = 1000;

// The clock is polled at every tick for ten seconds. Frame 599 falls due 9983 ticks after the
// start and frame 600 at 10000, just past the last poll, so exactly 600 are counted.
TEST(FramePacer, RunsExactlySixtyFramesASecondWithoutDrift) {
    FramePacer pacer(kTicks, 60, 4);
    pacer.start(5000);
    int frames = 0;
    for (std::uint64_t now = 5000; now < 5000 + 10 * kTicks; ++now)
        frames += pacer.framesDue(now);
    EXPECT_EQ(frames, 600);
    // Frame k is due at the whole tick of k * 1000/60: 16, 33, 50, then 66 (for 66 2/3).
    FramePacer exact(kTicks, 60, 4);
    exact.start(0);
    // The first frame is due at the start itself, not one frame later.
    EXPECT_EQ(exact.framesDue(0), 1);
    EXPECT_EQ(exact.framesDue(50), 3);
    EXPECT_EQ(exact.ticksUntilNext(50), 16u);
    EXPECT_EQ(exact.framesDue(65), 0);
    EXPECT_EQ(exact.framesDue(66), 1);
}

TEST(FramePacer, CatchesUpAFewFramesAndForgetsALongerStall) {
    FramePacer pacer(kTicks, 60, 4);
    pacer.start(0);
    EXPECT_EQ(pacer.framesDue(0), 1);
    EXPECT_EQ(pacer.framesDue(40), 2); // a little behind: both frames run now
    // A 2-second stall (a phone put away): a bounded batch, then the normal pace again.
    EXPECT_EQ(pacer.framesDue(2040), 4);
    // The frames missed beyond the limit of 4 are dropped rather than owed, and the schedule
    // restarts at 2040. The next frame is therefore due at 2056, 15 ticks after 2041.
    EXPECT_EQ(pacer.framesDue(2041), 0);
    EXPECT_EQ(pacer.ticksUntilNext(2041), 15u); // one frame after the stall's end
    int frames = 0;
    for (std::uint64_t now = 2041; now <= 3040; ++now)
        frames += pacer.framesDue(now);
    // Counted from 2040, the 60th frame is due at 3040, the last tick polled.
    EXPECT_EQ(frames, 60);
}

TEST(FramePacer, AProgramSlowerThanThePaceNeverRunsLongerBatches) {
    FramePacer pacer(kTicks, 60, 3);
    pacer.start(0);
    std::uint64_t now = 0;
    for (int call = 0; call < 50; ++call) {
        const int due = pacer.framesDue(now);
        EXPECT_LE(due, 3);
        // A frame costs 40 ticks against a pace of under 17, so the backlog keeps growing and only
        // the limit holds a batch to 3. The extra tick moves the clock on even when nothing was
        // due.
        now += static_cast<std::uint64_t>(due) * 40 + 1; // each frame takes 40 ticks
    }
}

// Each callback adds a letter to `calls`, so the string shows the order as well as the counts. An
// update that ends the game skips the rest of its batch but not the drawing.
TEST(FramePacer, FramesDueAreUpdatedBackToBackAndDrawnOnce) {
    const struct {
        const char* name;
        int due;
        int endingUpdate; // the update that ends the game; 0: none does
        bool drawEnds;
        std::string calls;
        bool goesOn;
    } cases[] = {
        {"nothing due", 0, 0, false, "", true},
        {"one frame", 1, 0, false, "UD", true},
        {"a batch caught up", 4, 0, false, "UUUUD", true},
        {"the game ends inside a batch: its last frame is still shown", 4, 2, false, "UUD", false},
        {"enough frames shown", 2, 0, true, "UUD", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string calls;
        int updates = 0;
        const platform::sdl::FrameCalls frame{
            .update =
                [&] {
                    calls += 'U';
                    // The count is at least 1 when compared, so an endingUpdate of 0 never
                    // matches.
                    return ++updates != c.endingUpdate;
                },
            .draw =
                [&] {
                    calls += 'D';
                    return !c.drawEnds;
                },
        };
        EXPECT_EQ(platform::sdl::runDueFrames(c.due, frame), c.goesOn);
        EXPECT_EQ(calls, c.calls);
    }
}

TEST(FramePacer, RunFramesReturnsWhenAnUpdateOrADrawingSaysSo) {
    int updates = 0;
    int draws = 0;
    platform::sdl::runFrames({.update = [&] { return ++updates < 3; },
                              .draw =
                                  [&] {
                                      ++draws;
                                      return true;
                                  }});
    // The updates may fall into one batch or several, so the number of drawings is only bounded:
    // at least one, at most one for each update.
    EXPECT_EQ(updates, 3);
    EXPECT_GE(draws, 1);
    EXPECT_LE(draws, 3);

    updates = 0;
    draws = 0;
    platform::sdl::runFrames({.update =
                                  [&] {
                                      ++updates;
                                      return true;
                                  },
                              .draw = [&] { return ++draws < 2; }});
    // A drawing follows at least one update, so two drawings need two updates or more.
    EXPECT_EQ(draws, 2);
    EXPECT_GE(updates, 2);
}

} // namespace
