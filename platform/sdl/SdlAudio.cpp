#include "platform/sdl/SdlAudio.hpp"

#include "platform/MasterStage.hpp"
#include "platform/sdl/AssetFiles.hpp"
#include "platform/sdl/LateLibraries.hpp"
#include "platform/sdl/ProbeLogs.hpp"

#include <SDL.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>

namespace platform::sdl {

// What the post-mix hook works with, on the audio thread.
struct MasterOutput {
    MasterStage stage;
    AudioSpec::Format format;
    std::function<void(const void*, std::size_t)> tap;
    std::atomic<float> volume{1.0f}; // the master volume, set from the game's thread
};

namespace {

// The mix is made in floating point, where the headroom every sound is mixed with costs no
// precision (16-bit samples would lose four of their bits to it).
constexpr SDL_AudioFormat kMixFormat = AUDIO_F32SYS;
constexpr int kEffectGroup = 1;
// A seamless loop opens mid-sound, so it comes in with a short fade rather than a jump.
constexpr int kLoopFadeInMs = 250;

AudioSpec querySpec(const MixerLibrary& mix) {
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (mix.Mix_QuerySpec(&rate, &format, &channels) == 0)
        return {};
    AudioSpec spec{rate, channels, AudioSpec::Format::Other};
    if (format == AUDIO_S16SYS)
        spec.format = AudioSpec::Format::Int16;
    else if (format == AUDIO_F32SYS)
        spec.format = AudioSpec::Format::Float32;
    return spec;
}

void SDLCALL finishMix(void* output, Uint8* stream, int bytes) {
    auto& master = *static_cast<MasterOutput*>(output);
    const bool floating = master.format == AudioSpec::Format::Float32;
    const auto frameBytes = static_cast<std::size_t>(master.stage.channels()) *
                            (floating ? sizeof(float) : sizeof(std::int16_t));
    const std::size_t frames = static_cast<std::size_t>(bytes) / frameBytes;
    const float volume = master.volume.load(std::memory_order_relaxed);
    const std::size_t samples = frames * static_cast<std::size_t>(master.stage.channels());
    if (floating) {
        auto* out = reinterpret_cast<float*>(stream);
        master.stage.process(out, frames);
        if (volume < 1.0f)
            for (std::size_t i = 0; i < samples; ++i)
                out[i] *= volume;
    } else {
        auto* out = reinterpret_cast<std::int16_t*>(stream);
        master.stage.process(out, frames);
        if (volume < 1.0f)
            for (std::size_t i = 0; i < samples; ++i)
                out[i] = static_cast<std::int16_t>(static_cast<float>(out[i]) * volume);
    }
    if (master.tap)
        master.tap(stream, static_cast<std::size_t>(bytes));
}

// One line naming a sound that is not played and why.
void warnUnplayable(const std::string& path, bool unreadable) {
    if (unreadable)
        SDL_LogWarn(SDL_LOG_CATEGORY_AUDIO,
                    "sound %s: the file is missing or cannot be read; it is not played",
                    path.c_str());
    else
        SDL_LogWarn(SDL_LOG_CATEGORY_AUDIO,
                    "sound %s: not a sound that can be played (%s); it is not played", path.c_str(),
                    SDL_GetError());
}

} // namespace

SdlAudio::SdlAudio(std::string soundsDir, AudioOptions options)
    : soundsDir_(std::move(soundsDir)), options_(std::move(options)),
      mix_(std::make_unique<MixerLibrary>()) {
    options_.channels = std::max(options_.channels, 1);
    if (options_.openInBackground) {
        pendingLock_ = SDL_CreateMutex();
        if (pendingLock_ != nullptr)
            opener_ = SDL_CreateThread(runOpener, "surge-keno-sound", this);
        if (opener_ != nullptr)
            return;
        // No thread to open it on (a page without threads): opened now instead.
    }
    open();
    settled_ = true;
}

int SdlAudio::runOpener(void* audio) {
    auto& self = *static_cast<SdlAudio*>(audio);
    self.open();
    SDL_LockMutex(self.pendingLock_);
    for (const Request& request : self.pending_)
        self.apply(request);
    self.pending_.clear();
    self.settled_.store(true, std::memory_order_release);
    SDL_UnlockMutex(self.pendingLock_);
    return 0;
}

void SdlAudio::open() {
    std::string error;
    if (!mix_->load(error)) {
        SDL_LogWarn(SDL_LOG_CATEGORY_AUDIO, "audio: %s; the game runs silent", error.c_str());
        return;
    }
    open_ = openDevice(options_.driver.empty() ? nullptr : options_.driver.c_str());
    if (!open_) {
        // A machine without a sound card: play goes on in silence, and the player is told once.
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                    "audio: no sound device could be opened (%s); the game plays silently",
                    SDL_GetError());
        open_ = openDevice(options_.fallbackDriver.c_str());
    }
    if (!open_) {
        SDL_LogWarn(SDL_LOG_CATEGORY_AUDIO, "audio: %s; the game runs silent", SDL_GetError());
        return;
    }
    if (const char* name = SDL_GetCurrentAudioDriver())
        driver_ = name;
    spec_ = querySpec(*mix_);
    const int channels = mix_->Mix_AllocateChannels(options_.channels);
    channelSound_.assign(static_cast<std::size_t>(channels), std::string());
    mix_->Mix_GroupChannels(0, channels - 1, kEffectGroup);
    startMasterStage(channels);
}

