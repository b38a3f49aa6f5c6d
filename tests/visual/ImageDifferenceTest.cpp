/*
 * Checks compareImages on a synthetic 200 by 100 screen: slight noise must pass the default
 * tolerance, while a shifted square, a recoloured one and a picture of another size must not.
 */
#include "visual/ImageDifference.hpp"

#include <gtest/gtest.h>

namespace visual_tests {
namespace {

using testing_support::RgbaImage;

RgbaImage screen() {
    RgbaImage image{200, 100, std::vector<unsigned char>(200 * 100 * 4)};
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            auto* p = const_cast<unsigned char*>(image.at(x, y));
            p[0] = static_cast<unsigned char>(x);
            p[1] = static_cast<unsigned char>(y * 2);
            p[2] = 90;
            p[3] = 255;
        }
    return image;
}

void paint(RgbaImage& image, int left, int top, int size, unsigned char red) {
    for (int y = top; y < top + size; ++y)
        for (int x = left; x < left + size; ++x)
            const_cast<unsigned char*>(image.at(x, y))[0] = red;
}

TEST(ImageDifference, PassesNoiseAndCatchesAMovedOrRecolouredElement) {
    const RgbaImage reference = [] {
        RgbaImage image = screen();
        paint(image, 40, 30, 12, 250); // a small button
        return image;
    }();

    RgbaImage noisy = reference;
    // Every seventh pixel has the low two bits of its green flipped, a change of 1 or 3, well
    // inside the slack of 24.
    for (std::size_t i = 0; i < noisy.pixels.size(); i += 4 * 7)
        noisy.pixels[i + 1] = static_cast<unsigned char>(noisy.pixels[i + 1] ^ 3);
    EXPECT_TRUE(compareImages(reference, noisy).within({}));

    RgbaImage moved = screen();
    // Four columns appear and four vanish, so 8 * 12 = 96 of 20000 pixels differ: 0.0048, over the
    // limit of 0.002.
    paint(moved, 44, 30, 12, 250);
    const ImageDifference shifted = compareImages(reference, moved);
    EXPECT_FALSE(shifted.within({})) << shifted.describe();

    RgbaImage recoloured = reference;
    // All 144 pixels of the button lose 130 in red, a fraction of 0.0072.
    paint(recoloured, 40, 30, 12, 120);
    EXPECT_FALSE(compareImages(reference, recoloured).within({}));

    RgbaImage smaller{100, 100, std::vector<unsigned char>(100 * 100 * 4)};
    EXPECT_FALSE(compareImages(reference, smaller).within({}));
}

} // namespace
} // namespace visual_tests
