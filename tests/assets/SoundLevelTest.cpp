// The built sounds' levels as the mixer gets them: each within its group's band (effects, or the
// music under them), centred on zero, and ending in silence or, for a loop, running from its
// last sample into its first like any two neighbours.
#include "tools/synth/Wav.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kSoundFolder = std::filesystem::path(SURGE_TEST_ASSET_DIR) / "sounds";

constexpr double kFullScale = 32768.0;

enum class Group { Effect, Music };

// The bounds of a group in dB of full scale, from the measured sounds with a few dB to spare
// either side. The level is the RMS over all channels: an effect's over its loudest 100 ms (a
// short chime and a long roll of thunder are heard at their loudest), a loop's over its whole
// length, which is how loud it sits under the game.
struct GroupBounds {
    double lowestPeakDb; // below this the sound wastes the sample depth, or renders near silence
    double quietestRmsDb;
    double loudestRmsDb;
};

constexpr GroupBounds kEffectBounds{-14.0, -21.0, -10.0};
constexpr GroupBounds kMusicBounds{-18.0, -33.0, -26.0};

// An offset this small (-60 dBFS) is what a decaying tone leaves; the brown noise of a thunder
// roll left unfiltered drifts well past it.
constexpr double kMostOffset = 0.001;

// A sound that does not loop has died away by its end: its last 10 ms are no louder than this
// (dB of full scale), so stopping there cuts off nothing that is heard.
constexpr double kLoudestEndDb = -45.0;

struct SoundCase {
    const char* name;
    Group group;
};

const SoundCase kSounds[] = {
    {"MenuSelect", Group::Effect},
    {"Ding", Group::Effect},
    {"Dong", Group::Effect},
    {"Win", Group::Effect},
    {"WinJackpot", Group::Effect},
    {"Lose", Group::Effect},
    {"Ghostly", Group::Effect},
    {"Lightning", Group::Effect},
    {"CountTick", Group::Effect},
    {"BackgroundMusic1", Group::Music},
    {"BackgroundMusic2", Group::Music},
};

void PrintTo(const SoundCase& sound, std::ostream* out) { *out << sound.name; }

using Channel = std::vector<int>;

std::vector<Channel> channelsOf(const synth::WavData& wav) {
    const auto count = static_cast<std::size_t>(wav.channels);
    std::vector<Channel> channels(count);
    for (std::size_t i = 0; i < wav.samples.size(); ++i)
        channels[i % count].push_back(wav.samples[i]);
    return channels;
}

// Mean square of all channels over [from, from + frames), divided by `window` frames (silence
// around a sound shorter than the window), in dB of full scale.
double levelDb(const std::vector<Channel>& channels, std::size_t from, std::size_t frames,
               std::size_t window) {
    double sum = 0.0;
    for (const Channel& channel : channels) {
        for (std::size_t i = from; i < from + frames; ++i)
            sum += static_cast<double>(channel[i]) * channel[i];
    }
    const double meanSquare =
        sum / static_cast<double>(window * channels.size()) / (kFullScale * kFullScale);
    return 10.0 * std::log10(std::max(meanSquare, 1e-12));
}

double loudestWindowDb(const std::vector<Channel>& channels, std::size_t window) {
    const std::size_t frames = channels[0].size();
    if (frames <= window)
        return levelDb(channels, 0, frames, window);
    std::vector<double> power(frames, 0.0);
    for (const Channel& channel : channels) {
        for (std::size_t i = 0; i < frames; ++i)
            power[i] += static_cast<double>(channel[i]) * channel[i];
    }
    double sum = 0.0;
    double loudest = 0.0;
    for (std::size_t i = 0; i < frames; ++i) {
        sum += power[i];
        if (i >= window)
            sum -= power[i - window];
        loudest = std::max(loudest, sum);
    }
    const double meanSquare =
        loudest / static_cast<double>(window * channels.size()) / (kFullScale * kFullScale);
    return 10.0 * std::log10(meanSquare);
}

template <typename T> T percentile(std::vector<T> values, double fraction) {
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at),
                     values.end());
    return values[at];
}

