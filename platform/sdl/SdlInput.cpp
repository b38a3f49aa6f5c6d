#include "platform/sdl/SdlInput.hpp"

#include "platform/Canvas.hpp"

#include <SDL.h>

namespace platform::sdl {
namespace {

bool isBackKey(SDL_Scancode key) {
    return key == SDL_SCANCODE_BACKSPACE || key == SDL_SCANCODE_ESCAPE ||
           key == SDL_SCANCODE_AC_BACK;
}

bool insideCanvas(int x, int y) {
    return x >= 0 && x < kLogicalWidth && y >= 0 && y < kLogicalHeight;
}

} // namespace

void SdlInput::poll(std::vector<InputEvent>& out) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT &&
                insideCanvas(event.button.x, event.button.y))
                out.push_back({InputEvent::Type::Press, static_cast<double>(event.button.x),
                               static_cast<double>(event.button.y)});
            break;
        case SDL_KEYDOWN:
            if (event.key.repeat == 0 && isBackKey(event.key.keysym.scancode))
                out.push_back({InputEvent::Type::Back, 0, 0});
            break;
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            out.push_back({InputEvent::Type::Quit, 0, 0});
            break;
        default:
            break;
        }
    }
}

} // namespace platform::sdl
