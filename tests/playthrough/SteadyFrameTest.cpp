// A steady frame allocates nothing: counted by replacing the program's allocator while the real
// SDL build runs frames in which nothing new happens (no entity made or ended, no ball drawn,
// no screen change), on the title, the statistics screen and during a draw.
#include "SdlLaunch.hpp"
#include "support/TempFolder.hpp"

#include <atomic>
#include <cstdlib>
#include <gtest/gtest.h>
#include <new>

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

} // namespace

void* operator new(std::size_t size) {
    if (counting.load(std::memory_order_relaxed))
        allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

class SteadyFrame : public ::testing::Test {
protected:
    SteadyFrame()
        : launch_({SURGE_KENO_ASSET_DIR, saves_.string(), 7, 0, 0, platform::PlatformKind::Linux}) {
    }

    engine::Runtime& runtime() { return launch_.game().runtime(); }
    state::GameState& state() { return launch_.game().state(); }

    void press(const std::string& kind) {
        const auto box = *runtime().find(kind)->box();
        launch_.click((box.left + box.right) / 2, (box.top + box.bottom) / 2);
        launch_.step();
    }

    // Runs `frames` frames and returns the allocations made in those of them that changed
    // nothing lasting: the same entities, the same ball count, the same screen.
    long allocationsInSteadyFrames(int frames, int* steadyFrames) {
        long total = 0;
        *steadyFrames = 0;
        for (int i = 0; i < frames; ++i) {
            const std::size_t entities = runtime().entityCount();
            const double balls = state().marked;
            const std::string screen = runtime().screenName();
            allocations = 0;
            counting = true;
            launch_.step();
            counting = false;
            if (runtime().entityCount() == entities && state().marked == balls &&
                runtime().screenName() == screen) {
                total += allocations;
                ++*steadyFrames;
            }
        }
        return total;
    }

    testing_support::TempFolder saves_;
    playthrough::SdlLaunch launch_;
};

TEST_F(SteadyFrame, AllocatesNothingOnTheTitleTheStatisticsOrDuringADraw) {
    int steady = 0;
    for (int i = 0; i < 30; ++i) // every sprite and text of the screen drawn once
        launch_.step();
    EXPECT_EQ(allocationsInSteadyFrames(120, &steady), 0) << "title screen";
    EXPECT_GT(steady, 100);

    press("Play");
    press("MessageBox"); // the welcome box
    for (int i = 0; i < 30; ++i)
        launch_.step();
    EXPECT_EQ(allocationsInSteadyFrames(60, &steady), 0) << "statistics screen";

    press("Go");
    state().speedpick = 3;
    for (int i = 0; i < 5; ++i)
        press("BetOne");
    for (const int spot : {3, 17, 22, 41, 58, 64, 79})
        press("Normal" + std::to_string(spot));
    press("StartRoll");
    for (int i = 0; i < 60; ++i) // the first balls: each text and sprite of a draw seen once
        launch_.step();
    EXPECT_EQ(allocationsInSteadyFrames(150, &steady), 0) << "during the draw";
    EXPECT_GT(steady, 100);
}

} // namespace
