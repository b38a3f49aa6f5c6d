#include "platform/sdl/SdlInput.hpp"

#include "platform/Canvas.hpp"
#include "platform/sdl/WindowPlacement.hpp"

#include <SDL.h>
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace platform::sdl {
namespace {

bool isBackKey(SDL_Scancode key) {
    return key == SDL_SCANCODE_BACKSPACE || key == SDL_SCANCODE_ESCAPE ||
           key == SDL_SCANCODE_AC_BACK;
}

// Inside the logical canvas of the window's renderer (which one follows the window's shape).
bool insideCanvas(std::uint32_t windowId, int x, int y) {
    int width = kLogicalWidth;
    int height = kLogicalHeight;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId))
        if (SDL_Renderer* renderer = SDL_GetRenderer(window)) {
            SDL_RenderGetLogicalSize(renderer, &width, &height);
            if (width <= 0 || height <= 0) {
                width = kLogicalWidth;
                height = kLogicalHeight;
            }
        }
    return x >= 0 && x < width && y >= 0 && y < height;
}

bool isPress(const SDL_Event& event) {
    return event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT;
}

// The pointer moving with the left button down, or a finger moving on the screen (which SDL
// turns into such a motion).
bool isDrag(const SDL_Event& event) {
    return event.type == SDL_MOUSEMOTION && (event.motion.state & SDL_BUTTON_LMASK) != 0;
}

bool isBack(const SDL_Event& event) {
    return event.type == SDL_KEYDOWN && event.key.repeat == 0 &&
           isBackKey(event.key.keysym.scancode);
}

// The game's key for a key going down, if it reads that key. Letters by the layout's keycode,
// the others by their place; Alt+Enter is the window's (full screen), never the game's Enter.
std::optional<Key> gameKey(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN || event.key.repeat != 0)
        return std::nullopt;
    const SDL_Keysym& key = event.key.keysym;
    const bool alt = (key.mod & KMOD_ALT) != 0;
    switch (key.scancode) {
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
        return alt ? std::nullopt : std::optional(Key::Enter);
    case SDL_SCANCODE_SPACE:
        return Key::Space;
    case SDL_SCANCODE_UP:
        return Key::Up;
    case SDL_SCANCODE_DOWN:
        return Key::Down;
    case SDL_SCANCODE_LEFT:
        return Key::Left;
    case SDL_SCANCODE_RIGHT:
        return Key::Right;
    case SDL_SCANCODE_DELETE:
        return Key::Delete;
    default:
        break;
    }
    switch (key.sym) {
    case SDLK_a:
        return Key::A;
    case SDLK_b:
        return Key::B;
    case SDLK_e:
        return Key::E;
    case SDLK_m:
        return Key::M;
    case SDLK_q:
        return Key::Q;
    case SDLK_s:
        return Key::S;
    case SDLK_x:
        return Key::X;
    default:
        return std::nullopt;
    }
}

// Kinds the game never reads, which a busy pointer, finger or keyboard makes by the thousand.
bool neverRead(Uint32 type) {
    switch (type) {
    case SDL_MOUSEMOTION:     // with no button down; drags are counted instead
    case SDL_MOUSEBUTTONDOWN: // other buttons than the left; left presses are counted instead
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
    case SDL_MULTIGESTURE:
    case SDL_DOLLARGESTURE:
    case SDL_KEYDOWN: // other keys than the game's and the window's, and repeats
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
    case SDL_TEXTEDITING:
    case SDL_SENSORUPDATE:
        return true;
    default:
        return false;
    }
}

// Counts one more of a bounded kind held until the next poll; false when the bound is reached.
bool take(std::atomic<int>& held, int bound = SdlInput::kPressesPerPoll) {
    int now = held.load();
    while (now < bound) {
        if (held.compare_exchange_weak(now, now + 1))
            return true;
    }
    return false;
}

// Whether the device's main pointer is a finger, before any press says so: phones and tablets,
// and a browser that reports a coarse primary pointer (a phone's or a tablet's). A desktop
// answers no even with a touch screen: the mouse is its main pointer until a touch is seen.
bool touchFirstDevice() {
#if defined(__ANDROID__) || (defined(__APPLE__) && TARGET_OS_IPHONE)
    return true;
#elif defined(__EMSCRIPTEN__)
    return EM_ASM_INT({
               return window.matchMedia && matchMedia("(pointer: coarse)").matches ? 1 : 0;
           }) != 0;
#else
    return false;
#endif
}

} // namespace

