// 16-bit PCM WAV files: written by the synthesizer, read back by its checks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace synth {

struct WavData {
    int channels = 1;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::vector<std::int16_t> samples; // interleaved
};

// Writes a canonical 44-byte-header PCM file; false, with `error` set, when it cannot.
bool writeWav(const std::string& path, const std::vector<std::int16_t>& samples, int channels,
              int sampleRate, std::string& error);

// Reads a 16-bit PCM file (skipping chunks other than "fmt " and "data"); nothing if it is not one.
std::optional<WavData> readWav(const std::string& path);

} // namespace synth
