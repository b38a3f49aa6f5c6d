#include "platform/sdl/Automation.hpp"

#include "platform/sdl/SdlCanvas.hpp"

#include <SDL.h>

namespace platform::sdl {
namespace {

SDL_Window* windowOf(const SdlCanvas& canvas) { return SDL_GetWindowFromID(canvas.windowId()); }
SDL_Renderer* rendererOf(const SdlCanvas& canvas) { return SDL_GetRenderer(windowOf(canvas)); }

} // namespace

void forceHeadlessDrivers(const char* renderer) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (renderer != nullptr)
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, renderer, SDL_HINT_OVERRIDE);
}

CanvasPoint pushClick(const SdlCanvas& canvas, double x, double y) {
    int windowX = 0;
    int windowY = 0;
    SDL_RenderLogicalToWindow(rendererOf(canvas), static_cast<float>(x), static_cast<float>(y),
                              &windowX, &windowY);
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.windowID = canvas.windowId();
    press.button.which = 0;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.state = SDL_PRESSED;
    press.button.clicks = 1;
    press.button.x = windowX;
    press.button.y = windowY;
    SDL_Event release = press;
    release.type = SDL_MOUSEBUTTONUP;
    release.button.state = SDL_RELEASED;
    // The renderer's event watch turns the window point into logical pixels in place, before
    // the event is queued: what is left in `press` is what the game will see.
    SDL_PushEvent(&press);
    SDL_PushEvent(&release);
    return {press.button.x, press.button.y};
}

void pushKey(const SdlCanvas& canvas, Key key) {
    const SDL_Scancode code = key == Key::Escape ? SDL_SCANCODE_ESCAPE : SDL_SCANCODE_BACKSPACE;
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.windowID = canvas.windowId();
    down.key.state = SDL_PRESSED;
    down.key.keysym.scancode = code;
    down.key.keysym.sym = SDL_GetKeyFromScancode(code);
    SDL_Event up = down;
    up.type = SDL_KEYUP;
    up.key.state = SDL_RELEASED;
    SDL_PushEvent(&down);
    SDL_PushEvent(&up);
}

void resizeWindow(const SdlCanvas& canvas, int width, int height) {
    SDL_SetWindowSize(windowOf(canvas), width, height);
}

void windowSize(const SdlCanvas& canvas, int& width, int& height) {
    SDL_GetWindowSize(windowOf(canvas), &width, &height);
}

void presentEmptyFrame(const SdlCanvas& canvas) {
    SDL_Renderer* renderer = rendererOf(canvas);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
}

std::string describeRenderer(const SdlCanvas& canvas) {
    SDL_Renderer* renderer = rendererOf(canvas);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    return std::string(info.name) + " renderer, " + videoDriverName() + " video, " +
           std::to_string(width) + "x" + std::to_string(height);
}

std::string videoDriverName() {
    const char* name = SDL_GetCurrentVideoDriver();
    return name != nullptr ? name : "";
}

std::string audioDriverName() {
    const char* name = SDL_GetCurrentAudioDriver();
    return name != nullptr ? name : "";
}

} // namespace platform::sdl
