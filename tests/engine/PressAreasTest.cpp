// Press areas among controls, and drags across the entities that take them.
#include "engine/PressAreas.hpp"

#include "RuntimeHarness.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine_tests {
namespace {

using engine::Box;
using engine::Entity;
using engine::Kind;
using engine::PressTarget;
using ::testing::ElementsAre;

TEST(PressAreas, AControlTakesHalfOfEachGapTheScreensEdgeAndNoMore) {
    // 0 and 1 stand 10 apart on one line; 2 stands 8 from the left edge and 10 from the bottom;
    // 3 is far from everything; 4 sets its own area, into which 5's share of their gap would
    // reach; 6 and 7 overlap.
    const std::vector<PressTarget> targets{
        {{100, 100, 140, 120}, {}},
        {{150, 100, 190, 120}, {}},
        {{8, 600, 50, 630}, {}},
        {{500, 300, 540, 320}, {}},
        {{700, 100, 740, 120}, Box{690, 90, 750, 130}},
        {{752, 100, 780, 120}, {}},
        {{300, 500, 340, 520}, {}},
        {{330, 510, 360, 530}, {}},
    };
    const struct {
        double x, y;
        std::vector<std::size_t> reaches;
    } cases[] = {
        {120, 110, {0}}, {144.9, 110, {0}},   {145, 110, {1}},      {195.9, 110, {1}},
        {196, 110, {}},  {120, 94, {0}},      {120, 93.9, {}},      {0, 639, {2}},
        {0, 590, {}},    {500 - 6, 310, {3}}, {500 - 6.1, 310, {}}, {745, 110, {4}},
        {748, 110, {5}}, {749.9, 129, {4}},   {335, 515, {6, 7}},   {325, 525, {6}},
    };
    std::vector<std::size_t> pressed;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        engine::pressedAt(targets, c.x, c.y, pressed);
        EXPECT_EQ(pressed, c.reaches);
    }
    const Box edge = engine::pressAreaOf(targets, 2);
    EXPECT_EQ(edge.left, 0);
    EXPECT_EQ(edge.bottom, 640);
    EXPECT_EQ(edge.right, 50 + engine::kPressReach);
}

// A 10x10 dot that takes drags, or only presses, and logs what reaches it.
class DragProbe : public Entity {
public:
    DragProbe(Kind kind, std::vector<std::string>& log, bool takesDrags)
        : Entity(kind), log_(log), takesDrags_(takesDrags) {
        setSprite("sDot");
    }
    bool handlesPresses() const override { return true; }
    bool takesDrags() const override { return takesDrags_; }
    void onPress() override { log_.push_back("press " + kind().name()); }
    void onDragOver(Entity& origin) override {
        log_.push_back(kind().name() + " from " + origin.kind().name());
    }

private:
    std::vector<std::string>& log_;
    bool takesDrags_;
};

struct DragTest : ::testing::Test {
    RuntimeHarness game;
    std::vector<std::string> log;

    void SetUp() override {
        game.runtime.registerFamily("Dot", 1, 4, [this](int number) {
            return std::make_unique<DragProbe>(Kind("Dot", number), log, true);
        });
        game.runtime.registerKind(
            "Button", [this] { return std::make_unique<DragProbe>(Kind("Button"), log, false); });
        // Four dots in a row, 20 apart, and a button under them.
        game.runtime.registerScreen({.name = "Row",
                                     .look = std::nullopt,
                                     .layout = {{"Dot1", 100, 100},
                                                {"Dot2", 120, 100},
                                                {"Dot3", 140, 100},
                                                {"Dot4", 160, 100},
                                                {"Button", 100, 200}}});
        game.runtime.start("Row");
    }
    void holdAt(double x, double y) {
        game.input.holdAt(x, y);
        game.step();
    }
    void dragTo(double x, double y) {
        game.input.dragTo(x, y);
        game.step();
    }
};

TEST_F(DragTest, EachEntityCrossedIsReachedOnceWithTheOrigin) {
    holdAt(100, 100);
    dragTo(160, 100); // one jump across the row: the way between is walked
    dragTo(100, 100); // and back
    EXPECT_THAT(log,
                ElementsAre("press Dot1", "Dot2 from Dot1", "Dot3 from Dot1", "Dot4 from Dot1"));
}

TEST_F(DragTest, NoDragWithoutAHeldPressOnAnEntityThatTakesDrags) {
    holdAt(100, 200); // the button
    dragTo(100, 100);
    dragTo(160, 100);
    game.input.release();
    game.step();
    game.input.pressAt(140, 100); // a tap
    game.step();
    game.input.dragTo(160, 100); // dropped: the pointer is up
    game.step();
    holdAt(300, 300); // nothing there
    dragTo(120, 100);
    EXPECT_THAT(log, ElementsAre("press Button", "press Dot3"));
}

TEST_F(DragTest, ADragEndsWithTheReleaseAndWithAMessage) {
    holdAt(100, 100);
    game.input.release();
    game.step();
    holdAt(120, 100);
    game.runtime.showMessage("Hello");
    dragTo(140, 100);
    game.input.pressBack(); // answers the message like its OK button
    game.step();
    ASSERT_FALSE(game.runtime.messageShowing());
    dragTo(160, 100);
    EXPECT_THAT(log, ElementsAre("press Dot1", "press Dot2"));
}

} // namespace
} // namespace engine_tests
