#include "playthrough/MixFigures.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

namespace playthrough {
namespace {

constexpr double kFullScale = 32768.0;
constexpr int kFullScaleSample = 32767;

double decibels(double ratio) { return 20.0 * std::log10(std::max(ratio, 1e-6)); }

} // namespace

MixFigures measureMix(const std::vector<std::int16_t>& samples, int channels, int sampleRate,
                      double windowSeconds) {
    MixFigures figures;
    const auto width = static_cast<std::size_t>(std::max(channels, 1));
    const std::size_t frames = samples.size() / width;
    const auto rate = static_cast<std::size_t>(std::max(sampleRate, 1));
    figures.seconds = static_cast<double>(frames) / static_cast<double>(rate);

    int peak = 0;
    std::int64_t lastSecond = -1;
    for (std::size_t i = 0; i < frames * width; ++i) {
        const int magnitude = std::abs(static_cast<int>(samples[i]));
        peak = std::max(peak, magnitude);
        if (magnitude >= kFullScaleSample) {
            ++figures.fullScaleSamples;
            const auto second = static_cast<std::int64_t>(i / width / rate);
            if (second != lastSecond)
                ++figures.secondsAtFullScale;
            lastSecond = second;
        }
    }
    figures.peakDbfs = decibels(peak / kFullScale);

    // Squares summed exactly in whole numbers: 2^30 a sample, far below 2^63 for any window.
    const std::size_t window = std::max<std::size_t>(
        1, static_cast<std::size_t>(windowSeconds * static_cast<double>(rate)));
    const auto framePower = [&](std::size_t frame) {
        std::int64_t power = 0;
        for (std::size_t c = 0; c < width; ++c) {
            const std::int64_t s = samples[frame * width + c];
            power += s * s;
        }
        return power;
    };
    std::int64_t sum = 0;
    std::int64_t loudest = 0;
    std::size_t loudestEnd = 0;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        sum += framePower(frame);
        if (frame >= window)
            sum -= framePower(frame - window);
        if (sum > loudest) {
            loudest = sum;
            loudestEnd = frame + 1;
        }
    }
    const double meanSquare = static_cast<double>(loudest) / static_cast<double>(window * width) /
                              (kFullScale * kFullScale);
    figures.loudestRmsDbfs = 10.0 * std::log10(std::max(meanSquare, 1e-12));
    figures.loudestAtSeconds = static_cast<double>(loudestEnd > window ? loudestEnd - window : 0) /
                               static_cast<double>(rate);
    return figures;
}

std::int16_t sixteenBitSample(float sample) {
    const float clamped = std::clamp(sample, -1.0f, 1.0f);
    return static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
}

std::optional<std::vector<std::int16_t>> readRawRecording(const std::string& path,
                                                          RawFormat format) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> samples;
    if (format == RawFormat::Int16) {
        samples.resize(bytes.size() / 2);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<std::int16_t>(
                static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[2 * i])) |
                static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    } else {
        samples.resize(bytes.size() / 4);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            std::uint32_t word = 0;
            for (int b = 3; b >= 0; --b)
                word = (word << 8) |
                       static_cast<unsigned char>(bytes[4 * i + static_cast<std::size_t>(b)]);
            float sample = 0;
            std::memcpy(&sample, &word, sizeof sample);
            samples[i] = sixteenBitSample(sample);
        }
    }
    return samples;
}

} // namespace playthrough
