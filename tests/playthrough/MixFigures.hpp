// The figures of a recorded mix that tell whether it clipped and how loud it got: the samples
// that reached full scale and in how many separate seconds, the peak, and the loudest stretch.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace playthrough {

// How a raw recording's samples are stored: interleaved, little-endian.
enum class RawFormat { Int16, Float32 };

struct MixFigures {
    double seconds = 0;
    std::int64_t fullScaleSamples = 0; // |s| >= 32767
    int secondsAtFullScale = 0;        // separate whole seconds of the recording holding one
    double peakDbfs = -120;
    double loudestRmsDbfs = -120; // the mean square over every channel, in the loudest window
    double loudestAtSeconds = 0;  // where that window starts
};

// The figures of interleaved 16-bit samples; the loudest window is `windowSeconds` long.
MixFigures measureMix(const std::vector<std::int16_t>& samples, int channels, int sampleRate,
                      double windowSeconds = 0.4);

// A raw recording as 16-bit samples; floating-point samples are converted as SDL converts them
// for a 16-bit device (clamped to [-1, 1], scaled by 32767 and rounded), so 1.0 is full scale.
// Empty when the file cannot be read.
std::optional<std::vector<std::int16_t>> readRawRecording(const std::string& path,
                                                          RawFormat format);

// The 16-bit sample a device is given for a floating-point one.
std::int16_t sixteenBitSample(float sample);

} // namespace playthrough
