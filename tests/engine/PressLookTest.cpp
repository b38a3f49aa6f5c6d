// The press look: what a control shows while a press it accepted is held, after a quick tap, and
// after a press it refused.
#include "RuntimeHarness.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace engine_tests {
namespace {

using engine::Entity;
using engine::Kind;
using engine::Runtime;

// A control on "sDot" (four frames, 10x10 round its position) resting on frame 0 that accepts a
// press unless told to refuse, and shows `pressed` pushed in.
class Control final : public Entity {
public:
    Control(Kind kind, std::optional<int> pressed) : Entity(kind), pressed_(pressed) {
        setSprite("sDot");
        setAnimationSpeed(0);
    }
    void onPress() override {
        if (!refuse)
            showPress();
    }
    bool handlesPresses() const override { return true; }
    std::optional<int> pressedFrame() const override { return pressed_; }

    bool refuse = false;

private:
    std::optional<int> pressed_;
};

struct PressLookTest : ::testing::Test {
    RuntimeHarness game;

    void SetUp() override {
        game.runtime.registerKind("Pushed",
                                  [] { return std::make_unique<Control>(Kind("Pushed"), 3); });
        game.runtime.registerKind("Other",
                                  [] { return std::make_unique<Control>(Kind("Other"), 2); });
        // Frame 9 is past the sprite's four: a sprite drawn before its pressed frame existed.
        game.runtime.registerKind("NoFrame",
                                  [] { return std::make_unique<Control>(Kind("NoFrame"), 9); });
        game.runtime.registerKind(
            "Plain", [] { return std::make_unique<Control>(Kind("Plain"), std::nullopt); });
        game.runtime.registerScreen({.name = "Empty", .look = std::nullopt, .layout = {}});
        game.runtime.start("Empty");
    }

    // The frame each frame drew of the sprite at (x, y), for `frames` frames.
    std::vector<int> framesDrawn(double x, double y, int frames) {
        std::vector<int> drawn;
        for (int i = 0; i < frames; ++i) {
            game.step();
            for (const platform::DrawCall& call : game.canvas.lastFrame())
                if (call.type == platform::DrawCall::Type::Sprite && call.x == x && call.y == y)
                    drawn.push_back(call.frame);
        }
        return drawn;
    }
};

std::vector<int> repeated(int frame, int times) {
    return std::vector<int>(static_cast<std::size_t>(times), frame);
}

std::vector<int> then(std::vector<int> first, const std::vector<int>& after) {
    first.insert(first.end(), after.begin(), after.end());
    return first;
}

TEST_F(PressLookTest, ATapShowsThePressForATenthOfASecondFromTheFrameOfThePress) {
    game.runtime.create("Pushed", 100, 100);
    game.input.pressAt(100, 100);
    EXPECT_EQ(framesDrawn(100, 100, 9), then(repeated(3, Runtime::kPressLookFrames),
                                             repeated(0, 9 - Runtime::kPressLookFrames)));
}

TEST_F(PressLookTest, AHeldPressShowsUntilThePointerIsLetGoAndAtLeastTheTapsTime) {
    game.runtime.create("Pushed", 100, 100);
    game.input.holdAt(100, 100);
    const std::vector<int> held = framesDrawn(100, 100, 40);
    game.input.release();
    EXPECT_EQ(held, repeated(3, 40));
    EXPECT_EQ(framesDrawn(100, 100, 2), repeated(0, 2));

    // Let go at once: the tap's time still holds.
    game.input.holdAt(100, 100);
    game.step();
    game.input.release();
    EXPECT_EQ(framesDrawn(100, 100, Runtime::kPressLookFrames),
              then(repeated(3, Runtime::kPressLookFrames - 1), {0}));
}

TEST_F(PressLookTest, ARefusedPressAndASpriteWithoutThePressedFrameShowNoPress) {
    Entity& refusing = game.runtime.create("Pushed", 100, 100);
    static_cast<Control&>(refusing).refuse = true;
    game.runtime.create("NoFrame", 200, 200);
    game.runtime.create("Plain", 300, 300);
    for (const double at : {100.0, 200.0, 300.0}) {
        SCOPED_TRACE(at);
        game.input.holdAt(at, at);
        EXPECT_EQ(framesDrawn(at, at, 3), repeated(0, 3));
        game.input.release();
    }
}

TEST_F(PressLookTest, OnlyTheLatestAcceptedPressShowsAndTheLookEndsWithItsControl) {
    Entity& first = game.runtime.create("Pushed", 100, 100);
    Entity& second = game.runtime.create("Other", 200, 200);
    game.input.pressAt(100, 100);
    game.step();
    game.input.pressAt(200, 200);
    game.step();
    EXPECT_FALSE(first.pressLookOn());
    EXPECT_TRUE(second.pressLookOn());

    // It follows a control that turns into another kind as it accepts the press.
    Entity& changed = game.runtime.changeKind(second, Kind("Pushed"));
    EXPECT_TRUE(changed.pressLookOn());
    EXPECT_EQ(changed.shownFrame(), 3);

    game.runtime.restartScreen();
    game.step();
    game.runtime.create("Pushed", 100, 100);
    EXPECT_EQ(framesDrawn(100, 100, 1), repeated(0, 1));
}

TEST_F(PressLookTest, AnAnimationLoopsOverItsLooksNeverReachingThePressedFrames) {
    Entity& chase = game.runtime.create("Pushed", 100, 100);
    chase.setAnimationSpeed(1, 3); // frames 0..2 loop, 3 is the pressed one
    EXPECT_EQ(framesDrawn(100, 100, 7), (std::vector<int>{0, 1, 2, 0, 1, 2, 0}));
}

} // namespace
} // namespace engine_tests
