#include "RuntimeHarness.hpp"
#include "engine/Frames.hpp"
#include "engine/NumberText.hpp"

#include <algorithm>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace engine_tests {
namespace {

using engine::BackKey;
using engine::Entity;
using engine::Kind;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Log = std::vector<std::string>;

// An entity that writes every handler it runs into a shared log, named after its kind.
class Probe : public Entity {
public:
    Probe(Kind kind, Log& log, bool pressable = true)
        : Entity(kind), log_(log), pressable_(pressable) {
        setSprite("sDot");
        setAnimationSpeed(0);
    }
    void onCreate() override { note("create"); }
    void onDestroy() override { note("destroy"); }
    void onScreenStart() override { note("start"); }
    void onTimer(int timer) override { note("timer" + std::to_string(timer)); }
    void onUpdate() override { note("update"); }
    void onPress() override { note("press"); }
    void onOverlap(Entity& other) override { note("overlap " + other.kind().name()); }
    void onDraw(platform::Canvas&) override { note("draw"); }
    bool handlesPresses() const override { return pressable_; }

    void note(const std::string& what) { log_.push_back(kind().name() + " " + what); }

private:
    Log& log_;
    bool pressable_;
};

struct RuntimeTest : ::testing::Test {
    RuntimeHarness game;
    Log log;

