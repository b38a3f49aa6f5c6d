// The browser's back (a phone's back gesture, the back button) as the game's back key: the page
// calls this from its history handler, and the game reads it as a phone's back button.
#include <SDL.h>
#include <emscripten.h>

extern "C" EMSCRIPTEN_KEEPALIVE void surgeKenoPressBack() {
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.windowID = 0; // the game reads keys of any window: a page has one
    down.key.state = SDL_PRESSED;
    down.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    down.key.keysym.sym = SDLK_AC_BACK;
    SDL_Event up = down;
    up.type = SDL_KEYUP;
    up.key.state = SDL_RELEASED;
    SDL_PushEvent(&down);
    SDL_PushEvent(&up);
}
