// The built sounds mixed as the game's mixer mixes them (SDL_mixer in floating point, every
// channel and the music at the game's headroom, each addition saturating at full scale) and sent
// through the master stage: a sound alone comes out sample for sample as its file, and the worst
// overlaps the game makes neither saturate in the mixer nor reach full scale after the stage,
// while staying as loud as they are without it.
#include "platform/MasterStage.hpp"
#include "platform/sdl/SdlAudio.hpp"
#include "playthrough/MixFigures.hpp"
#include "tools/synth/Wav.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

using platform::Headroom;
using platform::MasterStage;
using platform::MasterStageSettings;

const std::filesystem::path kSoundFolder = std::filesystem::path(SURGE_TEST_ASSET_DIR) / "sounds";
constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kMixerFullLevel = 128; // SDL_mixer's MIX_MAX_VOLUME
constexpr int kFramesPerSecond = 60;
constexpr int kBallFrames = 12; // between balls at the fastest draw

// What the game sets its mixer to: every effect channel and the music share the headroom.
Headroom gameHeadroom() {
    return platform::headroomFor(platform::sdl::AudioOptions{}.channels + 1, kMixerFullLevel);
}

// A built sound as SDL_mixer holds it: stereo floats, full scale 1, a mono file on both sides.
using Sound = std::vector<float>;

const Sound& sound(const std::string& name) {
    static std::map<std::string, Sound> loaded;
    if (const auto it = loaded.find(name); it != loaded.end())
        return it->second;
    Sound samples;
    const auto wav = synth::readWav((kSoundFolder / (name + ".wav")).string());
    if (wav && wav->sampleRate == kRate && (wav->channels == 1 || wav->channels == 2))
        for (std::size_t i = 0; i < wav->samples.size(); ++i)
            for (int copies = wav->channels == 1 ? 2 : 1; copies > 0; --copies)
                samples.push_back(static_cast<float>(wav->samples[i]) / 32768.0f);
    return loaded.emplace(name, std::move(samples)).first->second;
}

struct Placed {
    std::string name;
    double startSeconds;
    std::size_t from = 0; // frames into the sound: where a loop stands when the others begin
};

struct Mixed {
    std::vector<float> samples;
    bool saturated = false; // a partial sum went past full scale and SDL_mixer clipped it
};

// Sums the sounds, each at `level` of full scale, the way SDL_mixer does: one sound after
// another into the block, each addition clamped to full scale.
Mixed mix(const std::vector<Placed>& sounds, std::size_t frames, float level) {
    Mixed out;
    out.samples.assign(frames * kChannels, 0.0f);
    for (const Placed& placed : sounds) {
        const Sound& samples = sound(placed.name);
        const auto start = static_cast<std::size_t>(placed.startSeconds * kRate) * kChannels;
        const std::size_t skip = placed.from * kChannels;
        for (std::size_t i = start; i < out.samples.size() && skip + i - start < samples.size();
             ++i) {
            const float sum = out.samples[i] + samples[skip + i - start] * level;
            out.saturated = out.saturated || std::abs(sum) > 1.0f;
            out.samples[i] = std::clamp(sum, -1.0f, 1.0f);
        }
    }
    return out;
}

std::vector<float> throughTheStage(std::vector<float> samples, const Headroom& headroom) {
    MasterStageSettings settings;
    settings.sampleRate = kRate;
    settings.channels = kChannels;
    settings.makeUpGain = headroom.makeUpGain();
    MasterStage stage(settings);
    // The latency is flushed out with silence, so the output lines up with the input.
    const auto latency = static_cast<std::size_t>(stage.latencyFrames());
    samples.resize(samples.size() + latency * kChannels, 0.0f);
    stage.process(samples.data(), samples.size() / kChannels);
    samples.erase(samples.begin(),
                  samples.begin() + static_cast<std::ptrdiff_t>(latency * kChannels));
    return samples;
}

std::vector<std::int16_t> sixteenBit(const std::vector<float>& samples) {
    std::vector<std::int16_t> out(samples.size());
    std::transform(samples.begin(), samples.end(), out.begin(), playthrough::sixteenBitSample);
    return out;
}

class SoundAlone : public testing::TestWithParam<const char*> {};

TEST_P(SoundAlone, ComesOutSampleForSampleAsItsFile) {
    const std::string name = GetParam();
    const Sound& file = sound(name);
    ASSERT_FALSE(file.empty()) << name << ".wav is missing or not 44.1 kHz 16-bit PCM";
    const Headroom headroom = gameHeadroom();
    const Mixed mixed = mix({{name, 0.0}}, file.size() / kChannels, headroom.gain());
    ASSERT_FALSE(mixed.saturated);
    const std::vector<float> heard = throughTheStage(mixed.samples, headroom);
    ASSERT_EQ(heard.size(), file.size());
    for (std::size_t i = 0; i < file.size(); ++i)
        ASSERT_EQ(std::lround(heard[i] * 32768.0f), std::lround(file[i] * 32768.0f))
            << "sample " << i << " of " << name;
}

