#include "platform/sdl/SdlInput.hpp"

#include "SdlTestSupport.hpp"
#include "platform/sdl/AssetFiles.hpp"
#include "platform/sdl/SdlCanvas.hpp"

#include <algorithm>
#include <csignal>
#include <functional>
#include <optional>

namespace {

using platform::InputEvent;
using platform::Key;
using platform::sdl::SdlCanvas;
using platform::sdl::SdlInput;

class SdlInputTest : public sdl_test::SdlTest {
protected:
    void SetUp() override {
        SdlTest::SetUp();
        std::string error;
        auto manifest = platform::sdl::loadSpriteManifest(assetDir(), error);
        ASSERT_TRUE(manifest) << error;
        canvas_ = SdlCanvas::create(assetDir(), *manifest, error);
        ASSERT_NE(canvas_, nullptr) << error;
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        input_.emplace();
    }
    void TearDown() override {
        input_.reset();
        canvas_.reset();
        SdlTest::TearDown();
    }

    void resizeWindow(int width, int height) {
        SDL_SetWindowSize(SDL_GetWindowFromID(canvas_->windowId()), width, height);
        canvas_->beginFrame(); // as the game's loop would, before the next press
        canvas_->endFrame();
        poll();
    }

    // SDL rewrites a pushed event in place, so every push starts from a fresh one.
    void pushButton(int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event event{};
        event.type = SDL_MOUSEBUTTONDOWN;
        event.button.windowID = canvas_->windowId();
        event.button.which = which;
        event.button.button = button;
        event.button.state = SDL_PRESSED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }

    void pushKey(Uint32 type, SDL_Scancode key, Uint8 repeat = 0) {
        SDL_Event event{};
        event.type = type;
        event.key.windowID = canvas_->windowId();
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.repeat = repeat;
        event.key.keysym.scancode = key;
        event.key.keysym.sym = SDL_GetKeyFromScancode(key);
        SDL_PushEvent(&event);
    }

    // What `count` events of one kind, pushed as a flood, look like (every push a fresh event).
    void pushFlood(const SDL_Event& kind, int count) {
        for (int i = 0; i < count; ++i) {
            SDL_Event event = kind;
            SDL_PushEvent(&event);
        }
    }

    static int queued() {
        return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    static int countOf(const std::vector<InputEvent>& events, InputEvent::Type type) {
        return static_cast<int>(std::count_if(events.begin(), events.end(),
                                              [&](const InputEvent& e) { return e.type == type; }));
    }

    std::vector<InputEvent> poll() {
        std::vector<InputEvent> events;
        input_->poll(events);
        return events;
    }

    std::unique_ptr<SdlCanvas> canvas_;
    std::optional<SdlInput> input_;
};

TEST_F(SdlInputTest, PressesArriveInLogicalPixelsAndTheLetterboxBarsReachNothing) {
    struct Case {
        int windowWidth, windowHeight;
        int x, y; // window pixels
        bool inCanvas;
        double logicalX, logicalY;
    };
    const Case cases[] = {
        {1280, 720, 640, 360, true, 512, 320}, // 64 px bars left and right, scale 1.125
        {1280, 720, 10, 10, false, 0, 0},      // left bar
        {1280, 720, 1270, 600, false, 0, 0},   // right bar
        {1280, 720, 65, 719, true, 0, 639},    // just inside the canvas's corner
        {800, 800, 400, 400, true, 512, 320},  // 150 px bars top and bottom, scale 0.78125
        {800, 800, 400, 60, false, 0, 0},      // top bar
        {800, 800, 400, 770, false, 0, 0},     // bottom bar
        {1024, 640, 0, 0, true, 0, 0},         // no bars at the canvas's own size
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.windowWidth) + "x" + std::to_string(c.windowHeight) + " at " +
                     std::to_string(c.x) + "," + std::to_string(c.y));
        resizeWindow(c.windowWidth, c.windowHeight);
        pushButton(c.x, c.y);
        const auto events = poll();
        if (!c.inCanvas) {
            EXPECT_TRUE(events.empty());
            continue;
        }
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].type, InputEvent::Type::Press);
        EXPECT_NEAR(events[0].x, c.logicalX, 1.0);
        EXPECT_NEAR(events[0].y, c.logicalY, 1.0);
    }
}