// The seam, from the last sample to the first, against the loop's own motion: the step no larger
// than all but its steepest 0.1% of steps (else a click), the change of slope no sharper than all
// but its sharpest 0.1% (else a kink), and the level from the last 50 ms to the first no bigger a
// change than nine in ten of its changes between neighbouring 50 ms (else a pump, or a cut tail).
void expectSeamless(const Channel& x, std::size_t block) {
    const std::size_t n = x.size();
    ASSERT_GT(n, 4 * block);
    std::vector<int> steps(n - 1);
    std::vector<int> bends(n - 2);
    for (std::size_t i = 0; i + 1 < n; ++i)
        steps[i] = std::abs(x[i + 1] - x[i]);
    for (std::size_t i = 0; i + 2 < n; ++i)
        bends[i] = std::abs(x[i + 2] - 2 * x[i + 1] + x[i]);
    EXPECT_LE(std::abs(x[0] - x[n - 1]), percentile(steps, 0.999)) << "the loop clicks at its seam";
    const int seamBend =
        std::max(std::abs(x[0] - 2 * x[n - 1] + x[n - 2]), std::abs(x[1] - 2 * x[0] + x[n - 1]));
    EXPECT_LE(seamBend, percentile(bends, 0.999)) << "the wave kinks at the seam";

    const std::vector<Channel> one{x};
    std::vector<double> levelSteps;
    double previous = levelDb(one, 0, block, block);
    for (std::size_t from = block; from + block <= n; from += block) {
        const double level = levelDb(one, from, block, block);
        levelSteps.push_back(std::abs(level - previous));
        previous = level;
    }
    const double seamStep =
        std::abs(levelDb(one, 0, block, block) - levelDb(one, n - block, block, block));
    EXPECT_LE(seamStep, percentile(levelSteps, 0.9))
        << "the level jumps at the seam: the last 50 ms are not as loud as the first";
}

class SoundLevel : public testing::TestWithParam<SoundCase> {};

TEST_P(SoundLevel, SitsInItsGroupsBandCentredAndEndsOrLoopsWithoutAClick) {
    const SoundCase& sound = GetParam();
    const auto wav = synth::readWav((kSoundFolder / (std::string(sound.name) + ".wav")).string());
    ASSERT_TRUE(wav) << sound.name << ".wav is missing or not 16-bit PCM";
    ASSERT_GT(wav->sampleRate, 0);
    const std::vector<Channel> channels = channelsOf(*wav);
    ASSERT_FALSE(channels.empty());
    ASSERT_GT(channels[0].size(), 0u);
    const bool music = sound.group == Group::Music;
    const GroupBounds& bounds = music ? kMusicBounds : kEffectBounds;
    const auto rate = static_cast<std::size_t>(wav->sampleRate);

    int peak = 0;
    for (std::int16_t s : wav->samples)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    const double peakDb = 20.0 * std::log10(peak / kFullScale);
    EXPECT_LT(peakDb, -0.5);
    EXPECT_GT(peakDb, bounds.lowestPeakDb);

    for (std::size_t c = 0; c < channels.size(); ++c) {
        SCOPED_TRACE("channel " + std::to_string(c));
        double sum = 0.0;
        for (int s : channels[c])
            sum += s;
        EXPECT_LE(std::abs(sum / static_cast<double>(channels[c].size()) / kFullScale), kMostOffset)
            << "the wave sits off centre";
    }

    const std::size_t frames = channels[0].size();
    const double levelDbfs =
        music ? levelDb(channels, 0, frames, frames) : loudestWindowDb(channels, rate / 10);
    EXPECT_GE(levelDbfs, bounds.quietestRmsDb);
    EXPECT_LE(levelDbfs, bounds.loudestRmsDb);

    if (music) {
        for (std::size_t c = 0; c < channels.size(); ++c) {
            SCOPED_TRACE("channel " + std::to_string(c));
            expectSeamless(channels[c], rate / 20);
        }
    } else {
        const std::size_t tail = std::min(frames, rate / 100);
        EXPECT_LE(levelDb(channels, frames - tail, tail, tail), kLoudestEndDb)
            << "the sound is cut off while it is still heard";
        for (const Channel& channel : channels)
            EXPECT_LE(std::abs(channel.back()), 32) << "the last sample is not at rest: a click";
    }
}

std::string caseName(const testing::TestParamInfo<SoundCase>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(Sounds, SoundLevel, testing::ValuesIn(kSounds), caseName);

} // namespace
