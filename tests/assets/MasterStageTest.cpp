// The master stage on made-up mixes: what is below full scale passes untouched, what piles up
// above it comes out below it, with one gain for every channel that ramps rather than steps and
// recovers afterwards.
#include "platform/MasterStage.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace {

using platform::MasterStage;
using platform::MasterStageSettings;

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr double kPi = 3.14159265358979;
constexpr float kHeadroom = 7.0f / 128.0f; // what the game mixes each sound at
// Every mix ends in a quiet stretch, in which the gain must have come all the way back.
constexpr double kLoudSeconds = 1.0;
constexpr double kQuietSeconds = 2.0;

double tone(double hz, int frame) { return std::sin(2 * kPi * hz * frame / kRate); }

struct StageCase {
    const char* name;
    float makeUpGain;
    bool limited; // whether the loud part must be brought down
    // The sample of `channel` at `frame` during the loud part, as the mixer hands it over.
    std::function<float(int frame, int channel)> loud;
};

void PrintTo(const StageCase& stageCase, std::ostream* out) { *out << stageCase.name; }

const StageCase kCases[] = {
    {"QuietTonesPassUntouched", 1.0f, false,
     [](int f, int c) { return static_cast<float>(0.5 * tone(c == 0 ? 440 : 660, f)); }},
    {"AMixUnderFullScalePassesAtItsLevel", 1.0f / kHeadroom, false,
     [](int f, int c) {
         return static_cast<float>(kHeadroom *
                                   (0.45 * tone(523, f) + 0.45 * tone(c ? 659 : 784, f)));
     }},
    {"SixteenLoudSoundsStayBelowFullScale", 1.0f / kHeadroom, true,
     [](int f, int) {
         double sum = 0;
         for (int k = 0; k < 16; ++k)
             sum += 0.9 * tone(220.0 * (k + 1) / 3.0, f + 37 * k);
         return static_cast<float>(kHeadroom * sum);
     }},
    {"AClickFourTimesFullScale", 1.0f, true,
     [](int f, int) { return f == kRate / 2 ? 4.0f : static_cast<float>(0.2 * tone(330, f)); }},
    {"ASquareTwiceFullScale", 1.0f, true,
     [](int f, int c) {
         return static_cast<float>((f / 50 % 2 == 0 ? 2.0 : -2.0) * (c ? 0.5 : 1));
     }},
    {"ALoudLeftBesideAQuietRight", 1.0f, true,
     [](int f, int c) {
         return static_cast<float>(c == 0 ? 3.0 * tone(200, f) : 0.1 * tone(900, f));
     }},
};

std::vector<float> mixOf(const StageCase& stageCase) {
    const int loudFrames = static_cast<int>(kLoudSeconds * kRate);
    const int frames = loudFrames + static_cast<int>(kQuietSeconds * kRate);
    std::vector<float> samples(static_cast<std::size_t>(frames * kChannels));
    for (int f = 0; f < frames; ++f)
        for (int c = 0; c < kChannels; ++c)
            samples[static_cast<std::size_t>(f * kChannels + c)] =
                f < loudFrames
                    ? stageCase.loud(f, c)
                    : static_cast<float>(0.3 * tone(c ? 550 : 440, f)) / stageCase.makeUpGain;
    return samples;
}

MasterStageSettings settingsFor(const StageCase& stageCase) {
    MasterStageSettings settings;
    settings.sampleRate = kRate;
    settings.channels = kChannels;
    settings.makeUpGain = stageCase.makeUpGain;
    return settings;
}

class MasterStageMix : public testing::TestWithParam<StageCase> {};