    void SetUp() override {
        game.runtime.registerKind("A", [this] { return std::make_unique<Probe>(Kind("A"), log); });
        game.runtime.registerKind("B", [this] { return std::make_unique<Probe>(Kind("B"), log); });
        game.runtime.registerKind(
            "Plain", [this] { return std::make_unique<Probe>(Kind("Plain"), log, false); });
        game.runtime.registerFamily("De", 1, 50, [this](int number) {
            return std::make_unique<Probe>(Kind("De", number), log);
        });
        game.runtime.registerScreen({.name = "Empty", .look = std::nullopt, .layout = {}});
        game.runtime.registerScreen(
            {.name = "Two", .look = std::nullopt, .layout = {{"A", 100, 100}, {"B", 300, 300}}});
        game.runtime.start("Empty");
    }
};

TEST_F(RuntimeTest, FrameRunsTimersEventsUpdatesMovementOverlapsThenDrawing) {
    Entity& a = game.runtime.create("A", 100, 100);
    game.runtime.create("B", 104, 100);
    a.watchOverlap("B");
    a.setTimer(3, 1);
    a.setMotion(2, 0);
    game.input.pressAt(100, 100);
    log.clear();

    game.step();

    EXPECT_THAT(log, ElementsAre("A timer3", "A press", "B press", "A update", "B update",
                                 "A overlap B", "A draw", "B draw"));
    EXPECT_EQ(a.x(), 102); // moved after the updates, before the overlap test
}

TEST_F(RuntimeTest, MovementHappensBeforeOverlapsAreTested) {
    // 11 pixels apart, so the 10-pixel boxes overlap only once A has moved 2 pixels closer.
    Entity& a = game.runtime.create("A", 100, 100);
    game.runtime.create("B", 111, 100);
    a.watchOverlap("B");
    a.setMotion(2, 0);
    log.clear();

    game.step();

    EXPECT_THAT(log, ::testing::Contains("A overlap B"));
}

TEST_F(RuntimeTest, TimerFiresExactlyOnItsFrame) {
    for (const int delay : {1, 2, engine::frames(0.75)}) {
        SCOPED_TRACE(delay);
        Entity& a = game.runtime.create("A", 0, 0);
        a.setTimer(0, delay);
        log.clear();
        game.step(delay - 1);
        EXPECT_THAT(log, ::testing::Not(::testing::Contains("A timer0")));
        EXPECT_EQ(a.timerFrames(0), 1);
        game.step();
        EXPECT_THAT(log, ::testing::Contains("A timer0"));
        EXPECT_EQ(a.timerFrames(0), 0);
        log.clear();
        game.step(3);
        EXPECT_THAT(log, ::testing::Not(::testing::Contains("A timer0"))); // once only
        game.runtime.destroy(a);
    }
}

// Re-arms itself for the next frame; the first time, it also arms a later entity's timer for the
// next frame.
class Ticker : public Probe {
public:
    Ticker(Log& log, Entity*& other) : Probe(Kind("Ticker"), log), other_(other) {}
    void onTimer(int timer) override {
        Probe::onTimer(timer);
        setTimer(0, 1);
        if (other_ != nullptr && !armedOther_)
            other_->setTimer(1, 1);
        armedOther_ = true;
    }

private:
    Entity*& other_;
    bool armedOther_ = false;
};

TEST_F(RuntimeTest, TimerArmedForTheNextFrameDuringTheTimerPhaseWaitsForTheNextFrame) {
    Entity* later = nullptr;
    game.runtime.registerKind("Ticker",
                              [this, &later] { return std::make_unique<Ticker>(log, later); });
    Entity& ticker = game.runtime.create("Ticker", 0, 0);
    later = &game.runtime.create("B", 0, 0);
    ticker.setTimer(0, 1);

    for (int frame = 1; frame <= 3; ++frame) {
        log.clear();
        game.step();
        const Log expected = frame == 2 ? Log{"Ticker timer0", "B timer1"} : Log{"Ticker timer0"};
        Log timers;
        for (const auto& line : log)
            if (line.find("timer") != std::string::npos)
                timers.push_back(line);
        EXPECT_EQ(timers, expected) << "frame " << frame;
    }
}

// Destroys the entity it was given when pressed.
class Killer : public Probe {
public:
    Killer(Log& log, Entity*& victim) : Probe(Kind("Killer"), log), victim_(victim) {}
    void onPress() override {
        Probe::onPress();
        runtime().destroy(*victim_);
    }

private:
    Entity*& victim_;
};

TEST_F(RuntimeTest, DestroyedEntityReceivesNoFurtherEvents) {
    Entity* victim = nullptr;
    game.runtime.registerKind("Killer",
                              [this, &victim] { return std::make_unique<Killer>(log, victim); });
    game.runtime.create("Killer", 100, 100);
    Entity& a = game.runtime.create("A", 100, 100);
    victim = &game.runtime.create("B", 100, 100);
    victim->setTimer(0, 2);
    a.watchOverlap("B");
    log.clear();

    game.input.pressAt(100, 100); // reaches Killer first, which destroys B under the same press
    game.step(3);

    Log heardByB;
    for (const auto& line : log)
        if (line.rfind("B ", 0) == 0)
            heardByB.push_back(line);
    EXPECT_THAT(heardByB, ElementsAre("B destroy"));
    EXPECT_THAT(log, ::testing::Contains("A press"));
    EXPECT_FALSE(game.runtime.exists("B"));
}

TEST_F(RuntimeTest, PressReachesEveryEntityUnderThePointerThatHandlesPresses) {
    game.runtime.create("A", 100, 100);
    game.runtime.create("B", 103, 103);
    game.runtime.create("Plain", 100, 100);
    game.runtime.create("De5", 400, 400);
    log.clear();

    game.input.pressAt(101, 101);
    game.step();

    EXPECT_THAT(log, ::testing::Contains("A press"));
    EXPECT_THAT(log, ::testing::Contains("B press"));
    EXPECT_THAT(log, ::testing::Not(::testing::Contains("Plain press")));
    EXPECT_THAT(log, ::testing::Not(::testing::Contains("De5 press")));
}

TEST_F(RuntimeTest, PressInTheLetterboxBarsReachesNothing) {
    struct Backdrop : Probe {
        explicit Backdrop(Log& log) : Probe(Kind("Backdrop"), log) { setSprite("sScreen"); }
    };
    game.runtime.registerKind("Backdrop", [this] { return std::make_unique<Backdrop>(log); });
    game.runtime.create("Backdrop", 0, 0);
    const struct {
        double x, y;
        bool reaches;
    } cases[] = {{-48, 8, false},  {1030, 300, false}, {500, -0.5, false},   {500, 640, false},
                 {1024, 0, false}, {0, 0, true},       {1023.5, 639.5, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        log.clear();
        game.input.pressAt(c.x, c.y);
        game.step();
        EXPECT_EQ(std::count(log.begin(), log.end(), "Backdrop press"), c.reaches ? 1 : 0);
    }
}

TEST_F(RuntimeTest, ScreenChangeEndsEveryEntityWithItsTimers) {
    game.runtime.gotoScreen("Two");
    game.step();
    ASSERT_TRUE(game.runtime.exists("A"));
    game.runtime.find("A")->setTimer(5, 10);
    game.runtime.find("B")->setTimer(0, 1);

    game.runtime.gotoScreen("Empty");
    log.clear();
    game.step(); // the change waits for the frame's end
    EXPECT_THAT(log, ::testing::Contains("A draw"));
    EXPECT_THAT(log, ::testing::Contains("B timer0")); // due this frame, still on the old screen
    log.clear();
    game.step(20);

    EXPECT_THAT(log, IsEmpty()) << "no handler of the old screen may run, destruction included";
    EXPECT_FALSE(game.runtime.exists("A"));
    EXPECT_EQ(game.runtime.screenName(), "Empty");
}

TEST_F(RuntimeTest, ScreenStartCreatesTheLayoutThenRunsScreenStartHandlers) {
    game.runtime.gotoScreen("Two");
    log.clear();
    game.step();
    EXPECT_THAT(log, ElementsAre("A create", "B create", "A start", "B start"));
    EXPECT_EQ(game.runtime.find("B")->x(), 300);

    log.clear();
    game.runtime.restartScreen();
    game.step();
    EXPECT_THAT(log, ElementsAre("A update", "B update", "A draw", "B draw", "A create", "B create",
                                 "A start", "B start"));
}

TEST_F(RuntimeTest, KindChangeKeepsThePlaceAndRunsNoCreationOrDestruction) {
    game.runtime.create("A", 0, 0).setDepth(5);
    Entity& button = game.runtime.create("De1", 200, 300);
    game.runtime.create("B", 0, 0);
    log.clear();

    Entity& changed = game.runtime.changeKind(button, Kind("De", 5));
    game.step();

    EXPECT_EQ(changed.kind(), Kind("De", 5));
    EXPECT_EQ(changed.x(), 200);
    EXPECT_EQ(changed.y(), 300);
    EXPECT_FALSE(game.runtime.exists("De1"));
    EXPECT_TRUE(game.runtime.exists("De5"));
    EXPECT_TRUE(game.runtime.exists("De"));
    EXPECT_THAT(log,
                ElementsAre("A update", "De5 update", "B update", "A draw", "De5 draw", "B draw"));
}

TEST_F(RuntimeTest, KindsFamiliesAndBulkDestruction) {
    EXPECT_EQ(game.runtime.kindNamed("De25"), Kind("De", 25));
    EXPECT_EQ(game.runtime.kindNamed("A"), Kind("A"));
    for (const char* unknown : {"De0", "De51", "De05", "De", "Zed", "A1"})
        EXPECT_FALSE(game.runtime.kindNamed(unknown)) << unknown;

    for (int number : {1, 5, 10})
        game.runtime.create(Kind("De", number), 0, 0);
    game.runtime.create("A", 0, 0);
    EXPECT_EQ(game.runtime.count("De"), 3);
    EXPECT_TRUE(game.runtime.exists("De10"));

    log.clear();
    game.runtime.destroyAll("De");
    EXPECT_THAT(log, ElementsAre("De1 destroy", "De5 destroy", "De10 destroy"));
    EXPECT_FALSE(game.runtime.exists("De"));
    EXPECT_TRUE(game.runtime.exists("A"));
}

TEST_F(RuntimeTest, EveryFrameDrawsDeeperFirstThenInCreationOrderWhateverChanged) {
    // The order of one frame is carried to the next while it holds: each change below must show
    // in the very frame it is made.
    Entity& a = game.runtime.create("A", 0, 0);
    Entity& b = game.runtime.create("B", 0, 0);
    Entity& first = game.runtime.create(Kind("De", 1), 0, 0);
    const auto drawn = [&] {
        log.clear();
        game.step();
        Log draws;
        for (const std::string& line : log)
            if (line.ends_with(" draw"))
                draws.push_back(line.substr(0, line.size() - 5));
        return draws;
    };
    EXPECT_THAT(drawn(), ElementsAre("A", "B", "De1"));
    EXPECT_THAT(drawn(), ElementsAre("A", "B", "De1"));
    b.setDepth(5);
    EXPECT_THAT(drawn(), ElementsAre("B", "A", "De1"));
    a.setVisible(false);
    EXPECT_THAT(drawn(), ElementsAre("B", "De1"));
    a.setVisible(true);
    EXPECT_THAT(drawn(), ElementsAre("B", "A", "De1"));
    game.runtime.create(Kind("De", 2), 0, 0).setDepth(5);
    EXPECT_THAT(drawn(), ElementsAre("B", "De2", "A", "De1"));
    game.runtime.destroy(first);
    EXPECT_THAT(drawn(), ElementsAre("B", "De2", "A"));
    game.runtime.changeKind(a, Kind("De", 3));
    EXPECT_THAT(drawn(), ElementsAre("B", "De2", "De3"));
    b.setDepth(0);
    EXPECT_THAT(drawn(), ElementsAre("De2", "De3", "B")); // De3 keeps the place of A
}

TEST_F(RuntimeTest, NamesEndingInDigitsFindTheKindOrTheFamilyMemberTheyName) {
    // A kind of its own whose name ends in digits, beside a family of the same stem, and a family
    // whose base ends in a digit: each name finds only what it names.
    game.runtime.registerKind("Ball7",
                              [this] { return std::make_unique<Probe>(Kind("Ball7"), log); });
    game.runtime.registerFamily("Ball", 1, 9, [this](int number) {
        return std::make_unique<Probe>(Kind("Ball", number), log);
    });
    game.runtime.registerFamily("P2", 1, 20, [this](int number) {
        return std::make_unique<Probe>(Kind("P2", number), log);
    });
    game.runtime.create("Ball7", 0, 0);
    game.runtime.create(Kind("Ball", 7), 0, 0);
    game.runtime.create(Kind("Ball", 3), 0, 0);
    game.runtime.create("P210", 0, 0);
    game.runtime.create(Kind("De", 7), 0, 0);
    const struct {
        const char* name;
        int count;
    } cases[] = {{"Ball7", 1}, {"Ball", 2}, {"Ball3", 1}, {"Ball9", 0},
                 {"P2", 1},    {"P210", 1}, {"P22", 0},   {"De7", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(game.runtime.count(c.name), c.count) << c.name;
    EXPECT_EQ(game.runtime.find("P210")->kind(), Kind("P2", 10));
    for (const char* unknown : {"Ball10", "Ball07", "P221", "P20"})
        EXPECT_THROW((void)game.runtime.count(unknown), engine::UnknownName) << unknown;
}

// A misspelt name is a fault in the game's code: every way of naming a kind, a screen or a sprite
// says which name it did not know, in release builds too, instead of reading as "none there".
TEST_F(RuntimeTest, AnUnknownNameFailsLoudlyWhereverItIsUsed) {
    Entity& a = game.runtime.create("A", 0, 0);
    const std::pair<const char*, std::function<void()>> uses[] = {
        {"kind \"De1 \"", [&] { (void)game.runtime.exists("De1 "); }},
        {"kind \"Crwn\"", [&] { (void)game.runtime.find("Crwn"); }},
        {"kind \"Crwn\"", [&] { (void)game.runtime.count("Crwn"); }},
        {"kind \"Crwn\"", [&] { game.runtime.destroyAll("Crwn"); }},
        {"kind \"Crwn\"", [&] { game.runtime.create("Crwn", 0, 0); }},
        {"kind \"De51\"", [&] { game.runtime.create(Kind("De", 51), 0, 0); }},
        {"kind \"Crwn\"", [&] { a.watchOverlap("Crwn"); }},
        {"screen \"Tilte\"", [&] { game.runtime.gotoScreen("Tilte"); }},
        {"screen \"Tilte\"", [&] { game.runtime.start("Tilte"); }},
        {"sprite \"sNoSuch\"", [&] { a.setSprite("sNoSuch"); }},
    };
    for (const auto& [message, use] : uses) {
        SCOPED_TRACE(message);
        try {
            use();
            ADD_FAILURE() << "no failure";
        } catch (const engine::UnknownName& unknown) {
            EXPECT_EQ(std::string(unknown.what()), std::string("unknown ") + message);
        }
    }
}

TEST_F(RuntimeTest, AnimationAdvancesAfterDrawingAndLoops) {
    Entity& dot = game.runtime.create("A", 0, 0);
    dot.setAnimationSpeed(0.5);
    dot.setFrame(3);
    game.step();
    EXPECT_DOUBLE_EQ(dot.frame(), 3.5);
    game.step();
    EXPECT_DOUBLE_EQ(dot.frame(), 0); // four frames, looping
}

// Walks and animates every frame; now and then leaves a spark behind or starts its screen again,
// so that a frame left undrawn has an animation, a new entity and a screen change to end.
class Walker : public Entity {
public:
    Walker() : Entity(Kind("Walker")) {
        setSprite("sDot");
        setAnimationSpeed(0.5);
        setMotion(3, 1);
    }
    void onUpdate() override {
        const long clock = runtime().clock();
        if (clock % 4 == 2)
            runtime().create("Spark", x(), y() + 20);
        if (clock % 5 == 3)
            runtime().restartScreen();
    }
};

class Spark : public Entity {
public:
    Spark() : Entity(Kind("Spark")) { setSprite("sDot"); }
};

struct WalkingRuntime {
    RuntimeHarness harness;

    WalkingRuntime() {
        engine::Runtime& runtime = harness.runtime;
        runtime.registerKind("Walker", [] { return std::make_unique<Walker>(); });
        runtime.registerKind("Spark", [] { return std::make_unique<Spark>(); });
        runtime.registerScreen(
            {.name = "Walk", .look = std::nullopt, .layout = {{"Walker", 100, 100}}});
        runtime.start("Walk");
    }

    // The last frame drawn, one line a call.
    std::vector<std::string> picture() const {
        std::vector<std::string> lines;
        for (const platform::DrawCall& call : harness.canvas.lastFrame())
            lines.push_back(call.name + " " + std::to_string(call.frame) + " at " +
                            std::to_string(static_cast<int>(call.x)) + "," +
                            std::to_string(static_cast<int>(call.y)));
        return lines;
    }
};

TEST(RuntimeFrames, AFrameDrawnAfterUndrawnOnesShowsWhatDrawingEveryFrameShows) {
    constexpr int kFrames = 16;
    WalkingRuntime everyFrame;
    std::vector<std::vector<std::string>> pictures;
    for (int frame = 1; frame <= kFrames; ++frame) {
        everyFrame.harness.runtime.step();
        pictures.push_back(everyFrame.picture());
    }
    // A frame shows its movement, then its animation advances; the restart asked for in frame 3
    // shows in frame 4.
    EXPECT_THAT(pictures[0], ElementsAre("sDot 0 at 103,101"));
    EXPECT_THAT(pictures[2], ElementsAre("sDot 1 at 109,103", "sDot 1 at 103,121"));
    EXPECT_THAT(pictures[3], ElementsAre("sDot 0 at 103,101"));

    const struct {
        const char* name;
        std::vector<int> drawn; // the frames drawn; the others are only updated
    } cases[] = {
        {"every frame", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {"batches of four, as a driver catching up runs them", {4, 8, 12, 16}},
        {"irregular", {1, 2, 7, 8, 13, 16}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WalkingRuntime caughtUp;
        engine::Runtime& runtime = caughtUp.harness.runtime;
        for (int frame = 1; frame <= kFrames; ++frame) {
            runtime.update();
            if (std::find(c.drawn.begin(), c.drawn.end(), frame) == c.drawn.end())
                continue;
            runtime.draw();
            EXPECT_EQ(caughtUp.picture(), pictures[static_cast<std::size_t>(frame - 1)])
                << "frame " << frame;
        }
        EXPECT_EQ(caughtUp.harness.canvas.framesDrawn(), static_cast<long>(c.drawn.size()));
        EXPECT_EQ(runtime.frameNumber(), kFrames);
        EXPECT_EQ(runtime.entityCount(), everyFrame.harness.runtime.entityCount());
    }
}

TEST_F(RuntimeTest, AnUndrawnFrameEndsWhenTheNextOneStarts) {
    game.runtime.gotoScreen("Two");
    game.runtime.create("A", 0, 0);
    log.clear();

    game.runtime.update();
    EXPECT_EQ(game.runtime.screenName(), "Empty") << "the frame has not ended yet";
    EXPECT_EQ(game.canvas.framesDrawn(), 0);
    game.runtime.update();
    EXPECT_EQ(game.runtime.screenName(), "Two");
    EXPECT_THAT(log, ElementsAre("A update", "A create", "B create", "A start", "B start",
                                 "A update", "B update"));
    game.runtime.draw();
    EXPECT_EQ(game.canvas.framesDrawn(), 1);
    EXPECT_THAT(log, ::testing::Contains("B draw"));
}

TEST_F(RuntimeTest, BackKeyIsSeenForOneFrame) {
    game.input.pressBack();
    game.step();
    EXPECT_TRUE(game.runtime.backPressed());
    game.step();
    EXPECT_FALSE(game.runtime.backPressed());
}

// The runtime asks the screen what its back key does, and does it once the frame's updates ran.
TEST_F(RuntimeTest, TheBackKeyDoesWhatItsScreenSays) {
    const struct {
        const char* screen;
        BackKey back;
        bool ends;
        const char* after;
    } cases[] = {
        {"Quiet", {}, false, "Quiet"},
        {"Last", BackKey::endProgram(), true, "Last"},
        {"Inner", BackKey::leaveFor("Empty"), false, "Empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        RuntimeHarness here;
        here.runtime.registerKind("A", [this] { return std::make_unique<Probe>(Kind("A"), log); });
        here.runtime.registerScreen({.name = "Empty", .look = {}, .layout = {}});
        here.runtime.registerScreen(
            {.name = c.screen, .look = {}, .layout = {{"A", 0, 0}}, .back = c.back});
        here.runtime.start(c.screen);
        here.gameState.bet = 3;
        here.gameState.hit = 2;
        log.clear();
        here.input.pressBack();
        here.step();
        EXPECT_EQ(here.runtime.ended(), c.ends);
        EXPECT_EQ(here.runtime.screenName(), c.after);
        const bool left = c.back.does == BackKey::Does::LeaveForScreen;
        EXPECT_EQ(here.gameState.bet, left ? 0 : 3) << "leaving for the title resets the visit";
        EXPECT_EQ(here.gameState.hit, left ? 0 : 2);
        EXPECT_THAT(log, ::testing::Contains("A update")) << "after the frame's updates";
    }
    // While the message box is up the back key answers it, as its OK button would.
    RuntimeHarness here;
    here.runtime.registerScreen(
        {.name = "Last", .look = {}, .layout = {}, .back = BackKey::endProgram()});
    here.runtime.start("Last");
    here.runtime.showMessage("hello");
    here.input.pressBack();
    here.step();
    EXPECT_FALSE(here.runtime.messageShowing());
    EXPECT_FALSE(here.runtime.ended());
}

TEST_F(RuntimeTest, MessageBoxFreezesTheScreenUntilOkThenRunsWhatWasAsked) {
    Entity& a = game.runtime.create("A", 512, 415); // right under the OK button
    a.setTimer(0, 2);
    a.setMotion(1, 0);
    int afterOk = 0;
    game.runtime.showMessage("Out of credits#here are more", [&] { ++afterOk; });
    log.clear();

    game.input.pressAt(100, 100);
    game.step(10);
    EXPECT_THAT(log, ::testing::Each(::testing::EndsWith("draw")));
    EXPECT_EQ(a.x(), 512);
    EXPECT_EQ(afterOk, 0);
    EXPECT_TRUE(
        std::any_of(game.canvas.lastFrame().begin(), game.canvas.lastFrame().end(),
                    [](const auto& call) { return call.name == "Out of credits#here are more"; }));

    const engine::Box ok = game.runtime.messageOkBox();
    game.input.pressAt((ok.left + ok.right) / 2, (ok.top + ok.bottom) / 2);
    log.clear();
    game.step();
    EXPECT_EQ(afterOk, 1);
    EXPECT_FALSE(game.runtime.messageShowing());
    EXPECT_THAT(log, ::testing::Not(::testing::Contains("A press"))); // OK took the press
    EXPECT_EQ(a.timerFrames(0), 2); // the timer stood still while the box was up
    game.step(2);
    EXPECT_THAT(log, ::testing::Contains("A timer0"));
}

TEST_F(RuntimeTest, BackKeyAnswersTheMessageBox) {
    int afterOk = 0;
    game.runtime.showMessage("Hello", [&] { ++afterOk; });
    game.input.pressBack();
    game.step();
    EXPECT_EQ(afterOk, 1);
    EXPECT_FALSE(game.runtime.backPressed());
}

TEST(Frames, SecondsToFrames) {
    EXPECT_EQ(engine::frames(0.75), 45);
    EXPECT_EQ(engine::frames(0.5), 30);
    EXPECT_EQ(engine::frames(0.2), 12);
    EXPECT_EQ(engine::frames(1.0 / 60), 1);
}

TEST(NumberText, WholeWithoutDecimalsOtherwiseTwo) {
    const struct {
        double value;
        const char* number;
        const char* dollars;
    } cases[] = {
        {2.5, "2.50", "$2.50"},
        {3, "3", "$3"},
        {-0.75, "-0.75", "$-0.75"},
        {99.95, "99.95", "$99.95"},
        {0.1 + 0.2, "0.30", "$0.30"},
        {4.9999999999, "5.00", "$5.00"},
        {99.999, "100.00", "$100.00"},
        {5.0000000001, "5.00", "$5.00"},
        {4.994999, "4.99", "$4.99"},
        {-0.001, "0.00", "$0.00"},
        {-0.0, "0", "$0"},
        {33.333333, "33.33", "$33.33"},
        {5000, "5000", "$5000"},
        {1e15, "1000000000000000", "$1000000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(engine::numberText(c.value), c.number);
        EXPECT_EQ(engine::dollarText(c.value), c.dollars);
    }
    EXPECT_EQ(engine::percentText(100.0 / 3), "33.33%");
    EXPECT_EQ(engine::numberText(std::numeric_limits<double>::infinity()), "0");
}

} // namespace
} // namespace engine_tests
