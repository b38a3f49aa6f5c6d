// The synthesizer's output: every sound of the game as the build made it, at levels that sit
// together, the same bytes on every run, and a loop that flows from its end into its start.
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

// Each sound the game plays, with the length the art direction asks for (seconds, give or take).
struct SoundCase {
    const char* name;
    double seconds;
    double tolerance;
};

const SoundCase kSounds[] = {
    {"MenuSelect", 0.06, 0.015}, {"Ding", 0.4, 0.1}, {"Dong", 0.3, 0.1},    {"Win", 1.0, 0.35},
    {"WinJackpot", 2.5, 0.5},    {"Lose", 0.8, 0.4}, {"Ghostly", 2.5, 0.6}, {"Lightning", 2.0, 0.5},
};

void PrintTo(const SoundCase& sound, std::ostream* out) { *out << sound.name; }

std::optional<synth::WavData> builtSound(const std::string& name) {
    return synth::readWav((kAssets / "sounds" / (name + ".wav")).string());
}

// The loudest 400 ms of a sound as the game's stereo mixer plays it (a mono file on both
// sides), K-weighted as for broadcast loudness (a high shelf near 1.7 kHz and a high-pass at
// 38 Hz), in LUFS: how loud it is heard, where the peak says only how high it reaches.
double loudestMomentLufs(const synth::WavData& wav) {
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
    const auto window = static_cast<std::size_t>(0.4 * rate);
    double sum = 0.0;
    double loudest = 0.0;
    for (std::size_t i = 0; i < frames; ++i) {
        sum += power[i];
        if (i >= window)
            sum -= power[i - window];
        loudest = std::max(loudest, sum);
    }
    return -0.691 + 10.0 * std::log10(loudest / static_cast<double>(window));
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
    EXPECT_GE(peak, -12.0) << "so quiet a sound wastes the sample depth";
    EXPECT_EQ(std::count_if(wav->samples.begin(), wav->samples.end(),
                            [](std::int16_t s) { return s == 32767 || s == -32768; }),
              0);
}

INSTANTIATE_TEST_SUITE_P(Sounds, BuiltSound, testing::ValuesIn(kSounds),
                         [](const testing::TestParamInfo<SoundCase>& param) {
                             return std::string(param.param.name);
                         });

// A recipe whose sound is missing from the build's list would never be heard.
TEST(SoundAssets, EveryRecipeIsBuiltAndListedHere) {
    for (const auto& entry : fs::directory_iterator(kRecipes)) {
        if (entry.path().extension() != ".recipe")
            continue;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        EXPECT_TRUE(fs::exists(kAssets / "sounds" / (name + ".wav")));
        EXPECT_TRUE(std::any_of(std::begin(kSounds), std::end(kSounds),
                                [&](const SoundCase& c) { return name == c.name; }));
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

} // namespace
