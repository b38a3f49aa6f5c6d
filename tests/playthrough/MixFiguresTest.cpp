#include "playthrough/MixFigures.hpp"

#include "support/TempFolder.hpp"

#include <cmath>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using playthrough::measureMix;
using playthrough::RawFormat;

constexpr int kRate = 1000;
constexpr int kChannels = 2;

std::vector<std::int16_t> silence(double seconds) {
    return std::vector<std::int16_t>(static_cast<std::size_t>(seconds * kRate * kChannels), 0);
}

void put(std::vector<std::int16_t>& samples, int frame, int channel, std::int16_t value) {
    samples[static_cast<std::size_t>(frame * kChannels + channel)] = value;
}

TEST(MixFigures, CountsFullScaleSamplesAndTheSecondsTheyFallIn) {
    std::vector<std::int16_t> samples = silence(4.0);
    put(samples, 250, 0, 32767);
    put(samples, 750, 1, -32768);
    put(samples, 1500, 0, 32766); // one short of full scale
    put(samples, 3999, 1, -32767);
    const auto figures = measureMix(samples, kChannels, kRate);
    EXPECT_EQ(figures.fullScaleSamples, 3);
    EXPECT_EQ(figures.secondsAtFullScale, 2);
    EXPECT_NEAR(figures.peakDbfs, 0.0, 0.001);
    EXPECT_NEAR(figures.seconds, 4.0, 1e-9);
}

TEST(MixFigures, FindsTheLoudestWindowOverEveryChannel) {
    // Half scale on one channel for 400 ms: a mean square of a quarter over one of two channels.
    std::vector<std::int16_t> samples = silence(3.0);
    for (int i = 0; i < 400; ++i)
        put(samples, 1200 + i, 0, i % 2 == 0 ? 16384 : -16384);
    put(samples, 100, 1, 20000); // a louder click is a higher peak, not a louder stretch
    const auto figures = measureMix(samples, kChannels, kRate);
    EXPECT_NEAR(figures.loudestRmsDbfs, 10 * std::log10(0.25 / 2), 0.01);
    EXPECT_NEAR(figures.loudestAtSeconds, 1.2, 0.0015);
    EXPECT_NEAR(figures.peakDbfs, 20 * std::log10(20000 / 32768.0), 0.001);
    EXPECT_EQ(figures.fullScaleSamples, 0);
}

TEST(MixFigures, ReadsFloatRecordingsAsASixteenBitDeviceGetsThem) {
    const testing_support::TempFolder folder;
    const float floats[] = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 1.7f, 0.99999f, -0.25f};
    const std::string floatFile = (folder.path() / "f32.raw").string();
    std::ofstream(floatFile, std::ios::binary)
        .write(reinterpret_cast<const char*>(floats), sizeof floats);
    const auto read = playthrough::readRawRecording(floatFile, RawFormat::Float32);
    ASSERT_TRUE(read);
    const std::vector<std::int16_t> expected{0, 16384, -16384, 32767, -32767, 32767, 32767, -8192};
    EXPECT_EQ(*read, expected);
    EXPECT_EQ(measureMix(*read, kChannels, kRate).fullScaleSamples, 4);

    const std::int16_t shorts[] = {1, -2, 32767, -32768};
    const std::string shortFile = (folder.path() / "s16.raw").string();
    std::ofstream(shortFile, std::ios::binary)
        .write(reinterpret_cast<const char*>(shorts), sizeof shorts);
    const auto readShorts = playthrough::readRawRecording(shortFile, RawFormat::Int16);
    ASSERT_TRUE(readShorts);
    EXPECT_EQ(*readShorts, (std::vector<std::int16_t>{1, -2, 32767, -32768}));
    EXPECT_FALSE(
        playthrough::readRawRecording((folder.path() / "none.raw").string(), RawFormat::Int16));
}

} // namespace
