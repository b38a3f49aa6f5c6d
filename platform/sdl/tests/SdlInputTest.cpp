#include "platform/sdl/SdlInput.hpp"

#include "SdlTestSupport.hpp"
#include "platform/sdl/AssetFiles.hpp"
#include "platform/sdl/SdlCanvas.hpp"

namespace {

using platform::InputEvent;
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
    }
    void TearDown() override {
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

    std::vector<InputEvent> poll() {
        std::vector<InputEvent> events;
        input_.poll(events);
        return events;
    }

    std::unique_ptr<SdlCanvas> canvas_;
    SdlInput input_;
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
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_RETURN);
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
    EXPECT_TRUE(poll().empty());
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
    input_.poll(events);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[1].type, InputEvent::Type::Press);
    EXPECT_EQ(events[2].type, InputEvent::Type::Back);
    EXPECT_EQ(events[3].x, 30);
}

} // namespace