SdlInput::SdlInput() : touchSeen_(touchFirstDevice()) {
    // SDL grabs the pointer at every press and lets it go at every release, each a round trip
    // to an X server: under a flood of clicks that alone keeps SDL's pump from ever finishing,
    // and the game only reads presses, which need no grab.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
    SDL_SetEventFilter(&SdlInput::filter, this);
}

SdlInput::~SdlInput() {
    SDL_EventFilter current = nullptr;
    void* owner = nullptr;
    if (SDL_GetEventFilter(&current, &owner) == SDL_TRUE && owner == this)
        SDL_SetEventFilter(nullptr, nullptr);
}

int SdlInput::filter(void* input, SDL_Event* event) {
    return static_cast<SdlInput*>(input)->admit(*event) ? 1 : 0;
}

bool SdlInput::admit(const SDL_Event& event) {
    if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING) {
        quitAsked_ = true;
        return true;
    }
    // SDL makes a mouse press of every touch as well, marked with SDL_TOUCH_MOUSEID.
    if (event.type == SDL_FINGERDOWN ||
        (event.type == SDL_MOUSEBUTTONDOWN && event.button.which == SDL_TOUCH_MOUSEID))
        touchSeen_ = true;
    if (isPress(event))
        return take(pressesHeld_);
    if (isDrag(event))
        return take(dragsHeld_, SdlInput::kDragsPerPoll);
    if (isBack(event))
        return take(backsHeld_);
    if (gameKey(event))
        return take(keysHeld_);
    if (isFullscreenKey(event))
        return true; // the canvas's watch has seen it; it is dropped from the queue at the poll
    // Everything else goes on: window events must reach the renderer's own watch, and SDL
    // already folds their floods (moves, resizes, exposures) into one.
    return !neverRead(event.type);
}

void SdlInput::poll(std::vector<InputEvent>& out) {
    SDL_PumpEvents();
    // What is queued now is read in batches, and nothing more: SDL_PollEvent would pump the
    // system's events again at every call once the queue is too full to mark where the poll
    // began, and never end under a flood.
    int left = SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
    std::array<SDL_Event, 64> batch;
    int presses = 0;
    int drags = 0;
    int backs = 0;
    int keys = 0;
    bool quit = false;
    while (left > 0) {
        const int count =
            SDL_PeepEvents(batch.data(), std::min(left, static_cast<int>(batch.size())),
                           SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
        if (count <= 0)
            break;
        left -= count;
        for (int i = 0; i < count; ++i) {
            const SDL_Event& event = batch[static_cast<std::size_t>(i)];
            if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING) {
                if (!quit)
                    out.push_back({InputEvent::Type::Quit, 0, 0});
                quit = true;
            } else if (isPress(event) && presses < kPressesPerPoll) {
                ++presses;
                if (insideCanvas(event.button.windowID, event.button.x, event.button.y))
                    out.push_back({InputEvent::Type::Press, static_cast<double>(event.button.x),
                                   static_cast<double>(event.button.y)});
            } else if (isDrag(event) && drags < kDragsPerPoll) {
                ++drags;
                out.push_back({InputEvent::Type::Drag, static_cast<double>(event.motion.x),
                               static_cast<double>(event.motion.y)});
            } else if (isBack(event) && backs < kPressesPerPoll) {
                ++backs;
                out.push_back({InputEvent::Type::Back, 0, 0});
            } else if (const std::optional<Key> key = gameKey(event);
                       key && keys < kPressesPerPoll) {
                ++keys;
                out.push_back({InputEvent::Type::Key, 0, 0, *key});
            }
        }
    }
    pressesHeld_ = 0;
    dragsHeld_ = 0;
    backsHeld_ = 0;
    keysHeld_ = 0;
    pointerDown_ = (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
    // A quit that found the queue full was noted all the same.
    if (quitAsked_.exchange(false) && !quit)
        out.push_back({InputEvent::Type::Quit, 0, 0});
}

} // namespace platform::sdl