TEST_F(SdlInputTest, ATapIsOnePressAndOnlyTheLeftButtonPresses) {
    pushButton(100, 100, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID); // what SDL makes of a touch
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.x = 0.1f;
    finger.tfinger.y = 0.1f;
    SDL_PushEvent(&finger);
    pushButton(200, 200, SDL_BUTTON_RIGHT);
    pushButton(300, 300, SDL_BUTTON_MIDDLE);
    SDL_Event up{};
    up.type = SDL_MOUSEBUTTONUP;
    up.button.windowID = canvas_->windowId();
    up.button.button = SDL_BUTTON_LEFT;
    SDL_PushEvent(&up);
    const auto events = poll();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].x, 100);
    EXPECT_EQ(events[0].y, 100);
}

TEST_F(SdlInputTest, TheMouseIsThePointerUntilTheFirstTouchHoweverSdlReportsIt) {
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.x = 0.5F;
    finger.tfinger.y = 0.5F;
    for (const bool byFinger : {true, false}) {
        input_.emplace();
        EXPECT_EQ(input_->pointer(), platform::Pointer::Mouse) << "a desktop starts on the mouse";
        pushButton(100, 100);
        poll();
        EXPECT_EQ(input_->pointer(), platform::Pointer::Mouse);
        if (byFinger) {
            SDL_Event event = finger;
            SDL_PushEvent(&event);
        } else {
            // SDL's own mouse press for a touch, with the touch's mouse id.
            pushButton(100, 100, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
        }
        poll();
        EXPECT_EQ(input_->pointer(), platform::Pointer::Touch) << byFinger;
        pushButton(100, 100);
        poll();
        EXPECT_EQ(input_->pointer(), platform::Pointer::Touch) << "a touch screen stays one";
    }
}

TEST_F(SdlInputTest, BackspaceEscapeAndThePhonesBackButtonAreOneBackEach) {
    const SDL_Scancode backKeys[] = {SDL_SCANCODE_BACKSPACE, SDL_SCANCODE_ESCAPE,
                                     SDL_SCANCODE_AC_BACK};
    for (const SDL_Scancode key : backKeys) {
        SCOPED_TRACE(SDL_GetScancodeName(key));
        pushKey(SDL_KEYDOWN, key);
        pushKey(SDL_KEYDOWN, key, 1); // held: the system repeats it
        pushKey(SDL_KEYUP, key);
        const auto events = poll();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].type, InputEvent::Type::Back);
    }
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_F1);
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_Z);
    EXPECT_TRUE(poll().empty());
}

void pushKeyWith(SDL_Scancode key, Uint16 modifiers, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.repeat = repeat;
    event.key.keysym.scancode = key;
    event.key.keysym.sym = SDL_GetKeyFromScancode(key);
    event.key.keysym.mod = modifiers;
    SDL_PushEvent(&event);
}

TEST_F(SdlInputTest, TheGamesKeysArriveOnceEachAndAltEnterIsNotEnter) {
    struct Case {
        SDL_Scancode scancode;
        Uint16 modifiers;
        std::optional<Key> key; // none: no event of the game's
    };
    const Case cases[] = {
        {SDL_SCANCODE_RETURN, KMOD_NONE, Key::Enter},
        {SDL_SCANCODE_KP_ENTER, KMOD_NONE, Key::Enter},
        {SDL_SCANCODE_SPACE, KMOD_NONE, Key::Space},
        {SDL_SCANCODE_UP, KMOD_NONE, Key::Up},
        {SDL_SCANCODE_DOWN, KMOD_NONE, Key::Down},
        {SDL_SCANCODE_LEFT, KMOD_NONE, Key::Left},
        {SDL_SCANCODE_RIGHT, KMOD_NONE, Key::Right},
        {SDL_SCANCODE_A, KMOD_NONE, Key::A},
        {SDL_SCANCODE_B, KMOD_NONE, Key::B},
        {SDL_SCANCODE_E, KMOD_NONE, Key::E},
        {SDL_SCANCODE_M, KMOD_NONE, Key::M},
        {SDL_SCANCODE_Q, KMOD_NONE, Key::Q},
        {SDL_SCANCODE_S, KMOD_NONE, Key::S},
        {SDL_SCANCODE_X, KMOD_NONE, Key::X},
        {SDL_SCANCODE_DELETE, KMOD_NONE, Key::Delete},
        {SDL_SCANCODE_RETURN, KMOD_LALT, {}},
        {SDL_SCANCODE_F11, KMOD_NONE, {}},
        {SDL_SCANCODE_Z, KMOD_NONE, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetScancodeName(c.scancode));
        pushKeyWith(c.scancode, c.modifiers);
        pushKeyWith(c.scancode, c.modifiers, 1); // held: repeats are no new key
        const auto events = poll();
        if (!c.key) {
            EXPECT_TRUE(events.empty());
            continue;
        }
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].type, InputEvent::Type::Key);
        EXPECT_EQ(events[0].key, *c.key);
    }
}

