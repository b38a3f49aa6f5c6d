// surge-keno-icon: rasterises an SVG icon into a square PNG of a given size in pixels.

// A command-line program with its own main, on every system.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_image.h>
#include <charconv>
#include <cstdio>
#include <string_view>

namespace {

constexpr int kLargestIcon = 1024;

int failWith(const char* what, const char* path) {
    std::fprintf(stderr, "surge-keno-icon: %s %s: %s\n", what, path, SDL_GetError());
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: surge-keno-icon <icon .svg> <size in pixels> <output .png>\n");
        return 2;
    }
    const char* svgPath = argv[1];
    const std::string_view sizeText = argv[2];
    const char* pngPath = argv[3];
    int size = 0;
    const auto [end, parseError] =
        std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
    if (parseError != std::errc() || end != sizeText.data() + sizeText.size() || size < 1 ||
        size > kLargestIcon) {
        std::fprintf(stderr, "surge-keno-icon: the size must be 1 to %d pixels, not \"%s\"\n",
                     kLargestIcon, argv[2]);
        return 2;
    }

    SDL_RWops* file = SDL_RWFromFile(svgPath, "rb");
    if (file == nullptr)
        return failWith("cannot open", svgPath);
    // Fitted inside size x size with the drawing's proportions kept.
    SDL_Surface* drawn = IMG_LoadSizedSVG_RW(file, size, size);
    SDL_RWclose(file);
    if (drawn == nullptr)
        return failWith("cannot draw", svgPath);

    // Icon themes want square pictures: a drawing that is not square is centred on a clear one.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ABGR8888);
    if (icon == nullptr) {
        SDL_FreeSurface(drawn);
        return failWith("cannot make the picture for", svgPath);
    }
    SDL_FillRect(icon, nullptr, SDL_MapRGBA(icon->format, 0, 0, 0, 0));
    SDL_SetSurfaceBlendMode(drawn, SDL_BLENDMODE_NONE);
    SDL_Rect place{(size - drawn->w) / 2, (size - drawn->h) / 2, drawn->w, drawn->h};
    const int blitted = SDL_BlitSurface(drawn, nullptr, icon, &place);
    SDL_FreeSurface(drawn);
    const int saved = blitted == 0 ? IMG_SavePNG(icon, pngPath) : -1;
    SDL_FreeSurface(icon);
    if (saved != 0)
        return failWith("cannot write", pngPath);
    return 0;
}
