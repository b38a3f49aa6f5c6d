// SDL_mixer and SDL_image as tables of the functions the game calls. Where the build loads them
// late (desktop Linux, where each brings a dozen codec libraries of its own), a table opens its
// library when first loaded, so the program's start and first frame never wait for them; where
// they are linked into the program (Windows, the browser), the table points at them.
#pragma once

#include <SDL_image.h>
#include <SDL_mixer.h>
#include <string>

namespace platform::sdl {

#define SURGE_KENO_MIXER_FUNCTIONS(X)                                                              \
    X(Mix_OpenAudioDevice)                                                                         \
    X(Mix_CloseAudio)                                                                              \
    X(Mix_QuerySpec)                                                                               \
    X(Mix_AllocateChannels)                                                                        \
    X(Mix_GroupChannels)                                                                           \
    X(Mix_GroupOldest)                                                                             \
    X(Mix_HaltGroup)                                                                               \
    X(Mix_Volume)                                                                                  \
    X(Mix_VolumeMusic)                                                                             \
    X(Mix_SetPostMix)                                                                              \
    X(Mix_LoadWAV_RW)                                                                              \
    X(Mix_FreeChunk)                                                                               \
    X(Mix_LoadMUS)                                                                                 \
    X(Mix_FreeMusic)                                                                               \
    X(Mix_PlayChannelTimed)                                                                        \
    X(Mix_Playing)                                                                                 \
    X(Mix_HaltChannel)                                                                             \
    X(Mix_FadeInMusic)                                                                             \
    X(Mix_PlayingMusic)                                                                            \
    X(Mix_HaltMusic)

#define SURGE_KENO_IMAGE_FUNCTIONS(X)                                                              \
    X(IMG_Init)                                                                                    \
    X(IMG_Quit)                                                                                    \
    X(IMG_LoadSizedSVG_RW)                                                                         \
    X(IMG_SavePNG)

#define SURGE_KENO_FUNCTION_POINTER(name) decltype(&::name) name = nullptr;

// One library's functions; every pointer is set once load() succeeds, and stays set until the
// table ends (the library itself stays open until the process ends).
class LateLibrary {
public:
    LateLibrary(const LateLibrary&) = delete;
    LateLibrary& operator=(const LateLibrary&) = delete;

    bool loaded() const { return loaded_; }

protected:
    LateLibrary() = default;
    ~LateLibrary();
    // Opens `file` (a no-op where the library is linked); false with `error` set when it is
    // missing.
    bool open(const char* file, std::string& error);
    // The address of `name` in the library opened; null with `error` set when it has none.
    void* function(const char* name, std::string& error) const;

    void* object_ = nullptr;
    bool loaded_ = false;
};

class MixerLibrary final : public LateLibrary {
public:
    // Opens SDL_mixer and finds every function, or says in `error` why it cannot (the sound is
    // then off). Once loaded, later calls return true at once.
    bool load(std::string& error);

    SURGE_KENO_MIXER_FUNCTIONS(SURGE_KENO_FUNCTION_POINTER)
};

class ImageLibrary final : public LateLibrary {
public:
    ImageLibrary() = default;
    ~ImageLibrary();
    // As MixerLibrary::load, for SDL_image.
    bool load(std::string& error);

    SURGE_KENO_IMAGE_FUNCTIONS(SURGE_KENO_FUNCTION_POINTER)
    bool pngStarted = false; // IMG_Init(IMG_INIT_PNG) was called, so IMG_Quit is owed
};

// The libraries this build opens late, one file name each, as the package that installs the
// game must depend on them; empty where they are linked.
std::string lateLibraryNames();

} // namespace platform::sdl