std::string soundName(const testing::TestParamInfo<const char*>& param) { return param.param; }

INSTANTIATE_TEST_SUITE_P(Sounds, SoundAlone,
                         testing::Values("MenuSelect", "Ding", "Dong", "Win", "WinJackpot", "Lose",
                                         "Ghostly", "Lightning", "CountTick", "BackgroundMusic1",
                                         "BackgroundMusic2"),
                         soundName);

struct Overlap {
    const char* name;
    const char* music;
    std::vector<const char*> result; // begun together in the frame of the evaluation
    const char* ball;                // the next game's balls; none: no next game
    bool played = true;              // one the game makes, whose loudness the stage must keep
    int ballFrames = kBallFrames;    // frames between two of `ball`
};

void PrintTo(const Overlap& overlap, std::ostream* out) { *out << overlap.name; }

// START pressed in the frame after the result, its first ball a ball interval later, and a ball
// every interval after that, each sounding the same: the fastest a player can bring the next
// game's balls over the result, as the game's frames place them.
std::vector<Placed> overlapOf(const Overlap& overlap, std::size_t musicFrom) {
    std::vector<Placed> placed{{overlap.music, 0.0, musicFrom}};
    for (const char* result : overlap.result)
        placed.push_back({result, 0.0});
    if (overlap.ball == nullptr)
        return placed;
    const double frame = 1.0 / kFramesPerSecond;
    placed.push_back({"MenuSelect", frame});
    for (int ball = 1; ball <= 15; ++ball)
        placed.push_back({overlap.ball, frame * (1 + overlap.ballFrames * ball)});
    return placed;
}

const Overlap kOverlaps[] = {
    {"SurgeJackpotThenHits", "BackgroundMusic1", {"WinJackpot", "Lightning"}, "Ding"},
    {"SurgeWinThenHits", "BackgroundMusic1", {"Win", "Lightning"}, "Ding"},
    {"WinThenMisses", "BackgroundMusic1", {"Win"}, "Dong"},
    {"LossThenHits", "BackgroundMusic1", {"Lose"}, "Ding"},
    {"HorrorSurgeJackpotThenHits", "BackgroundMusic2", {"WinJackpot", "Lightning"}, "Ding"},
    {"HorrorLossThenHits", "BackgroundMusic2", {"Ghostly"}, "Ding"},
    // A Surge jackpot's count-up: a tick every sixth frame under the fanfare and the thunder.
    {"SurgeJackpotCountUp", "BackgroundMusic1", {"WinJackpot", "Lightning"}, "CountTick", true, 6},
    // Beyond what play can bring about: all sixteen channels starting loud effects at once.
    {"EveryChannelAtOnce",
     "BackgroundMusic1",
     {"Win", "Win", "Win", "Win", "MenuSelect", "MenuSelect", "MenuSelect", "MenuSelect",
      "WinJackpot", "WinJackpot", "WinJackpot", "WinJackpot", "Ding", "Ding", "Ding", "Ding"},
     nullptr,
     false},
};

class WorstOverlap : public testing::TestWithParam<Overlap> {};

TEST_P(WorstOverlap, NeverSaturatesTheMixerNorReachesFullScaleAndKeepsItsLoudness) {
    const Overlap& overlap = GetParam();
    const auto frames = static_cast<std::size_t>(3.5 * kRate);
    const std::size_t loopFrames = sound(overlap.music).size() / kChannels;
    ASSERT_GT(loopFrames, 0u);
    const Headroom headroom = gameHeadroom();
    // The music can stand anywhere in its loop when the result comes: eight places along it.
    for (std::size_t from = 0; from < loopFrames; from += loopFrames / 8) {
        SCOPED_TRACE("the music " + std::to_string(from / kRate) + " s in");
        const std::vector<Placed> placed = overlapOf(overlap, from);
        const Mixed mixed = mix(placed, frames, headroom.gain());
        ASSERT_FALSE(mixed.saturated) << "SDL_mixer's sum clipped before the stage";
        const auto heard = playthrough::measureMix(
            sixteenBit(throughTheStage(mixed.samples, headroom)), kChannels, kRate);
        ASSERT_EQ(heard.fullScaleSamples, 0) << "peak " << heard.peakDbfs << " dBFS";
        // Without the stage: every sound at its own level into a 16-bit sum that clips.
        const auto unstaged = playthrough::measureMix(sixteenBit(mix(placed, frames, 1.0f).samples),
                                                      kChannels, kRate);
        if (overlap.played) {
            ASSERT_GT(heard.loudestRmsDbfs, unstaged.loudestRmsDbfs - 1.0)
                << "the stage took more than 1 dB off the loudest 400 ms";
        }
    }
}

std::string overlapName(const testing::TestParamInfo<Overlap>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(Game, WorstOverlap, testing::ValuesIn(kOverlaps), overlapName);

} // namespace
