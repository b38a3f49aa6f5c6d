// Shared set-up for the SDL platform tests: dummy drivers, a temporary save folder, test assets.
#pragma once

#include "platform/sdl/SdlSystem.hpp"
#include "support/TempFolder.hpp"

#include <SDL.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sdl_test {

// The test asset folder's sprites: sRed (100x100, origin 0,0, solid red), sStrip (two 50x50
// frames, red then green, origin 25,25), sIcon and sMissing (in the manifest, no file). Fonts:
// every role is DejaVu Sans; Standard 20 pt without outline, Large 40 pt with a 3 px outline.
// Sounds: Blip (50 ms) and Loop (100 ms).
void writeTestAssets(const std::filesystem::path& folder);

// A 16-bit mono WAV of a 440 Hz tone lasting `milliseconds`, quiet unless an amplitude (of
// 32767) is given.
void writeWav(const std::filesystem::path& file, int milliseconds, double amplitude = 3000.0);

// Starts SDL on the dummy video and audio drivers with the save folder inside a temporary
// folder, and writes the test assets there.
class SdlTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string assetDir() const { return (temp_.path() / "assets").string(); }
    const std::filesystem::path& tempPath() const { return temp_.path(); }

    testing_support::TempFolder temp_;
    std::unique_ptr<platform::sdl::SdlSystem> system_;
};

// Takes the place of SDL's log output while it lives, keeping what would have been printed
// (SDL checks the priorities before it calls the output), then puts the output back.
class LogCapture {
public:
    struct Line {
        int category = 0;
        SDL_LogPriority priority = SDL_LOG_PRIORITY_INFO;
        std::string message;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    // The lines of warning priority or above.
    std::vector<Line> warnings() const;
    // The lines holding every one of `parts`.
    std::vector<Line> mentioning(std::initializer_list<std::string_view> parts) const;
    // Every line, one a line, for a failure's message.
    std::string all() const;
    void clear() { lines_.clear(); }

private:
    static void keep(void* capture, int category, SDL_LogPriority priority, const char* message);

    std::vector<Line> lines_;
    SDL_LogOutputFunction previous_ = nullptr;
    void* previousData_ = nullptr;
};

// The RGBA of the pixel at (x, y) of a surface in any format.
SDL_Color pixelAt(SDL_Surface* surface, int x, int y);

} // namespace sdl_test