void SdlAudio::waitUntilOpen() const {
    if (opener_ != nullptr) {
        SDL_WaitThread(opener_, nullptr);
        opener_ = nullptr;
    }
}

bool SdlAudio::isOpen() const {
    waitUntilOpen();
    return open_;
}

const std::string& SdlAudio::driver() const {
    waitUntilOpen();
    return driver_;
}

const AudioSpec& SdlAudio::spec() const {
    waitUntilOpen();
    return spec_;
}

bool SdlAudio::deferred(Request request) {
    if (settled_.load(std::memory_order_acquire))
        return false;
    SDL_LockMutex(pendingLock_);
    const bool keep = !settled_.load(std::memory_order_relaxed);
    if (keep)
        pending_.push_back(std::move(request));
    SDL_UnlockMutex(pendingLock_);
    return keep;
}

void SdlAudio::apply(const Request& request) {
    switch (request.kind) {
    case Request::Kind::Play:
        start(request.sound, false);
        break;
    case Request::Kind::Loop:
        start(request.sound, true);
        break;
    case Request::Kind::Stop:
        stopNow(request.sound);
        break;
    case Request::Kind::Effects:
        setEffectsNow(request.on);
        break;
    case Request::Kind::Volume:
        setVolumeNow(request.level);
        break;
    case Request::Kind::Prepare:
        if (open_)
            chunk(request.sound);
        break;
    }
}

// As the requests waiting would leave it: whether `sound` will be playing once they are done.
bool SdlAudio::pendingPlays(std::string_view sound) const {
    bool effects = effectsOn_;
    bool looping = false;
    bool effect = false;
    for (const Request& request : pending_) {
        const bool same = request.sound == sound;
        switch (request.kind) {
        case Request::Kind::Play:
            effect = effect || (same && effects);
            break;
        case Request::Kind::Loop:
            looping = same;
            break;
        case Request::Kind::Stop:
            if (same)
                looping = effect = false;
            break;
        case Request::Kind::Effects:
            effects = request.on;
            effect = effect && effects;
            break;
        case Request::Kind::Volume:
        case Request::Kind::Prepare:
            break;
        }
    }
    return looping || effect;
}

void SdlAudio::startMasterStage(int channels) {
    const bool known =
        spec_.format == AudioSpec::Format::Float32 || spec_.format == AudioSpec::Format::Int16;
    if (!known || spec_.channels < 1 || spec_.channels > MasterStage::kMaxChannels) {
        SDL_LogWarn(SDL_LOG_CATEGORY_AUDIO,
                    "audio: no master stage for this device's format; loud overlaps may clip");
        return;
    }
    // What can sound at once: every effect channel and the music.
    const Headroom headroom = headroomFor(channels + 1, MIX_MAX_VOLUME);
    MasterStageSettings settings;
    settings.sampleRate = spec_.sampleRate;
    settings.channels = spec_.channels;
    settings.makeUpGain = headroom.makeUpGain();
    output_.reset(new MasterOutput{MasterStage(settings), spec_.format, options_.tap});
    output_->volume = static_cast<float>(volume_);
    mix_->Mix_Volume(-1, headroom.level);
    mix_->Mix_VolumeMusic(headroom.level);
    mix_->Mix_SetPostMix(finishMix, output_.get());
    SDL_LogDebug(
        SDL_LOG_CATEGORY_AUDIO,
        "audio: %s driver, %d Hz, %d channels, %s, every sound at %d/%d through the master "
        "stage",
        driver_.c_str(), spec_.sampleRate, spec_.channels,
        spec_.format == AudioSpec::Format::Float32 ? "floating point" : "16-bit", headroom.level,
        headroom.fullLevel);
}

