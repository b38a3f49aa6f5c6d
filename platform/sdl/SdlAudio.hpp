// The Audio on SDL_mixer: the game's WAV sounds by name, silent when no device can be opened.
#pragma once

#include "platform/Audio.hpp"

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;
struct SDL_Thread;
struct SDL_mutex;

namespace platform::sdl {

struct MasterOutput;
class MixerLibrary;

struct AudioOptions {
    int channels = 16;                    // sounds that can sound at once
    std::string fallbackDriver = "dummy"; // tried when the first driver opens no device
    // The driver tried first, over whatever the environment or a hint asks for; empty: the
    // system's own choice.
    std::string driver = {};
    // Sees every block of sound the device is given, as it leaves the master stage, in the
    // device's format (spec()). Called on the audio thread: it must neither block nor allocate.
    std::function<void(const void* samples, std::size_t bytes)> tap = {};
    // The mixer's library is loaded and the device opened on a thread of their own, so the
    // program's first frames never wait for them; what is asked of the sound meanwhile is done,
    // in order, as soon as the device is open. Off: both happen before the constructor returns.
    bool openInBackground = false;
};

// What the device was opened with, as the mixer hands it its sound.
struct AudioSpec {
    enum class Format { Int16, Float32, Other };
    int sampleRate = 0;
    int channels = 0;
    Format format = Format::Other;
};

// Opens the audio device on construction: the chosen driver (the system's, unless the options
// name one) first and, when that opens no device (a machine with no sound card), the fallback
// driver. When neither opens, every call is a silent no-op. Sounds are `<soundsDir>/<name>.wav`,
// loaded on first play and kept; a missing or unreadable file is logged once and stays silent.
// A looping sound is the music: it streams from its file (a few kilobytes in memory instead of
// the whole decoded track), one at a time, so starting another loop ends the one before; it is
// asked about and stopped by name like any effect, and no burst of effects can take its place.
//
// Everything heard goes through one master stage that cannot clip. The mix is made in floating
// point, every channel and the music at a level low enough that all of them at full scale at
// once still sum below it, so SDL_mixer's saturating sum never clips; the stage then brings the
// sum back to the sounds' own level and limits what piles up above full scale (MasterStage).
// A sound alone is heard at its own level, as it was before the stage.
//
// Destroy it after everything that plays sounds and before SdlSystem.
class SdlAudio final : public Audio {
public:
    explicit SdlAudio(std::string soundsDir, AudioOptions options = {});
    ~SdlAudio() override;

    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void play(std::string_view sound) override;
    void playLooping(std::string_view sound) override;
    bool isPlaying(std::string_view sound) const override;
    void stop(std::string_view sound) override;
    void prepare(std::string_view sound) override;
    // Reads `sound` now if the device is open and it has not been read: for a page, whose
    // sounds are decoded at their first play otherwise, in the frames while the player rests.
    // Returns whether it read it.
    bool readAhead(std::string_view sound);
    void setEffectsOn(bool on) override;
    // Applied after the master stage, so a quieter game is the same mix turned down.
    void setVolume(double level) override;

    // These three first wait for a device still being opened in the background.
    // True when a device (real or the fallback) is open and sounds are heard or consumed.
    bool isOpen() const;
    // The audio driver in use; empty when closed.
    const std::string& driver() const;
    // The device's rate, channels and sample format; all zero and Other when closed.
    const AudioSpec& spec() const;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const noexcept {
            return std::hash<std::string_view>{}(name);
        }
    };

    // What was asked while the device was still being opened.
    struct Request {
        enum class Kind { Play, Loop, Stop, Effects, Volume, Prepare };
        Kind kind;
        std::string sound = {};
        bool on = false;
        double level = 0;
    };

    static int runOpener(void* audio);
    void open();
    // Keeps `request` for the device being opened; false once it is open, to be done now.
    bool deferred(Request request);
    void apply(const Request& request);
    bool pendingPlays(std::string_view sound) const;
    void waitUntilOpen() const;
    bool openDevice(const char* driverOverride);
    void startMasterStage(int channels);
    Mix_Chunk* chunk(std::string_view sound);
    Mix_Music* music(std::string_view sound);
    void startLoop(std::string_view sound);
    void start(std::string_view sound, bool looping);
    void stopNow(std::string_view sound);
    void setEffectsNow(bool on);
    void setVolumeNow(double level);

    std::string soundsDir_;
    AudioOptions options_;
    std::unique_ptr<MixerLibrary> mix_;
    mutable SDL_Thread* opener_ = nullptr; // opening the device; null once waited for
    SDL_mutex* pendingLock_ = nullptr;     // guards pending_ while the opener runs
    std::vector<Request> pending_;
    std::atomic<bool> settled_{false}; // the device opened (or failed to) and pending_ was done
    bool open_ = false;
    bool subsystemUp_ = false;
    std::string driver_;
    AudioSpec spec_;
    std::unordered_map<std::string, Mix_Chunk*, Hash, std::equal_to<>> chunks_; // null: missing
    std::unordered_map<std::string, Mix_Music*, Hash, std::equal_to<>> music_;  // null: missing
    void applyVolumeWithoutStage();

    std::string loop_; // the looping sound last started; empty when it was stopped
    bool effectsOn_ = true;
    double volume_ = 1;
    std::vector<std::string> channelSound_; // which sound each channel was last given
    std::unique_ptr<MasterOutput> output_;  // the master stage; null when the format has none
};

} // namespace platform::sdl
