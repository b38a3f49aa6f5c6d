// The least an SDL program does to show its first frame: the floor the game's start-up is
// measured against. It opens the window the game opens (1024x640, resizable, high-DPI aware) with
// the renderer SDL picks, shows one cleared frame and quits.
#include <SDL.h>

int main(int, char*[]) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        SDL_Log("bare: cannot start SDL: %s", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("Bare SDL", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1024, 640,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (renderer == nullptr) {
        SDL_Log("bare: cannot open a window and a renderer: %s", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    // The same line the game logs, so the benchmark can tell which renderer each one used.
    SDL_Log("canvas: %s renderer, %s video", info.name, SDL_GetCurrentVideoDriver());
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
