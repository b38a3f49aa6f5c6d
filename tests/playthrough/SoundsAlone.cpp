#include "playthrough/SoundsAlone.hpp"

#include "app/GameAssets.hpp"
#include "platform/sdl/SdlAudio.hpp"
#include "playthrough/MixFigures.hpp"
#include "tools/synth/Wav.hpp"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>

namespace playthrough {
namespace {

constexpr double kLoudestWindowSeconds = 0.1;

// Plays `name` once on the disk driver into `recording` and reads back what the device got.
std::optional<std::vector<std::int16_t>> recordAlone(const std::string& assetDir,
                                                     const std::string& name,
                                                     const std::string& recording, int& channels,
                                                     int& rate) {
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    platform::sdl::AudioOptions options;
    options.driver = "disk";
    platform::sdl::AudioSpec spec;
    {
        platform::sdl::SdlAudio audio(assetDir + "/sounds", options);
        if (audio.driver() != "disk")
            return std::nullopt;
        spec = audio.spec();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        audio.play(name);
        while (audio.isPlaying(name))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(std::chrono::milliseconds(200)); // the stage's delay, and more
    }
    channels = spec.channels;
    rate = spec.sampleRate;
    return readRawRecording(recording, spec.format == platform::sdl::AudioSpec::Format::Float32
                                           ? RawFormat::Float32
                                           : RawFormat::Int16);
}

} // namespace

bool measureSoundsAlone(const std::string& assetDir, const std::string& folder) {
    std::printf("%-12s %10s %10s %21s %21s\n", "effect", "file peak", "heard peak",
                "file loudest 100 ms", "heard loudest 100 ms");
    for (const std::string_view sound : app::kSoundNames) {
        const std::string name(sound);
        const auto wav = synth::readWav(assetDir + "/sounds/" + name + ".wav");
        if (!wav) {
            std::fprintf(stderr, "cannot read %s.wav\n", name.c_str());
            return false;
        }
        int channels = 0;
        int rate = 0;
        const auto heard =
            recordAlone(assetDir, name, folder + "/" + name + ".raw", channels, rate);
        if (!heard) {
            std::fprintf(stderr, "no recording of %s on the disk driver\n", name.c_str());
            return false;
        }
        const MixFigures file =
            measureMix(wav->samples, wav->channels, wav->sampleRate, kLoudestWindowSeconds);
        const MixFigures through = measureMix(*heard, channels, rate, kLoudestWindowSeconds);
        std::printf("%-12s %10.2f %10.2f %21.2f %21.2f%s\n", name.c_str(), file.peakDbfs,
                    through.peakDbfs, file.loudestRmsDbfs, through.loudestRmsDbfs,
                    through.fullScaleSamples > 0 ? "  (reached full scale)" : "");
    }
    return true;
}

} // namespace playthrough