SdlAudio::~SdlAudio() {
    waitUntilOpen();
    if (pendingLock_ != nullptr)
        SDL_DestroyMutex(pendingLock_);
    if (open_) {
        mix_->Mix_HaltChannel(-1);
        mix_->Mix_HaltMusic();
        mix_->Mix_SetPostMix(nullptr, nullptr);
        for (auto& [name, loaded] : chunks_) {
            if (loaded != nullptr)
                mix_->Mix_FreeChunk(loaded);
        }
        chunks_.clear();
        for (auto& [name, loaded] : music_) {
            if (loaded != nullptr)
                mix_->Mix_FreeMusic(loaded);
        }
        music_.clear();
        mix_->Mix_CloseAudio();
        open_ = false;
    }
    if (subsystemUp_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::openDevice(const char* driverOverride) {
    // Looking for a device that is not there makes alsa-lib print a dozen lines of its own.
    const AlsaProbeLog alsaProbeLog;
    // The hint is put back afterwards, so the next open starts from the program's own choice.
    // The environment wins over a plain hint, so only a value that did not come from it needs
    // setting again.
    std::string previous;
    bool restore = false;
    if (driverOverride != nullptr) {
        const char* hint = SDL_GetHint(SDL_HINT_AUDIODRIVER);
        if (hint != nullptr && SDL_getenv(SDL_HINT_AUDIODRIVER) == nullptr) {
            previous = hint;
            restore = true;
        }
        // An override, because the environment's SDL_AUDIODRIVER would beat a plain hint.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driverOverride, SDL_HINT_OVERRIDE);
    }
    const bool subsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (driverOverride != nullptr) {
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (restore)
            SDL_SetHint(SDL_HINT_AUDIODRIVER, previous.c_str());
    }
    if (!subsystem)
        return false;
    // A driver can initialise with no device behind it (ALSA on a machine without a sound card),
    // so only a successful open counts.
    // The device may take another rate or number of channels (a browser's is often 48 kHz);
    // the format is always the mix's, SDL converting it for the device where it must.
    if (mix_->Mix_OpenAudioDevice(44100, kMixFormat, 2, 1024, nullptr,
                                  SDL_AUDIO_ALLOW_FREQUENCY_CHANGE |
                                      SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    subsystemUp_ = true;
    return true;
}

Mix_Chunk* SdlAudio::chunk(std::string_view sound) {
    if (const auto it = chunks_.find(sound); it != chunks_.end())
        return it->second;
    // A build for downloading ships its effects as Ogg Vorbis too; they are decoded whole here.
    std::string path = joinPath(soundsDir_, std::string(sound) + ".ogg");
    if (!assetExists(path))
        path = joinPath(soundsDir_, std::string(sound) + ".wav");
    Mix_Chunk* loaded = nullptr;
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (file != nullptr)
        loaded = mix_->Mix_LoadWAV_RW(file, 1);
    if (loaded == nullptr)
        warnUnplayable(path, file == nullptr);
    chunks_.emplace(std::string(sound), loaded);
    return loaded;
}

Mix_Music* SdlAudio::music(std::string_view sound) {
    if (const auto it = music_.find(sound); it != music_.end())
        return it->second;
    // A build for downloading ships its music as Ogg Vorbis.
    std::string path = joinPath(soundsDir_, std::string(sound) + ".ogg");
    if (!assetExists(path))
        path = joinPath(soundsDir_, std::string(sound) + ".wav");
    const bool readable = assetExists(path);
    Mix_Music* loaded = readable ? mix_->Mix_LoadMUS(path.c_str()) : nullptr;
    if (loaded == nullptr)
        warnUnplayable(path, !readable);
    music_.emplace(std::string(sound), loaded);
    return loaded;
}

void SdlAudio::startLoop(std::string_view sound) {
    Mix_Music* loaded = music(sound);
    if (loaded == nullptr)
        return;
    mix_->Mix_HaltMusic(); // from the top, never a second copy
    if (mix_->Mix_FadeInMusic(loaded, -1, kLoopFadeInMs) == 0)
        loop_ = sound;
    else
        loop_.clear();
}

void SdlAudio::start(std::string_view sound, bool looping) {
    if (!open_)
        return;
    if (looping) {
        startLoop(sound);
        return;
    }
    if (!effectsOn_)
        return;
    Mix_Chunk* loaded = chunk(sound);
    if (loaded == nullptr)
        return;
    int channel = mix_->Mix_PlayChannelTimed(-1, loaded, 0, -1);
    if (channel < 0) {
        // Every channel is busy: the oldest effect makes way for the new one.
        const int oldest = mix_->Mix_GroupOldest(kEffectGroup);
        if (oldest >= 0) {
            mix_->Mix_HaltChannel(oldest);
            channel = mix_->Mix_PlayChannelTimed(oldest, loaded, 0, -1);
        }
    }
    if (channel >= 0 && static_cast<std::size_t>(channel) < channelSound_.size())
        channelSound_[static_cast<std::size_t>(channel)] = sound;
}

void SdlAudio::play(std::string_view sound) {
    if (!deferred({Request::Kind::Play, std::string(sound)}))
        start(sound, false);
}

void SdlAudio::playLooping(std::string_view sound) {
    if (!deferred({Request::Kind::Loop, std::string(sound)}))
        start(sound, true);
}

bool SdlAudio::isPlaying(std::string_view sound) const {
    if (!settled_.load(std::memory_order_acquire)) {
        SDL_LockMutex(pendingLock_);
        const bool settled = settled_.load(std::memory_order_relaxed);
        const bool pending = !settled && pendingPlays(sound);
        SDL_UnlockMutex(pendingLock_);
        if (!settled)
            return pending;
    }
    if (!open_)
        return false;
    if (!loop_.empty() && loop_ == sound && mix_->Mix_PlayingMusic() != 0)
        return true;
    for (std::size_t i = 0; i < channelSound_.size(); ++i) {
        if (channelSound_[i] == sound && mix_->Mix_Playing(static_cast<int>(i)) != 0)
            return true;
    }
    return false;
}

void SdlAudio::prepare(std::string_view sound) {
#ifdef __EMSCRIPTEN__
    // A page has no thread to decode on: decoded here, the sounds would hold the frame of the
    // press that asked; each is decoded at its first play instead.
    static_cast<void>(sound);
#else
    if (!deferred({Request::Kind::Prepare, std::string(sound)}) && open_)
        chunk(sound);
#endif
}

bool SdlAudio::readAhead(std::string_view sound) {
    if (!settled_.load(std::memory_order_acquire) || !open_ || chunks_.find(sound) != chunks_.end())
        return false;
    chunk(sound);
    return true;
}

void SdlAudio::stop(std::string_view sound) {
    if (!deferred({Request::Kind::Stop, std::string(sound)}))
        stopNow(sound);
}

void SdlAudio::stopNow(std::string_view sound) {
    if (!open_)
        return;
    if (!loop_.empty() && loop_ == sound) {
        mix_->Mix_HaltMusic();
        loop_.clear();
    }
    for (std::size_t i = 0; i < channelSound_.size(); ++i) {
        if (channelSound_[i] == sound) {
            mix_->Mix_HaltChannel(static_cast<int>(i));
            channelSound_[i].clear();
        }
    }
}

void SdlAudio::setEffectsOn(bool on) {
    if (!deferred({Request::Kind::Effects, {}, on}))
        setEffectsNow(on);
}

void SdlAudio::setEffectsNow(bool on) {
    effectsOn_ = on;
    if (on || !open_)
        return;
    mix_->Mix_HaltGroup(kEffectGroup);
    for (std::string& sound : channelSound_)
        sound.clear();
}

void SdlAudio::setVolume(double level) {
    if (!deferred({Request::Kind::Volume, {}, false, level}))
        setVolumeNow(level);
}

void SdlAudio::setVolumeNow(double level) {
    volume_ = std::clamp(level, 0.0, 1.0);
    if (!open_)
        return;
    if (output_)
        output_->volume = static_cast<float>(volume_);
    else
        applyVolumeWithoutStage();
}

void SdlAudio::applyVolumeWithoutStage() {
    const int level = static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME));
    mix_->Mix_Volume(-1, level);
    mix_->Mix_VolumeMusic(level);
}

} // namespace platform::sdl
