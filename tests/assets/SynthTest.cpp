// The synthesizer's output: MenuSelect as the build made it, the same bytes on every run, and a
// loop that flows from its end into its start.
#include "tools/synth/Recipe.hpp"
#include "tools/synth/Render.hpp"
#include "tools/synth/Wav.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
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

TEST(MenuSelectSound, IsA44kHz16BitSoundPeakingBelowFullScaleAsLongAsItsRecipe) {
    const auto recipe =
        synth::parseRecipe(readBytes(kRecipes / "MenuSelect.recipe"), "MenuSelect.recipe");
    ASSERT_TRUE(recipe.recipe) << recipe.error;
    const auto wav = synth::readWav((kAssets / "sounds" / "MenuSelect.wav").string());
    ASSERT_TRUE(wav) << "sounds/MenuSelect.wav is missing or not 16-bit PCM";
    EXPECT_EQ(wav->sampleRate, 44100);
    EXPECT_EQ(wav->bitsPerSample, 16);
    EXPECT_EQ(wav->channels, recipe.recipe->channels);
    EXPECT_EQ(wav->samples.size() / static_cast<std::size_t>(wav->channels),
              recipe.recipe->frameCount());
    EXPECT_NEAR(static_cast<double>(recipe.recipe->frameCount()) / 44100.0, 0.060, 0.015);
    const double peak = peakDbfs(wav->samples);
    EXPECT_GE(peak, -3.0);
    EXPECT_LE(peak, -0.5);
    EXPECT_EQ(std::count_if(wav->samples.begin(), wav->samples.end(),
                            [](std::int16_t s) { return s == 32767 || s == -32768; }),
              0);
}

TEST(MenuSelectSound, RendersTheSameBytesOnEveryRun) {
    const fs::path folder =
        fs::temp_directory_path() / ("surge-synth-test-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path again = folder / "MenuSelect.wav";
    const std::string command = std::string("\"") + SURGE_TEST_SYNTH + "\" \"" +
                                (kRecipes / "MenuSelect.recipe").string() + "\" \"" +
                                again.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::string built = readBytes(kAssets / "sounds" / "MenuSelect.wav");
    EXPECT_FALSE(built.empty());
    EXPECT_TRUE(readBytes(again) == built) << "a second run wrote different bytes";
    fs::remove_all(folder);
}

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