TEST_F(SdlInputTest, F11AndAltEnterTurnFullScreenOverAtTheNextFrame) {
    for (const auto& [key, modifiers] : {std::pair{SDL_SCANCODE_F11, Uint16{KMOD_NONE}},
                                         {SDL_SCANCODE_RETURN, Uint16{KMOD_RALT}}}) {
        SCOPED_TRACE(SDL_GetScancodeName(key));
        const bool before = canvas_->fullscreen();
        pushKeyWith(key, modifiers);
        poll();
        canvas_->beginFrame();
        canvas_->endFrame();
        EXPECT_NE(canvas_->fullscreen(), before);
        pushKeyWith(key, modifiers);
        poll();
        canvas_->beginFrame();
        canvas_->endFrame();
        EXPECT_EQ(canvas_->fullscreen(), before);
    }
}

TEST_F(SdlInputTest, ClosingTheWindowAndTheSystemEndingTheAppAreQuit) {
    for (const Uint32 type : {Uint32{SDL_QUIT}, Uint32{SDL_APP_TERMINATING}}) {
        SCOPED_TRACE(type);
        SDL_Event event{};
        event.type = type;
        SDL_PushEvent(&event);
        const auto events = poll();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].type, InputEvent::Type::Quit);
    }
}

TEST_F(SdlInputTest, EventsAreAppendedInTheOrderTheyCame) {
    std::vector<InputEvent> events{{InputEvent::Type::Back, 0, 0}};
    pushButton(10, 20);
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE);
    pushButton(30, 40);
    input_->poll(events);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[1].type, InputEvent::Type::Press);
    EXPECT_EQ(events[2].type, InputEvent::Type::Back);
    EXPECT_EQ(events[3].x, 30);
}

// Every kind a busy mouse, finger or keyboard can make by the thousand, 100 000 of it between two
// frames: SDL's queue keeps at most a few of them, and one poll delivers at most a few.
TEST_F(SdlInputTest, AFloodOfAnyKindIsHeldToAFewEventsAPoll) {
    const Uint32 window = canvas_->windowId();
    const auto mouse = [&](Uint32 type, Uint8 button) {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = window;
        event.button.button = button;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = 500;
        event.button.y = 300;
        return event;
    };
    const auto key = [&](Uint32 type, SDL_Scancode code, Uint8 repeat) {
        SDL_Event event{};
        event.type = type;
        event.key.windowID = window;
        event.key.repeat = repeat;
        event.key.keysym.scancode = code;
        return event;
    };
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = window;
    motion.motion.x = 10;
    motion.motion.xrel = 1;
    SDL_Event drag = motion;
    drag.motion.state = SDL_BUTTON_LMASK;
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 1;
    SDL_Event finger{};
    finger.type = SDL_FINGERMOTION;
    finger.tfinger.x = 0.5f;
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    text.text.text[0] = 'a';

    struct Case {
        const char* name;
        SDL_Event event;
        int pressesDelivered;
        int backsDelivered;
        int dragsDelivered = 0;
    };
    const Case cases[] = {
        {"pointer motion", motion, 0, 0},
        {"drags", drag, 0, 0, SdlInput::kDragsPerPoll},
        {"left presses", mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT), SdlInput::kPressesPerPoll, 0},
        {"right presses", mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT), 0, 0},
        {"releases", mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT), 0, 0},
        {"wheel turns", wheel, 0, 0},
        {"finger motion", finger, 0, 0},
        {"back keys", key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, 0), 0, SdlInput::kPressesPerPoll},
        {"a held back key's repeats", key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, 1), 0, 0},
        {"other keys", key(SDL_KEYDOWN, SDL_SCANCODE_A, 0), 0, 0},
        {"key releases", key(SDL_KEYUP, SDL_SCANCODE_ESCAPE, 0), 0, 0},
        {"typed text", text, 0, 0},
    };
    // On X11 a press that grabs the pointer costs a round trip to the server, which a flood
    // turns into a backlog in the connection.
    EXPECT_FALSE(SDL_GetHintBoolean(SDL_HINT_MOUSE_AUTO_CAPTURE, SDL_TRUE));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pushFlood(c.event, 100000);
        EXPECT_LE(queued(), std::max(SdlInput::kPressesPerPoll, SdlInput::kDragsPerPoll));
        const auto events = poll();
        EXPECT_EQ(countOf(events, InputEvent::Type::Press), c.pressesDelivered);
        EXPECT_EQ(countOf(events, InputEvent::Type::Back), c.backsDelivered);
        EXPECT_EQ(countOf(events, InputEvent::Type::Drag), c.dragsDelivered);
        EXPECT_EQ(countOf(events, InputEvent::Type::Quit), 0);
        EXPECT_EQ(queued(), 0);
    }
}

