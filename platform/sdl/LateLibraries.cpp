#include "platform/sdl/LateLibraries.hpp"

#include <SDL.h>

namespace platform::sdl {

#if defined(SURGE_KENO_MIXER_LIBRARY) && defined(SURGE_KENO_IMAGE_LIBRARY)
#define SURGE_KENO_LOADS_LATE 1
// Read from the program by the licence check of the package (readelf -p), which finds the
// libraries it links in its dynamic section and these here.
[[gnu::used, gnu::section(".surge_keno_late")]] constexpr char kLateLibraries[] =
    SURGE_KENO_MIXER_LIBRARY "\n" SURGE_KENO_IMAGE_LIBRARY "\n";
#endif

// A library opened stays for the rest of the process, as a linked one would: the codecs it brought
// keep what they set up at their start in their own globals, which closing it would strand.
LateLibrary::~LateLibrary() = default;

bool LateLibrary::open(const char* file, std::string& error) {
#ifdef SURGE_KENO_LOADS_LATE
    object_ = SDL_LoadObject(file);
    if (object_ == nullptr) {
        error = std::string(file) + " cannot be loaded: " + SDL_GetError();
        return false;
    }
#else
    (void)file;
    (void)error;
#endif
    return true;
}

void* LateLibrary::function(const char* name, std::string& error) const {
    void* found = SDL_LoadFunction(object_, name);
    if (found == nullptr)
        error = std::string(name) + " is missing from its library: " + SDL_GetError();
    return found;
}

// Late, each pointer is looked up by its name; linked, it is the function itself.
#ifdef SURGE_KENO_LOADS_LATE
#define SURGE_KENO_FIND(name)                                                                      \
    name = reinterpret_cast<decltype(name)>(function(#name, error));                               \
    if (name == nullptr)                                                                           \
        return false;
#else
#define SURGE_KENO_FIND(name) name = &::name;
#endif

// Nothing can go wrong with a library linked in.
#ifndef SURGE_KENO_LOADS_LATE
#define SURGE_KENO_LINKED(error) (void)error
#else
#define SURGE_KENO_LINKED(error)
#endif

bool MixerLibrary::load(std::string& error) {
    SURGE_KENO_LINKED(error);
    if (loaded_)
        return true;
#ifdef SURGE_KENO_LOADS_LATE
    if (object_ == nullptr && !open(SURGE_KENO_MIXER_LIBRARY, error))
        return false;
#endif
    SURGE_KENO_MIXER_FUNCTIONS(SURGE_KENO_FIND)
    loaded_ = true;
    return true;
}

bool ImageLibrary::load(std::string& error) {
    SURGE_KENO_LINKED(error);
    if (loaded_)
        return true;
#ifdef SURGE_KENO_LOADS_LATE
    if (object_ == nullptr && !open(SURGE_KENO_IMAGE_LIBRARY, error))
        return false;
#endif
    SURGE_KENO_IMAGE_FUNCTIONS(SURGE_KENO_FIND)
    loaded_ = true;
    return true;
}

ImageLibrary::~ImageLibrary() {
    if (pngStarted)
        IMG_Quit();
}

std::string lateLibraryNames() {
#ifdef SURGE_KENO_LOADS_LATE
    return kLateLibraries;
#else
    return {};
#endif
}

} // namespace platform::sdl
