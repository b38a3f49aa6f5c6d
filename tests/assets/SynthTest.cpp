// The synthesizer's output: every sound of the game as the build made it, at levels that sit
// together, the same bytes on every run, and loops (the two music tracks among them) that flow
// from their end into their start.
#include "tools/synth/Recipe.hpp"
#include "tools/synth/Render.hpp"
#include "tools/synth/Wav.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = SURGE_TEST_ASSET_DIR;
const fs::path kRecipes = SURGE_TEST_SOUND_SOURCES;

std::string readBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

double peakDbfs(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (std::int16_t s : samples)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    return 20.0 * std::log10(peak / 32768.0);
}

// Each sound the game plays, with the length the art direction asks for (seconds, give or take)
// and the lowest peak that still uses the sample depth well.
struct SoundCase {
    const char* name;
    double seconds;
    double tolerance;
    double lowestPeakDb = -12.0;
};

// The effects.
const SoundCase kSounds[] = {
    {"MenuSelect", 0.06, 0.015}, {"Ding", 0.4, 0.1},       {"Dong", 0.3, 0.1},
    {"Win", 1.0, 0.35},          {"WinJackpot", 2.5, 0.5}, {"Lose", 0.8, 0.4},
    {"Ghostly", 2.5, 0.6},       {"Lightning", 2.0, 0.5},  {"CountTick", 0.08, 0.02},
};

// The background music, one loop a theme: half a minute to a minute each. It plays under the
// effects, so it may peak lower; a held pad has less headroom above its average than a chime.
const SoundCase kMusic[] = {{"BackgroundMusic1", 45.0, 15.0, -16.0},
                            {"BackgroundMusic2", 45.0, 15.0, -16.0}};

void PrintTo(const SoundCase& sound, std::ostream* out) { *out << sound.name; }

std::optional<synth::WavData> builtSound(const std::string& name) {
    return synth::readWav((kAssets / "sounds" / (name + ".wav")).string());
}