TEST_F(SdlInputTest, AMotionWithTheButtonDownIsADragInLogicalPixels) {
    resizeWindow(1280, 720); // 64 px bars left and right, scale 1.125
    const auto pushMotion = [&](int x, int y, Uint32 buttons, Uint32 which) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.windowID = canvas_->windowId();
        event.motion.which = which;
        event.motion.state = buttons;
        event.motion.x = x;
        event.motion.y = y;
        SDL_PushEvent(&event);
    };
    pushMotion(640, 360, 0, 0);                // the mouse moving with no button down
    pushMotion(640, 360, SDL_BUTTON_LMASK, 0); // dragged with the left button
    pushMotion(10, 360, SDL_BUTTON_LMASK, SDL_TOUCH_MOUSEID); // a finger, out into the bar
    pushMotion(640, 360, SDL_BUTTON_RMASK, 0);                // the right button is no drag
    const auto events = poll();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, InputEvent::Type::Drag);
    EXPECT_NEAR(events[0].x, 512, 1);
    EXPECT_NEAR(events[0].y, 320, 1);
    EXPECT_EQ(events[1].type, InputEvent::Type::Drag);
    EXPECT_LT(events[1].x, 0);
}

// A press made after a flood is answered by the next poll, whether the flood was dropped as it
// came or filled SDL's queue (events of a kind the filter lets through, 65 535 at most).
TEST_F(SdlInputTest, APressAfterAFloodIsAnsweredByTheNextPoll) {
    SDL_Event user{};
    user.type = SDL_USEREVENT;
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = canvas_->windowId();
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.windowID = canvas_->windowId();
    press.button.button = SDL_BUTTON_LEFT;
    press.button.state = SDL_PRESSED;
    press.button.x = 700;
    press.button.y = 600;
    struct Case {
        const char* name;
        SDL_Event flood;
        int frames; // polls the flood spans, 20 000 events before each
    };
    const Case cases[] = {
        {"pointer motion over ten frames", motion, 10},
        {"presses over ten frames", press, 10},
        {"a full queue of other events", user, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int frame = 0; frame < c.frames; ++frame) {
            pushFlood(c.flood, c.frames == 1 ? 100000 : 20000);
            poll();
        }
        pushButton(123, 456);
        const auto events = poll();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].type, InputEvent::Type::Press);
        EXPECT_EQ(events[0].x, 123);
        EXPECT_EQ(events[0].y, 456);
    }
}

// A quit asked for behind a flood, even one that left no room for it in SDL's queue, is in the
// very next poll: the window closed, the system ending the app, or SIGTERM.
TEST_F(SdlInputTest, AQuitBehindAFloodIsSeenAtTheNextPoll) {
    struct sigaction handler {};
    ASSERT_EQ(sigaction(SIGTERM, nullptr, &handler), 0);
    ASSERT_NE(handler.sa_handler, SIG_DFL) << "SDL answers SIGTERM with a quit";
    SDL_Event user{};
    user.type = SDL_USEREVENT;
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.windowID = canvas_->windowId();
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 10;
    press.button.y = 10;
    const auto pushType = [](Uint32 type) {
        return [type] {
            SDL_Event event{};
            event.type = type;
            SDL_PushEvent(&event);
        };
    };
    struct Case {
        const char* name;
        SDL_Event flood;
        std::function<void()> askToQuit;
    };
    const Case cases[] = {
        {"SDL_QUIT behind presses", press, pushType(SDL_QUIT)},
        {"SDL_QUIT behind a full queue", user, pushType(SDL_QUIT)},
        {"the app terminating behind a full queue", user, pushType(SDL_APP_TERMINATING)},
        {"SIGTERM behind presses", press, [] { std::raise(SIGTERM); }},
        {"SIGTERM behind a full queue", user, [] { std::raise(SIGTERM); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pushFlood(c.flood, 100000);
        c.askToQuit();
        const auto events = poll();
        EXPECT_EQ(countOf(events, InputEvent::Type::Quit), 1);
        EXPECT_LE(events.size(), 1u + SdlInput::kPressesPerPoll);
        EXPECT_TRUE(poll().empty()) << "one quit, delivered once";
    }
}

} // namespace
