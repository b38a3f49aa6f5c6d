#include "SdlTestSupport.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>

namespace sdl_test {
namespace {

constexpr const char* kTestFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

void writeText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << text;
}

std::string square(int width, int height, const char* colour) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) +
           "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) +
           " " + std::to_string(height) + "\"><rect width=\"" + std::to_string(width) +
           "\" height=\"" + std::to_string(height) + "\" fill=\"" + colour + "\"/></svg>\n";
}

void put16(std::ofstream& out, std::uint16_t value) {
    const char bytes[2] = {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
    out.write(bytes, 2);
}

void put32(std::ofstream& out, std::uint32_t value) {
    put16(out, static_cast<std::uint16_t>(value & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(value >> 16));
}

} // namespace

void writeWav(const std::filesystem::path& file, int milliseconds, double amplitude) {
    std::filesystem::create_directories(file.parent_path());
    const std::uint32_t rate = 22050;
    const auto samples =
        static_cast<std::uint32_t>(rate * static_cast<std::uint32_t>(milliseconds) / 1000);
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    put32(out, 36 + samples * 2);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, rate);
    put32(out, rate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i) {
        const double wave = std::sin(2.0 * 3.14159265358979 * 440.0 * i / rate);
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(wave * amplitude)));
    }
}

void writeTestAssets(const std::filesystem::path& folder) {
    writeText(folder / "sprites/manifest.txt", "# name frames width height originX originY\n"
                                               "sRed 1 100 100 0 0\n"
                                               "sStrip 2 50 50 25 25\n"
                                               "sIcon 1 32 32 0 0\n"
                                               "sMissing 1 10 10 0 0\n");
    writeText(folder / "sprites/sRed.svg", square(100, 100, "#ff0000"));
    writeText(folder / "sprites/sIcon.svg", square(32, 32, "#2040ff"));
    writeText(folder / "sprites/sStrip.svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"50\" "
              "viewBox=\"0 0 100 50\"><rect width=\"50\" height=\"50\" fill=\"#ff0000\"/>"
              "<rect x=\"50\" width=\"50\" height=\"50\" fill=\"#00ff00\"/></svg>\n");
    std::filesystem::create_directories(folder / "fonts");
    std::filesystem::copy_file(kTestFont, folder / "fonts/DejaVuSans.ttf");
    writeText(folder / "fonts/roles.txt", "# role file points outline\n"
                                          "Standard DejaVuSans.ttf 20 0\n"
                                          "Large DejaVuSans.ttf 40 3\n"
                                          "Dialog DejaVuSans.ttf 22 0\n"
                                          "HudLabel DejaVuSans.ttf 16.5 1\n"
                                          "Banner DejaVuSans.ttf 30 2\n"
                                          "SmallBanner DejaVuSans.ttf 18 1\n"
                                          "Meter DejaVuSans.ttf 28 1\n"
                                          "Fine DejaVuSans.ttf 12 0\n");
    writeWav(folder / "sounds/Blip.wav", 50);
    writeWav(folder / "sounds/Loop.wav", 100);
}

void SdlTest::SetUp() {
    // The video driver is forced, so no display is ever needed; the audio driver stays a plain
    // default, so a test can name another one in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    ASSERT_EQ(setenv("XDG_DATA_HOME", (temp_.path() / "data").c_str(), 1), 0);
    writeTestAssets(temp_.path() / "assets");
    std::string error;
    system_ = platform::sdl::SdlSystem::start(error);
    ASSERT_NE(system_, nullptr) << error;
}

void SdlTest::TearDown() { system_.reset(); }

LogCapture::LogCapture() {
    SDL_LogGetOutputFunction(&previous_, &previousData_);
    SDL_LogSetOutputFunction(&LogCapture::keep, this);
}

LogCapture::~LogCapture() { SDL_LogSetOutputFunction(previous_, previousData_); }

void LogCapture::keep(void* capture, int category, SDL_LogPriority priority, const char* message) {
    static_cast<LogCapture*>(capture)->lines_.push_back({category, priority, message});
}

std::vector<LogCapture::Line> LogCapture::warnings() const {
    std::vector<Line> found;
    for (const Line& line : lines_)
        if (line.priority >= SDL_LOG_PRIORITY_WARN)
            found.push_back(line);
    return found;
}

std::vector<LogCapture::Line>
LogCapture::mentioning(std::initializer_list<std::string_view> parts) const {
    std::vector<Line> found;
    for (const Line& line : lines_) {
        bool all = true;
        for (const std::string_view part : parts)
            all = all && line.message.find(part) != std::string::npos;
        if (all)
            found.push_back(line);
    }
    return found;
}

std::string LogCapture::all() const {
    std::string text;
    for (const Line& line : lines_)
        text += line.message + "\n";
    return text;
}

SDL_Color pixelAt(SDL_Surface* surface, int x, int y) {
    SDL_Color colour{};
    if (SDL_MUSTLOCK(surface))
        SDL_LockSurface(surface);
    const int bytes = surface->format->BytesPerPixel;
    const auto* at = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * bytes;
    Uint32 value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= static_cast<Uint32>(at[i]) << (8 * i);
    SDL_GetRGBA(value, surface->format, &colour.r, &colour.g, &colour.b, &colour.a);
    if (SDL_MUSTLOCK(surface))
        SDL_UnlockSurface(surface);
    return colour;
}

} // namespace sdl_test