// A sound's power frame by frame as the game's stereo mixer plays it (a mono file on both
// sides), K-weighted as for broadcast loudness (a high shelf near 1.7 kHz and a high-pass at
// 38 Hz): how loud it is heard, where the peak says only how high it reaches.
std::vector<double> kWeightedPower(const synth::WavData& wav) {
    struct Biquad {
        double b0, b1, b2, a1, a2;
        double z1 = 0.0, z2 = 0.0;
        double run(double x) {
            const double y = b0 * x + z1;
            z1 = b1 * x - a1 * y + z2;
            z2 = b2 * x - a2 * y;
            return y;
        }
    };
    const double rate = wav.sampleRate;
    double k = std::tan(std::numbers::pi * 1681.974450955533 / rate);
    const double q = 0.7071752369554196;
    const double vh = std::pow(10.0, 3.999843853973347 / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1.0 + k / q + k * k;
    const Biquad shelf{(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0,
                       (vh - vb * k / q + k * k) / a0, 2.0 * (k * k - 1.0) / a0,
                       (1.0 - k / q + k * k) / a0};
    k = std::tan(std::numbers::pi * 38.13547087602444 / rate);
    const double qh = 0.5003270373238773;
    a0 = 1.0 + k / qh + k * k;
    const Biquad highpass{1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / qh + k * k) / a0};

    const auto channels = static_cast<std::size_t>(wav.channels);
    const std::size_t frames = wav.samples.size() / channels;
    std::vector<double> power(frames, 0.0);
    for (std::size_t c = 0; c < channels; ++c) {
        Biquad s = shelf;
        Biquad h = highpass;
        for (std::size_t i = 0; i < frames; ++i) {
            const double y = h.run(s.run(wav.samples[i * channels + c] / 32768.0));
            power[i] += y * y * (channels == 1 ? 2.0 : 1.0);
        }
    }
    return power;
}

double lufs(double meanPower) { return -0.691 + 10.0 * std::log10(meanPower); }

// The loudest 400 ms of a sound, in LUFS.
double loudestMomentLufs(const synth::WavData& wav) {
    const std::vector<double> power = kWeightedPower(wav);
    const auto window = static_cast<std::size_t>(0.4 * wav.sampleRate);
    const std::size_t frames = power.size();
    double sum = 0.0;
    double loudest = 0.0;
    for (std::size_t i = 0; i < frames; ++i) {
        sum += power[i];
        if (i >= window)
            sum -= power[i - window];
        loudest = std::max(loudest, sum);
    }
    return lufs(loudest / static_cast<double>(window));
}

// A whole sound's loudness, in LUFS.
double averageLufs(const synth::WavData& wav) {
    const std::vector<double> power = kWeightedPower(wav);
    double sum = 0.0;
    for (double p : power)
        sum += p;
    return lufs(sum / static_cast<double>(power.size()));
}

class BuiltSound : public testing::TestWithParam<SoundCase> {};

TEST_P(BuiltSound, IsA44kHz16BitSoundAsLongAsItsRecipeAtItsPeakWithoutClipping) {
    const std::string name = GetParam().name;
    const auto recipe = synth::parseRecipe(readBytes(kRecipes / (name + ".recipe")), name);
    ASSERT_TRUE(recipe.recipe) << recipe.error;
    const auto wav = builtSound(name);
    ASSERT_TRUE(wav) << "sounds/" << name << ".wav is missing or not 16-bit PCM";
    EXPECT_EQ(wav->sampleRate, 44100);
    EXPECT_EQ(wav->bitsPerSample, 16);
    EXPECT_EQ(wav->channels, recipe.recipe->channels);
    EXPECT_EQ(wav->samples.size() / static_cast<std::size_t>(wav->channels),
              recipe.recipe->frameCount());
    EXPECT_NEAR(static_cast<double>(recipe.recipe->frameCount()) / 44100.0, GetParam().seconds,
                GetParam().tolerance);
    const double peak = peakDbfs(wav->samples);
    EXPECT_NEAR(peak, recipe.recipe->peakDb, 0.1);
    EXPECT_LE(peak, -0.5);
    EXPECT_GE(peak, GetParam().lowestPeakDb) << "so quiet a sound wastes the sample depth";
    EXPECT_EQ(std::count_if(wav->samples.begin(), wav->samples.end(),
                            [](std::int16_t s) { return s == 32767 || s == -32768; }),
              0);
}

std::string caseName(const testing::TestParamInfo<SoundCase>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(Sounds, BuiltSound, testing::ValuesIn(kSounds), caseName);
INSTANTIATE_TEST_SUITE_P(Music, BuiltSound, testing::ValuesIn(kMusic), caseName);

// A recipe whose sound is missing from the build's list would never be heard.
TEST(SoundAssets, EveryRecipeIsBuiltAndListedHere) {
    for (const auto& entry : fs::directory_iterator(kRecipes)) {
        if (entry.path().extension() != ".recipe")
            continue;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        EXPECT_TRUE(fs::exists(kAssets / "sounds" / (name + ".wav")));
        const auto named = [&](const SoundCase& c) { return name == c.name; };
        EXPECT_TRUE(std::any_of(std::begin(kSounds), std::end(kSounds), named) ||
                    std::any_of(std::begin(kMusic), std::end(kMusic), named));
    }
}

// The effects sit together: the ball sounds, heard up to twenty times a game, stay below the
// cues that end a game, the miss below the hit, and no end-of-game cue jumps out of the others.
TEST(SoundAssets, LevelsSitTogether) {
    std::map<std::string, double> lufs;
    for (const SoundCase& sound : kSounds) {
        const auto wav = builtSound(sound.name);
        ASSERT_TRUE(wav) << sound.name;
        lufs[sound.name] = loudestMomentLufs(*wav);
        SCOPED_TRACE(sound.name);
        EXPECT_GE(lufs[sound.name], -24.0);
        EXPECT_LE(lufs[sound.name], -10.0);
    }
    EXPECT_LT(lufs["Dong"], lufs["Ding"] - 1.0);
    double quietestCue = 0.0;
    double loudestCue = -100.0;
    for (const char* cue : {"Win", "WinJackpot", "Lose", "Ghostly", "Lightning"}) {
        SCOPED_TRACE(cue);
        EXPECT_GT(lufs[cue], lufs["Ding"] + 2.0);
        quietestCue = std::min(quietestCue, lufs[cue]);
        loudestCue = std::max(loudestCue, lufs[cue]);
    }
    EXPECT_LE(loudestCue - quietestCue, 6.0);
    EXPECT_GT(lufs["WinJackpot"], lufs["Win"]) << "the jackpot is the bigger win";
}

// The music plays under everything else: on average well below even the quietest effect at its
// loudest, and never above it at the music's own loudest moment, yet not so far down that it is
// lost; and a change of theme does not change how loud the music is.
TEST(SoundAssets, MusicSitsWellUnderTheEffects) {
    double quietestEffect = 0.0;
    for (const SoundCase& sound : kSounds) {
        const auto wav = builtSound(sound.name);
        ASSERT_TRUE(wav) << sound.name;
        quietestEffect = std::min(quietestEffect, loudestMomentLufs(*wav));
    }
    std::vector<double> averages;
    for (const SoundCase& music : kMusic) {
        SCOPED_TRACE(music.name);
        const auto wav = builtSound(music.name);
        ASSERT_TRUE(wav);
        averages.push_back(averageLufs(*wav));
        EXPECT_LE(averages.back(), quietestEffect - 5.0) << "the music crowds the effects";
        EXPECT_GE(averages.back(), quietestEffect - 12.0) << "the music is lost under them";
        EXPECT_LE(loudestMomentLufs(*wav), quietestEffect) << "the music swells over an effect";
    }
    EXPECT_NEAR(averages[0], averages[1], 2.0);
}

// Noise, scatter and jitter all come from the recipe's seed.
class SoundRun : public testing::TestWithParam<const char*> {};

TEST_P(SoundRun, RendersTheSameBytesOnEveryRun) {
    const std::string name = GetParam();
    const fs::path folder =
        fs::temp_directory_path() / ("surge-synth-test-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path again = folder / (name + ".wav");
    const std::string command = std::string("\"") + SURGE_TEST_SYNTH + "\" \"" +
                                (kRecipes / (name + ".recipe")).string() + "\" \"" +
                                again.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::string built = readBytes(kAssets / "sounds" / (name + ".wav"));
    EXPECT_FALSE(built.empty());
    EXPECT_TRUE(readBytes(again) == built) << "a second run wrote different bytes";
    fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Sounds, SoundRun,
                         testing::Values("MenuSelect", "WinJackpot", "Lightning"));

// A note that rings past the end of a loop sounds again from its start, room included, so the
// last sample runs smoothly into the first.
TEST(Synth, LoopCarriesWhatRingsPastItsEndIntoItsStart) {
    const std::string recipe = "length 500ms\n"
                               "reverb size 0.5\n"
                               "instrument pad\n"
                               "    osc sine\n"
                               "    envelope attack 5ms release 100ms\n"
                               "    reverb 0.3\n"
                               "end\n"
                               "note pad at 300ms len 300ms pitch A3\n";
    const auto looped = synth::parseRecipe("loop\n" + recipe, "loop.recipe");
    const auto plain = synth::parseRecipe(recipe, "plain.recipe");
    ASSERT_TRUE(looped.recipe) << looped.error;
    ASSERT_TRUE(plain.recipe) << plain.error;
    std::string error;
    const auto loop = synth::render(*looped.recipe, error);
    const auto once = synth::render(*plain.recipe, error);
    ASSERT_TRUE(loop && once) << error;
    ASSERT_EQ(loop->size(), 22050u);

    // The plain sound is silent until its note starts at 300 ms; the loop's start carries the
    // note's last 100 ms and its release.
    EXPECT_EQ(*std::max_element(once->begin(), once->begin() + 4410), 0);
    EXPECT_GT(*std::max_element(loop->begin(), loop->begin() + 4410), 10000);
    // A sine near 220 Hz moves at most about 2 pi 220 / 44100 of its amplitude per sample.
    const int step = std::abs(loop->front() - loop->back());
    EXPECT_LT(step, 1200) << "the loop clicks at its seam";
}

// A loop's time runs round: a note placed past its end sounds from its start, just as if it had
// been written there, so a score can open on its last beat.
TEST(Synth, LoopPlaysANotePlacedPastItsEndFromItsStart) {
    const std::string head = "length 500ms\n"
                             "loop\n"
                             "instrument pad\n"
                             "    osc sine\n"
                             "    envelope attack 5ms release 50ms\n"
                             "end\n";
    const auto late = synth::parseRecipe(head + "note pad at 1.2s len 100ms pitch A3\n", "late");
    const auto written = synth::parseRecipe(head + "note pad at 200ms len 100ms pitch A3\n", "at");
    ASSERT_TRUE(late.recipe) << late.error;
    ASSERT_TRUE(written.recipe) << written.error;
    EXPECT_NEAR(late.recipe->notes[0].startSeconds, 0.2, 1e-12);
    std::string error;
    const auto wrapped = synth::render(*late.recipe, error);
    const auto plain = synth::render(*written.recipe, error);
    ASSERT_TRUE(wrapped && plain) << error;
    EXPECT_TRUE(*wrapped == *plain);
}

// The music goes round and round under the game: a stereo loop whose last sample runs into its
// first like any two neighbours, with no click and no jump in loudness.
class MusicLoop : public testing::TestWithParam<SoundCase> {};

TEST_P(MusicLoop, RunsFromItsLastSampleIntoItsFirstWithoutAClickOrAJumpInLoudness) {
    const std::string name = GetParam().name;
    const auto recipe = synth::parseRecipe(readBytes(kRecipes / (name + ".recipe")), name);
    ASSERT_TRUE(recipe.recipe) << recipe.error;
    EXPECT_TRUE(recipe.recipe->loop);
    const auto wav = builtSound(name);
    ASSERT_TRUE(wav);
    ASSERT_EQ(wav->channels, 2);
    const std::size_t frames = wav->samples.size() / 2;
    const auto window = static_cast<std::size_t>(0.05 * wav->sampleRate);
    ASSERT_GT(frames, 2 * window);

    for (std::size_t channel = 0; channel < 2; ++channel) {
        SCOPED_TRACE(channel == 0 ? "left" : "right");
        const auto sample = [&](std::size_t frame) {
            return static_cast<int>(wav->samples[frame * 2 + channel]);
        };
        // The steps from each sample to the next in the 50 ms either side of the seam.
        std::vector<int> steps;
        for (std::size_t i = frames - window; i + 1 < frames; ++i)
            steps.push_back(std::abs(sample(i + 1) - sample(i)));
        for (std::size_t i = 0; i < window; ++i)
            steps.push_back(std::abs(sample(i + 1) - sample(i)));
        std::sort(steps.begin(), steps.end());
        const int steepest = steps[steps.size() * 99 / 100];
        EXPECT_LE(std::abs(sample(0) - sample(frames - 1)), steepest)
            << "the seam is a steeper step than all but 1% of those around it: a click";

        const auto rmsDb = [&](std::size_t from) {
            double sum = 0.0;
            for (std::size_t i = from; i < from + window; ++i)
                sum += static_cast<double>(sample(i)) * sample(i);
            return 10.0 * std::log10(sum / static_cast<double>(window));
        };
        EXPECT_NEAR(rmsDb(0), rmsDb(frames - window), 2.0)
            << "the first 50 ms are not as loud as the last";
    }
}

INSTANTIATE_TEST_SUITE_P(Music, MusicLoop, testing::ValuesIn(kMusic), caseName);

} // namespace
