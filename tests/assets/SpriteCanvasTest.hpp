// A test fixture that draws sprites with the game's SDL canvas (SDL_image's rasteriser, the dummy
// video driver) on a black 1024x640 canvas and reads the picture back from its screenshot.
#pragma once

#include "platform/Canvas.hpp"
#include "platform/SpriteManifest.hpp"
#include "platform/sdl/SdlCanvas.hpp"
#include "platform/sdl/SdlSystem.hpp"
#include "support/TempFolder.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <png.h>
#include <sstream>
#include <string>
#include <vector>

namespace art_tests {

// Picture does its pixel arithmetic with these two sizes, so a screenshot has to come out at
// exactly this size for coordinates to land on the right pixel.
inline constexpr int kWidth = platform::kLogicalWidth;
inline constexpr int kHeight = platform::kLogicalHeight;

struct Rgb {
    int r = 0, g = 0, b = 0;
    int brightest() const { return std::max({r, g, b}); }
    int darkest() const { return std::min({r, g, b}); }
    // Perceived brightness, 0..255 (Rec. 709 weights on the stored values).
    double luma() const { return 0.2126 * r + 0.7152 * g + 0.0722 * b; }
};

// A screenshot as packed rows of kWidth pixels, top row first, four bytes a pixel. Coordinates
// passed to at are not checked, so they must lie on the canvas; at 1024 wide, pixel (2, 1) starts
// at byte (1024 + 2) * 4 = 4104.
struct Picture {
    std::vector<unsigned char> rgba;
    Rgb at(int x, int y) const {
        const auto i = static_cast<std::size_t>((y * kWidth + x) * 4);
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
    // The brightest channel of any pixel in the box (inclusive edges, clipped to the canvas).
    int brightestIn(int left, int top, int right, int bottom) const {
        // A box wholly off the canvas leaves this at 0, the same answer as a black one.
        int most = 0;
        for (int y = std::max(top, 0); y <= std::min(bottom, kHeight - 1); ++y)
            for (int x = std::max(left, 0); x <= std::min(right, kWidth - 1); ++x)
                most = std::max(most, at(x, y).brightest());
        return most;
    }
    // The mean of each channel, edges included, rounded down by integer division: a sum of 5 over
    // 2 pixels gives 2. Unlike brightestIn it does not clip, so the box must hold at least one
    // pixel and lie on the canvas.
    Rgb meanIn(int left, int top, int right, int bottom) const {
        Rgb sum;
        int n = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x, ++n) {
                const Rgb c = at(x, y);
                sum.r += c.r;
                sum.g += c.g;
                sum.b += c.b;
            }
        return {sum.r / n, sum.g / n, sum.b / n};
    }
};

// Straight-line distance in RGB: 0 for equal colours, about 442 from black to white.
inline double distance(Rgb a, Rgb b) { return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b); }

class SpriteCanvasTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // SDL picks its video driver as it starts, so this has to come first; the final 1 replaces
        // a value already in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::string error;
        system_ = platform::sdl::SdlSystem::start(error);
        ASSERT_NE(system_, nullptr) << error;
        std::ifstream file(std::string(SURGE_TEST_ASSET_DIR) + "/sprites/manifest.txt");
        std::stringstream text;
        text << file.rdbuf();
        auto manifest = platform::SpriteManifest::parse(text.str(), error);
        ASSERT_TRUE(manifest) << error;
        // The copy outlives this function, so the references sprite hands out hold until the suite
        // is torn down.
        manifest_ = std::make_unique<platform::SpriteManifest>(*manifest);
        platform::sdl::CanvasOptions options;
        options.windowWidth = kWidth;
        options.windowHeight = kHeight;
        options.mode = platform::sdl::WindowMode::Windowed;
        options.vsync = false;
        canvas_ = platform::sdl::SdlCanvas::create(SURGE_TEST_ASSET_DIR, *manifest, error, options);
        ASSERT_NE(canvas_, nullptr) << error;
    }
    static void TearDownTestSuite() {
        canvas_.reset(); // before SDL ends
        manifest_.reset();
        system_.reset();
    }
    // A failed ASSERT in SetUpTestSuite only leaves that function, with canvas_ still null;
    // failing here keeps the test body from using it.
    void SetUp() override { ASSERT_NE(canvas_, nullptr) << "no canvas to draw on"; }

    static const platform::SpriteInfo& sprite(const char* name) {
        const platform::SpriteInfo* info = manifest_->find(name);
        EXPECT_NE(info, nullptr) << name;
        // An unknown name fails the test but still yields a valid reference, so the caller can run
        // on.
        static const platform::SpriteInfo kNone;
        return info != nullptr ? *info : kNone;
    }

    // Draws `scene` on the cleared canvas and reads the picture back.
    Picture draw(const std::function<void(platform::Canvas&)>& scene) {
        canvas_->beginFrame();
        scene(*canvas_);
        const std::string file = (folder_.path() / "shot.png").string();
        std::string error;
        EXPECT_TRUE(canvas_->saveScreenshot(file, error)) << error;
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        Picture picture;
        if (png_image_begin_read_from_file(&image, file.c_str()) == 0) {
            ADD_FAILURE() << image.message;
            // A black picture of full size keeps later pixel reads in range after the failure.
            picture.rgba.assign(kWidth * kHeight * 4, 0);
            return picture;
        }
        // Set before PNG_IMAGE_SIZE, which works out the buffer from it, and it has libpng convert
        // to the four bytes a pixel that at expects.
        image.format = PNG_FORMAT_RGBA;
        EXPECT_EQ(image.width, static_cast<unsigned>(kWidth));
        EXPECT_EQ(image.height, static_cast<unsigned>(kHeight));
        picture.rgba.assign(PNG_IMAGE_SIZE(image), 0);
        png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr);
        return picture;
    }

    testing_support::TempFolder folder_;
    // One window and one set of rasterised sprites for each suite.
    static inline std::unique_ptr<platform::sdl::SdlSystem> system_;
    static inline std::unique_ptr<platform::SpriteManifest> manifest_;
    static inline std::unique_ptr<platform::sdl::SdlCanvas> canvas_;
};

} // namespace art_tests
