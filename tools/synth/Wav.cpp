/*
 * Writes and reads 16-bit PCM WAV files through a byte buffer held in memory. Numbers are put
 * together and taken apart one byte at a time, lowest first, so the result does not depend on the
 * byte order of the machine. The reader walks the chunks in file order and returns at the first
 * data chunk, which must come after the format chunk.
 */
#include "tools/synth/Wav.hpp"

#include <cstring>
#include <fstream>
#include <iterator>

namespace synth {
namespace {

void put16(std::vector<char>& out, std::uint32_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void put32(std::vector<char>& out, std::uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

void putTag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// Starts at the highest byte: 0x44, 0xAC gives 0xAC44, or 44100. The caller must have checked that
// the bytes exist.
std::uint32_t get(const std::vector<unsigned char>& data, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | data[at + static_cast<std::size_t>(i)];
    return value;
}

} // namespace

bool writeWav(const std::string& path, const std::vector<std::int16_t>& samples, int channels,
              int sampleRate, std::string& error) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    const auto rate = static_cast<std::uint32_t>(sampleRate);
    const auto count = static_cast<std::uint32_t>(channels);
    std::vector<char> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // Counts what follows this field: the 44-byte header less its first 8 bytes, plus the samples.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, count);
    put32(out, rate);
    put32(out, rate * count * 2); // bytes per second
    put16(out, count * 2);        // bytes per frame
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (std::int16_t sample : samples)
        put16(out, static_cast<std::uint16_t>(sample));

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    // Closing flushes the buffer, so the check must come after it. The same check catches a failed
    // open.
    file.close();
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

std::optional<WavData> readWav(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    const std::vector<unsigned char> data((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    if (data.size() < 12 || std::memcmp(data.data(), "RIFF", 4) != 0 ||
        std::memcmp(data.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    WavData wav;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= data.size()) {
        const std::size_t size = get(data, at + 4, 4);
        const std::size_t body = at + 8;
        // A chunk that claims more bytes than the file holds rejects the file, which keeps the
        // reads below in range.
        if (body + size > data.size())
            return std::nullopt;
        if (std::memcmp(data.data() + at, "fmt ", 4) == 0 && size >= 16) {
            if (get(data, body, 2) != 1)
                return std::nullopt; // not PCM
            wav.channels = static_cast<int>(get(data, body + 2, 2));
            wav.sampleRate = static_cast<int>(get(data, body + 4, 4));
            wav.bitsPerSample = static_cast<int>(get(data, body + 14, 2));
            haveFormat = true;
        } else if (std::memcmp(data.data() + at, "data", 4) == 0) {
            if (!haveFormat || wav.bitsPerSample != 16)
                return std::nullopt;
            wav.samples.resize(size / 2);
            for (std::size_t i = 0; i < wav.samples.size(); ++i)
                wav.samples[i] = static_cast<std::int16_t>(get(data, body + 2 * i, 2));
            return wav;
        }
        // Chunks start at even offsets: a size of 5 is followed by one padding byte.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

} // namespace synth