TEST_P(MasterStageMix, StaysBelowTheCeilingWithOneSmoothGainThatRecovers) {
    const StageCase& stageCase = GetParam();
    const MasterStageSettings settings = settingsFor(stageCase);
    const std::vector<float> in = mixOf(stageCase);
    std::vector<float> out = in;
    MasterStage stage(settings);
    // In blocks of the size a device asks for, and one odd size.
    const std::size_t frames = in.size() / kChannels;
    for (std::size_t at = 0; at < frames;) {
        const std::size_t block = std::min<std::size_t>(at == 0 ? 333 : 1024, frames - at);
        stage.process(out.data() + at * kChannels, block);
        at += block;
    }
    const auto latency = static_cast<std::size_t>(stage.latencyFrames());
    ASSERT_GT(latency, 0u);
    ASSERT_LT(latency, static_cast<std::size_t>(kRate / 100)) << "more than 10 ms late";

    float loudest = 0;
    float lowestGain = 1;
    float largestGainStep = 0;
    float previousGain = -1; // none yet: the first frame out of the delay may start limited
    for (std::size_t f = latency; f < frames; ++f) {
        // What left now came in `latency` frames ago; the gain is read off the louder channel.
        const float* x = &in[(f - latency) * kChannels];
        const float* y = &out[f * kChannels];
        const int louder = std::abs(x[0]) >= std::abs(x[1]) ? 0 : 1;
        const float scaled = x[louder] * settings.makeUpGain;
        for (int c = 0; c < kChannels; ++c)
            loudest = std::max(loudest, std::abs(y[c]));
        if (std::abs(scaled) < 1e-3f)
            continue; // too near a zero crossing to read a gain off
        const float gain = y[louder] / scaled;
        for (int c = 0; c < kChannels; ++c)
            EXPECT_NEAR(y[c], x[c] * settings.makeUpGain * gain, 2e-6f)
                << "the channels are given different gains at frame " << f;
        if (previousGain >= 0)
            largestGainStep = std::max(largestGainStep, std::abs(gain - previousGain));
        previousGain = gain;
        lowestGain = std::min(lowestGain, gain);
        if (::testing::Test::HasFailure())
            return;
    }
    EXPECT_LE(loudest, settings.ceiling);
    if (stageCase.limited) {
        EXPECT_LT(lowestGain, 0.9f);
        EXPECT_GT(loudest, 0.9f * settings.ceiling) << "limited far more than needed";
        // The fall is spread over the look-ahead, so no gain step comes near the whole dip.
        EXPECT_LT(largestGainStep, 3.0f * (1.0f - lowestGain) / static_cast<float>(latency));
    } else {
        EXPECT_EQ(lowestGain, 1.0f);
    }
    // The quiet end passes bit for bit: the gain is back at exactly 1.
    EXPECT_EQ(stage.gain(), 1.0f);
    const std::size_t tail = frames - static_cast<std::size_t>(kRate / 5);
    for (std::size_t f = tail; f < frames; ++f)
        for (int c = 0; c < kChannels; ++c)
            ASSERT_EQ(out[f * kChannels + static_cast<std::size_t>(c)],
                      in[(f - latency) * kChannels + static_cast<std::size_t>(c)] *
                          settings.makeUpGain)
                << "frame " << f;
}

TEST_P(MasterStageMix, SixteenBitFramesComeOutAsTheFloatOnesRounded) {
    const StageCase& stageCase = GetParam();
    std::vector<float> in = mixOf(stageCase);
    std::vector<std::int16_t> shorts(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        // 16-bit samples can only hold what is below full scale.
        const float clamped = std::clamp(in[i], -1.0f, 32767.0f / 32768.0f);
        shorts[i] = static_cast<std::int16_t>(std::lround(clamped * 32768.0f));
        in[i] = static_cast<float>(shorts[i]) / 32768.0f;
    }
    MasterStage floats(settingsFor(stageCase));
    MasterStage sixteen(settingsFor(stageCase));
    floats.process(in.data(), in.size() / kChannels);
    sixteen.process(shorts.data(), shorts.size() / kChannels);
    const auto ceiling = static_cast<long>(std::lround(settingsFor(stageCase).ceiling * 32768.0f));
    for (std::size_t i = 0; i < in.size(); ++i) {
        ASSERT_LE(std::abs(static_cast<long>(shorts[i])), ceiling) << "sample " << i;
        ASSERT_EQ(shorts[i], std::lround(in[i] * 32768.0f)) << "sample " << i;
    }
}

std::string caseName(const testing::TestParamInfo<StageCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Mixes, MasterStageMix, testing::ValuesIn(kCases), caseName);

TEST(MasterStage, GainRecoversWithTheReleaseTime) {
    // A burst, then a quiet tone: the gain is back most of the way after one release time and
    // all of it after a few, never overshooting.
    MasterStageSettings settings;
    settings.sampleRate = kRate;
    settings.channels = 1;
    MasterStage stage(settings);
    const int burst = kRate / 10;
    std::vector<float> samples(static_cast<std::size_t>(2 * kRate), 0.0f);
    for (int f = 0; f < 2 * kRate; ++f)
        samples[static_cast<std::size_t>(f)] =
            static_cast<float>((f < burst ? 4.0 : 0.25) * tone(300, f));
    std::vector<float> gains;
    for (float& sample : samples) {
        stage.process(&sample, 1);
        gains.push_back(stage.gain());
    }
    const auto at = [&](double seconds) {
        return gains[static_cast<std::size_t>(burst + stage.latencyFrames() +
                                              static_cast<int>(seconds * kRate))];
    };
    EXPECT_LT(at(-0.01), 0.3f) << "the burst was not limited";
    const float dip = at(-0.01);
    // One time constant closes about 63% of the gap.
    EXPECT_NEAR(at(settings.releaseSeconds), 1.0f - (1.0f - dip) * 0.37f, 0.05f);
    EXPECT_GT(at(0.5), 0.95f);
    EXPECT_EQ(gains.back(), 1.0f);
    EXPECT_LE(*std::max_element(gains.begin(), gains.end()), 1.0f);
}

} // namespace
